#pragma once
// The live trend's scale and its honesty: where the pressure axis gets its
// ticks (steps of 1, 2 or 5 times a power of ten, so the labels are round
// numbers), and where the samples leave a gap that no line may bridge.
// Plain C++, so both can be tested without a window.
#include "shell/core/trend_buffer.h"

#include <cstdint>
#include <vector>

struct TrendTicks {
    double step = 1.0;
    std::vector<double> values;  // low to high, each a whole multiple of step
    int decimals = 0;            // places a label needs to show the step
};

// The ticks inside [low, high]: the smallest step of 1, 2 or 5 x 10^n that
// gives at most `maxTicks` of them (at least two ticks are asked for).
TrendTicks NiceTicks(double low, double high, int maxTicks);

// The live status samples every 300 ms; an exchange adds its own time.
inline constexpr std::int64_t kLiveIntervalUs = 300'000;

// A stretch of time without samples, from the last sample before it to the
// first one after it.
struct TrendGap {
    std::int64_t fromUs = 0;
    std::int64_t toUs = 0;
};

// The usual distance of neighbouring samples: their median, at least the
// live status's interval and at most a second (a gap longer than that is a
// gap, not a slow rhythm).
std::int64_t TypicalIntervalUs(const std::vector<TrendSample>& samples);

// Every distance between neighbouring samples longer than two usual ones.
std::vector<TrendGap> FindGaps(const std::vector<TrendSample>& samples);
