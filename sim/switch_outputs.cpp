#include "switch_outputs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sim {

PressureModel::PressureModel(const SimProfile& profile) : profile_(profile) {}

std::uint16_t PressureModel::At(std::int64_t t) const
{
    if (held_)
        return heldRaw_;
    const double lo = profile_.rawMin;
    const double span = static_cast<double>(profile_.rawMax) - lo;
    const double period = static_cast<double>(std::max<std::int64_t>(profile_.pressurePeriodUs, 1));
    const double phase = 2.0 * std::numbers::pi * static_cast<double>(t) / period;
    const double fraction =
        profile_.pressureLow + (profile_.pressureHigh - profile_.pressureLow) * (0.5 - 0.5 * std::cos(phase));
    double value = lo + span * fraction;
    // A little measuring noise so the last digit of a live display moves.
    if (std::abs(span) >= 200.0)
        value += 2.0 * std::sin(2.0 * std::numbers::pi * static_cast<double>(t) / 700'000.0);
    return static_cast<std::uint16_t>(std::clamp(std::lround(value), 0L, 0xFFFFL));
}

SwitchOutputs::SwitchOutputs(const EepromImage& eeprom, const PressureModel& pressure, int outputCount)
    : eeprom_(eeprom), pressure_(pressure), outputCount_(outputCount)
{
}

bool SwitchOutputs::Fitted(int index, const SimOutputSettings& s) const
{
    return index < outputCount_ && s.mode <= 3;
}

void SwitchOutputs::Step(std::int64_t t)
{
    const std::uint16_t p = pressure_.At(t);
    for (int i = 0; i < 2; ++i) {
        Output& o = outputs_[static_cast<std::size_t>(i)];
        const SimOutputSettings s = eeprom_.Settings(EepromImage::CurrentBlock(i + 1));
        if (!Fitted(i, s)) {
            o = Output{};
            continue;
        }
        bool wanted = false;
        if (s.mode <= 1)  // hysteresis: on at the switch point, off at the reset point
            wanted = o.active ? p > s.resetPoint : p >= s.switchPoint;
        else              // window between reset point (low) and switch point (high)
            wanted = p >= s.resetPoint && p <= s.switchPoint;

        if (wanted == o.active) {
            o.pendingSince = -1;
            continue;
        }
        if (o.pendingSince < 0)
            o.pendingSince = t;
        const std::int64_t delayUs = 1000LL * (wanted ? s.switchDelay : s.resetDelay);
        if (!started_ || t - o.pendingSince >= delayUs) {
            o.active = wanted;
            o.pendingSince = -1;
        }
    }
}

void SwitchOutputs::AdvanceTo(std::int64_t t)
{
    if (!started_) {
        // At power-up the outputs take the state of the pressure at once.
        lastUs_ = t - t % kTickUs;
        Step(lastUs_);
        started_ = true;
        return;
    }
    // No delay is longer than 65 s: beyond a few minutes of history the
    // outcome no longer depends on where the catching up starts.
    constexpr std::int64_t kMaxCatchUpUs = 200'000'000;
    if (t - lastUs_ > kMaxCatchUpUs)
        lastUs_ = t - kMaxCatchUpUs - (t - kMaxCatchUpUs) % kTickUs;
    while (lastUs_ + kTickUs <= t) {
        lastUs_ += kTickUs;
        Step(lastUs_);
    }
}

std::uint8_t SwitchOutputs::StateByte() const
{
    std::uint8_t result = 0;
    for (int i = 0; i < 2; ++i) {
        const SimOutputSettings s = eeprom_.Settings(EepromImage::CurrentBlock(i + 1));
        std::uint8_t nibble = 0x0F;
        if (Fitted(i, s)) {
            const bool normallyClosed = s.mode == 1 || s.mode == 3;
            nibble = (outputs_[static_cast<std::size_t>(i)].active != normallyClosed) ? 1 : 0;
        }
        result = static_cast<std::uint8_t>(result | nibble << (4 * i));
    }
    return result;
}

} // namespace sim
