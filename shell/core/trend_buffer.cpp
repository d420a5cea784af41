/*
 * Keeps the trend's samples in a ring of kCapacity slots, where first_ is the slot of the oldest
 * sample and count_ is how many are held; At maps a logical index (0 = oldest) onto the ring. Add
 * appends in time order, pushes out the oldest sample when the ring is full, and trims to the last
 * hour through DropOlderThan. That same trim drops connection ends older than the oldest remaining
 * sample, so the marks never reach back further than the trace. TrendCsv turns a list of samples
 * into semicolon-separated text.
 */
#include "shell/core/trend_buffer.h"

#include "session/core/pressure.h"
#include "session/core/sensor_identity.h"

#include <algorithm>
#include <cstdio>

void CTrendBuffer::Add(const TrendSample& sample)
{
    const auto latest = LatestUs();
    // A sample older than the latest is dropped; one with the same time is kept.
    if (latest && sample.timeUs < *latest)
        return;
    // Full ring: first_ 11999, count_ 12000 moves first_ to 0, and the new sample lands in slot (0
    // + 11999) % 12000 = 11999, the slot just freed.
    if (count_ == kCapacity) {
        first_ = (first_ + 1) % kCapacity;
        --count_;
    }
    ring_[(first_ + count_) % kCapacity] = sample;
    ++count_;
    // A sample at 3 700 000 000 µs drops everything before 100 000 000 µs.
    DropOlderThan(sample.timeUs - kHourUs);
}

void CTrendBuffer::MarkDisconnected(std::int64_t timeUs)
{
    // Only a trace can end; two ends with nothing between them are one.
    const auto latest = LatestUs();
    // Nothing is recorded without samples, or when the last mark already lies at or after the
    // latest sample.
    if (!latest || (!disconnections_.empty() && disconnections_.back() >= *latest))
        return;
    // A mark never precedes the last sample: an earlier time is raised to that sample's time.
    disconnections_.push_back(std::max(timeUs, *latest));
}

void CTrendBuffer::Clear()
{
    first_ = 0;
    count_ = 0;
    disconnections_.clear();
}

std::optional<std::int64_t> CTrendBuffer::LatestUs() const
{
    if (count_ == 0)
        return std::nullopt;
    return At(count_ - 1).timeUs;
}

std::vector<TrendSample> CTrendBuffer::Between(std::int64_t fromUs, std::int64_t toUs) const
{
    std::vector<TrendSample> out;
    for (std::size_t i = 0; i < count_; ++i) {
        const TrendSample& s = At(i);
        if (s.timeUs >= fromUs && s.timeUs <= toUs)
            out.push_back(s);
    }
    return out;
}

const TrendSample& CTrendBuffer::At(std::size_t i) const
{
    return ring_[(first_ + i) % kCapacity];
}

void CTrendBuffer::DropOlderThan(std::int64_t timeUs)
{
    while (count_ > 0 && At(0).timeUs < timeUs) {
        first_ = (first_ + 1) % kCapacity;
        --count_;
    }
    // With no samples left, every mark before timeUs goes.
    const std::int64_t oldest = count_ > 0 ? At(0).timeUs : timeUs;
    std::erase_if(disconnections_, [oldest](std::int64_t t) { return t < oldest; });
}

namespace {

std::string StateText(const TrendSample& s, int output)
{
    if (!s.withStates)
        return {};
    // Output 0 reads the low nibble and output 1 the high one: states 0x21 gives nibble 1 for
    // output 1 and nibble 2 for output 2.
    const auto nibble = static_cast<std::uint8_t>(output == 0 ? s.states & 0x0F : s.states >> 4);
    switch (OutputStateOf(nibble)) {
    case OutputState::On: return "ON";
    case OutputState::Off: return "OFF";
    case OutputState::NotAvailable: break;
    }
    return {};
}

} // namespace

std::string TrendCsv(const std::vector<TrendSample>& samples, std::int64_t originUs, UnitConversion fromBar,
                     int decimals, const TrendCsvColumns& header)
{
    std::string out = header.time + ";" + header.pressure + ";" + header.output1 + ";" + header.output2 + "\r\n";
    for (const TrendSample& s : samples) {
        char seconds[32];
        // Seconds since the origin with one decimal: 2 340 000 µs after it gives "2.3".
        std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(s.timeUs - originUs) / 1e6);
        out += seconds;
        out += ";";
        // An unknown pressure leaves the field empty but keeps its separators.
        if (s.pressureBar)
            out += FormatPressure(ConvertPressure(*s.pressureBar, fromBar), decimals);
        out += ";" + StateText(s, 0) + ";" + StateText(s, 1) + "\r\n";
    }
    return out;
}
