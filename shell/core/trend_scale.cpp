/*
 * Gives the trend's pressure axis round tick values, and finds where the samples have gaps by
 * comparing each spacing with their median spacing.
 */
#include "shell/core/trend_scale.h"

#include <algorithm>
#include <cmath>

TrendTicks NiceTicks(double low, double high, int maxTicks)
{
    TrendTicks t;
    maxTicks = std::max(2, maxTicks);
    // An empty, reversed, NaN or infinite range gives a single tick at low, with step 1 and no
    // decimals.
    if (!(high > low) || !std::isfinite(low) || !std::isfinite(high)) {
        t.values.push_back(low);
        return t;
    }
    // Start one decade below the plain division and walk up through
    // 1, 2, 5, 10, 20, ... until the ticks fit.
    const double rough = (high - low) / maxTicks;
    // 0..10 with at most 5 ticks: rough 2, exponent -1. Steps 0.1, 0.2 and 0.5 give 101, 51 and 21
    // ticks; 1 gives 11 and 2 gives 6; 5 gives 0, 5, 10 and fits.
    int exponent = static_cast<int>(std::floor(std::log10(rough))) - 1;
    constexpr double kMantissas[] = {1.0, 2.0, 5.0};
    for (;; ++exponent) {
        bool fits = false;
        for (double m : kMantissas) {
            const double step = m * std::pow(10.0, exponent);
            // A tiny allowance, so 0..10 with step 2 keeps its 10.
            const double first = std::ceil(low / step - 1e-9);
            const double last = std::floor(high / step + 1e-9);
            if (last - first + 1 <= maxTicks) {
                t.step = step;
                for (double k = first; k <= last; ++k)
                    t.values.push_back(k * step == 0.0 ? 0.0 : k * step);
                // Step 0.5 has exponent -1 and needs one decimal; steps of 1 or more need none.
                t.decimals = std::max(0, -exponent);
                fits = true;
                break;
            }
        }
        if (fits)
            return t;
    }
}

std::int64_t TypicalIntervalUs(const std::vector<TrendSample>& samples)
{
    constexpr std::int64_t kLongestUs = 1'000'000;
    std::vector<std::int64_t> distances;
    for (std::size_t i = 1; i < samples.size(); ++i)
        distances.push_back(samples[i].timeUs - samples[i - 1].timeUs);
    if (distances.empty())
        return kLiveIntervalUs;
    // Upper middle for an even count; nth_element reorders only the local copy.
    const auto middle = distances.begin() + static_cast<std::ptrdiff_t>(distances.size() / 2);
    std::nth_element(distances.begin(), middle, distances.end());
    // Clamped to 300 000 .. 1 000 000 µs.
    return std::clamp(*middle, kLiveIntervalUs, kLongestUs);
}

std::vector<TrendGap> FindGaps(const std::vector<TrendSample>& samples)
{
    std::vector<TrendGap> gaps;
    // With a typical 300 ms, a 700 ms spacing is a gap and a 600 ms one is not. Fewer than two
    // samples give no gaps.
    const std::int64_t longest = 2 * TypicalIntervalUs(samples);
    for (std::size_t i = 1; i < samples.size(); ++i)
        if (samples[i].timeUs - samples[i - 1].timeUs > longest)
            gaps.push_back({samples[i - 1].timeUs, samples[i].timeUs});
    return gaps;
}
