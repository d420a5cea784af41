// The trend's pressure ticks fall on round numbers, and a stretch without
// samples is found as a gap, however the samples' rhythm varies.
#include "shell/core/trend_scale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Whether `step` is 1, 2 or 5 times a power of ten.
bool IsNiceStep(double step)
{
    // The small epsilon keeps a step whose log10 comes out a hair under a whole number from
    // dropping one exponent too low.
    const double exponent = std::floor(std::log10(step) + 1e-9);
    // The mantissa then lies between 1 and 10 up to rounding; e.g. step 50 gives exponent 1 and
    // mantissa 5, and step 0.005 gives exponent -3 and mantissa 5.
    const double mantissa = step / std::pow(10.0, exponent);
    for (double m : {1.0, 2.0, 5.0})
        if (std::abs(mantissa - m) < 1e-6)
            return true;
    // Any other mantissa, such as 2.5 or 3, is not a round step.
    return false;
}

TEST(NiceTicks, RoundStepsInsideTheRange)
{
    struct Case {
        double low, high;
        int maxTicks;
        double step;
        std::vector<double> values;
        int decimals;
    } cases[] = {
        // 0..145 psi (a 10 bar sensor) was labelled 0/36.3/72.5/108.8/145.
        {0.0, 145.04, 5, 50.0, {0.0, 50.0, 100.0}, 0},
        {0.0, 145.04, 8, 20.0, {0, 20, 40, 60, 80, 100, 120, 140}, 0},
        {0.0, 10.0, 6, 2.0, {0, 2, 4, 6, 8, 10}, 0},
        {0.0, 10.0, 4, 5.0, {0, 5, 10}, 0},
        {-1.0, 1.0, 5, 0.5, {-1.0, -0.5, 0.0, 0.5, 1.0}, 1},
        {0.0, 0.25, 4, 0.1, {0.0, 0.1, 0.2}, 1},
        {-14.5, 145.0, 5, 50.0, {0.0, 50.0, 100.0}, 0},
        {100.0, 600.0, 3, 200.0, {200.0, 400.0, 600.0}, 0},
        {0.0, 0.016, 4, 0.005, {0.0, 0.005, 0.010, 0.015}, 3},
    };
    for (const Case& c : cases) {
        const TrendTicks t = NiceTicks(c.low, c.high, c.maxTicks);
        EXPECT_DOUBLE_EQ(t.step, c.step) << c.low << ".." << c.high;
        EXPECT_EQ(t.decimals, c.decimals) << c.low << ".." << c.high;
        ASSERT_EQ(t.values.size(), c.values.size()) << c.low << ".." << c.high;
        // Multiples of fractional steps such as 0.1 carry rounding, so the values are compared
        // with a tolerance rather than exactly.
        for (std::size_t i = 0; i < c.values.size(); ++i)
            EXPECT_NEAR(t.values[i], c.values[i], 1e-9) << c.low << ".." << c.high << " tick " << i;
    }
}

// Sweeps highs from below 1 up to 1000 against every tick budget from 2 to 8, checking properties
// rather than exact values.
TEST(NiceTicks, AnyRangeGetsFewEnoughRoundTicks)
{
    for (double high : {0.7, 1.0, 2.5, 6.0, 16.0, 25.0, 40.0, 87.0, 145.04, 232.06, 400.0, 580.15, 1000.0}) {
        for (int maxTicks = 2; maxTicks <= 8; ++maxTicks) {
            const TrendTicks t = NiceTicks(0.0, high, maxTicks);
            EXPECT_TRUE(IsNiceStep(t.step)) << high << " step " << t.step;
            EXPECT_LE(static_cast<int>(t.values.size()), maxTicks) << high;
            // The steps grow by at most 2.5 times, so room for three ticks
            // always holds two.
            if (maxTicks >= 3) {
                EXPECT_GE(t.values.size(), 2u) << high << " max " << maxTicks;
            }
            // Even a budget of 2 must still yield at least one tick.
            EXPECT_GE(t.values.size(), 1u) << high << " max " << maxTicks;
            for (double v : t.values) {
                EXPECT_GE(v, -1e-9);
                EXPECT_LE(v, high + 1e-9);
                // std::remainder gives the distance to the nearest multiple of the step, so a
                // near-zero result puts each tick on a multiple. The tolerance scales with the
                // step, so small steps like 0.005 are judged relative to their own size.
                EXPECT_NEAR(std::remainder(v, t.step), 0.0, 1e-9 * t.step) << v;
            }
        }
    }
}

// An empty, reversed or NaN range must still return, each with a single tick.
TEST(NiceTicks, DegenerateRangeDoesNotHang)
{
    EXPECT_EQ(NiceTicks(3.0, 3.0, 5).values.size(), 1u);
    EXPECT_EQ(NiceTicks(5.0, 1.0, 5).values.size(), 1u);
    EXPECT_EQ(NiceTicks(0.0, std::nan(""), 5).values.size(), 1u);
}

// Takes times in milliseconds and stores microseconds; e.g. At({0, 430}) gives timeUs 0 and
// 430000, each with pressure 1.0.
std::vector<TrendSample> At(std::initializer_list<std::int64_t> ms)
{
    std::vector<TrendSample> samples;
    for (std::int64_t t : ms) {
        TrendSample s;
        s.timeUs = t * 1000;
        s.pressureBar = 1.0;
        samples.push_back(s);
    }
    return samples;
}

// A gap is reported by the microsecond times of the two samples on either side of it. In the
// late-tick case, 1700 - 860 = 840 ms stays under twice the usual 430 ms, so no gap is reported.
TEST(TrendGaps, LongerThanTwoUsualIntervals)
{
    struct Case {
        const char* what;
        std::vector<TrendSample> samples;
        std::vector<TrendGap> gaps;
    } cases[] = {
        {"none", {}, {}},
        {"one sample", At({0}), {}},
        {"steady 430 ms (timer plus exchange)", At({0, 430, 860, 1290, 1720}), {}},
        {"one late tick is no gap", At({0, 430, 860, 1700, 2130}), {}},
        {"a question box open for 10 s", At({0, 430, 860, 10860, 11290, 11720}), {{860'000, 10'860'000}}},
        {"two gaps", At({0, 430, 860, 5000, 5430, 5860, 9000, 9430}), {{860'000, 5'000'000}, {5'860'000, 9'000'000}}},
        // Two samples far apart: a second is the longest rhythm there is.
        {"only two samples", At({0, 10'000}), {{0, 10'000'000}}},
        // Faster than the live status (fast exchanges): the live status's
        // interval still counts as usual.
        {"fast samples", At({0, 300, 600, 900, 1300}), {}},
    };
    for (const Case& c : cases) {
        const std::vector<TrendGap> gaps = FindGaps(c.samples);
        ASSERT_EQ(gaps.size(), c.gaps.size()) << c.what;
        // Gaps are compared field by field, from first to last.
        for (std::size_t i = 0; i < gaps.size(); ++i) {
            EXPECT_EQ(gaps[i].fromUs, c.gaps[i].fromUs) << c.what;
            EXPECT_EQ(gaps[i].toUs, c.gaps[i].toUs) << c.what;
        }
    }
}

} // namespace
