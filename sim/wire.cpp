#include "wire.h"

#include <algorithm>

namespace sim {

std::int64_t Wire::ByteTimeUs(std::size_t characters) const
{
    const std::int64_t bits = 1 + line.wordLength + (line.parity != 0 ? 1 : 0) + (line.stopBits == 2 ? 2 : 1);
    const std::int64_t baud = line.baud > 0 ? line.baud : 9600;
    return static_cast<std::int64_t>(characters) * bits * 1'000'000 / baud;
}

std::int64_t Wire::Transmit(std::int64_t startUs, const std::vector<std::uint8_t>& bytes)
{
    std::int64_t last = startUs;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        last = startUs + ByteTimeUs(i + 1);
        const TimedByte tb{last, bytes[i]};
        // Insert behind every byte that arrives at the same time or earlier.
        auto at = std::upper_bound(rx_.begin(), rx_.end(), tb,
                                   [](const TimedByte& a, const TimedByte& b) { return a.timeUs < b.timeUs; });
        rx_.insert(at, tb);
    }
    return last;
}

void Wire::MarkBusy(std::int64_t fromUs, std::int64_t toUs)
{
    // Stretches come in the order the line sees them, so everything up to
    // busyUntilUs_ has been counted already.
    fromUs = std::max(fromUs, busyUntilUs_);
    if (toUs > fromUs) {
        busyUs_ += toUs - fromUs;
        busyUntilUs_ = toUs;
    }
}

std::size_t Wire::ArrivedBy(std::int64_t now) const
{
    std::size_t n = 0;
    while (n < rx_.size() && rx_[n].timeUs <= now)
        ++n;
    return n;
}

std::vector<std::uint8_t> Wire::Take(std::size_t count)
{
    std::vector<std::uint8_t> out;
    count = std::min(count, rx_.size());
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        out.push_back(rx_.front().value);
        rx_.pop_front();
    }
    return out;
}

void Wire::Reset()
{
    // A chip reset returns to the power-on defaults: 9600 8N1, modem lines
    // low, no bit mode, nothing queued.
    line = LineSettings{};
    dtr = false;
    rts = false;
    bitMask = 0;
    bitMode = 0;
    rx_.clear();
}

int Wire::Cbus2() const
{
    if (bitMode != 0x20 || (bitMask & 0x40) == 0)
        return 0;
    return (bitMask & 0x04) ? 1 : -1;
}

} // namespace sim
