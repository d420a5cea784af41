// The live trend's memory: bounded to one hour, in time order, with the
// moments the connection ended, and the CSV of what is shown.
#include "shell/core/trend_buffer.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t kTickUs = 300'000;

TrendSample At(std::int64_t timeUs, std::optional<double> bar = 1.0)
{
    return TrendSample{timeUs, bar, false, 0};
}

TEST(TrendBufferTest, KeepsAtMostOneHour)
{
    struct Case {
        const char* what;
        std::int64_t stepUs;
        int added;
        std::size_t kept;
    } cases[] = {
        {"live status ticks fill the ring, no more", kTickUs, 13000, CTrendBuffer::kCapacity},
        {"slow ticks are cut by time", 1'000'000, 7200, 3601},
        {"a short run keeps everything", kTickUs, 50, 50},
    };
    for (const Case& c : cases) {
        CTrendBuffer buffer;
        for (int i = 0; i < c.added; ++i)
            buffer.Add(At(i * c.stepUs, i));
        EXPECT_EQ(buffer.Size(), c.kept) << c.what;
        const std::int64_t last = (c.added - 1) * c.stepUs;
        EXPECT_EQ(buffer.LatestUs(), last) << c.what;
        const auto all = buffer.Between(0, last);
        ASSERT_EQ(all.size(), c.kept) << c.what;
        EXPECT_EQ(all.front().pressureBar, static_cast<double>(c.added - static_cast<int>(c.kept))) << c.what;
        EXPECT_GE(all.front().timeUs, last - CTrendBuffer::kHourUs) << c.what;
    }
}

TEST(TrendBufferTest, BetweenIsInclusiveAndIgnoresSamplesFromThePast)
{
    CTrendBuffer buffer;
    for (int i = 0; i < 10; ++i)
        buffer.Add(At(i * kTickUs, i));
    buffer.Add(At(2 * kTickUs, 99.0));  // out of order
    const auto shown = buffer.Between(3 * kTickUs, 5 * kTickUs);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].pressureBar, 3.0);
    EXPECT_EQ(shown[2].pressureBar, 5.0);
    EXPECT_EQ(buffer.Size(), 10u);
}

TEST(TrendBufferTest, DisconnectionsAreKeptWhileTheirTraceIs)
{
    CTrendBuffer buffer;
    buffer.MarkDisconnected(5);  // nothing recorded yet: nothing ended
    EXPECT_TRUE(buffer.Disconnections().empty());

    buffer.Add(At(0));
    buffer.Add(At(kTickUs));
    buffer.MarkDisconnected(kTickUs + 10);
    buffer.MarkDisconnected(kTickUs + 20);  // the same end reported twice
    EXPECT_EQ(buffer.Disconnections(), std::vector<std::int64_t>{kTickUs + 10});

    // Reconnected later; once the first trace has aged out of the hour, its end goes too.
    buffer.Add(At(CTrendBuffer::kHourUs));
    EXPECT_EQ(buffer.Disconnections().size(), 1u);
    buffer.Add(At(CTrendBuffer::kHourUs + 2 * kTickUs));
    EXPECT_TRUE(buffer.Disconnections().empty());

    buffer.Clear();
    EXPECT_EQ(buffer.Size(), 0u);
    EXPECT_FALSE(buffer.LatestUs());
}

TEST(TrendBufferTest, CsvOfTheShownSamples)
{
    const std::vector<TrendSample> samples = {
        {1'000'000, 2.5, true, 0x01},     // output 1 on, output 2 off
        {1'300'000, std::nullopt, true, 0xF0},  // no pressure; output 2 not available
        {1'700'000, 10.0, false, 0x11},   // states not reported
    };
    const TrendCsvColumns header{"Zeit [s]", "Druck [psi]", "Schaltausgang 1", "Schaltausgang 2"};
    EXPECT_EQ(TrendCsv(samples, 1'000'000, UnitConversion::BarToPsi, 1, header),
              "Zeit [s];Druck [psi];Schaltausgang 1;Schaltausgang 2\r\n"
              "0.0;36.3;ON;OFF\r\n"
              "0.3;;OFF;\r\n"
              "0.7;145.0;;\r\n");
    EXPECT_EQ(TrendCsv({}, 0, UnitConversion::None, 1, header),
              "Zeit [s];Druck [psi];Schaltausgang 1;Schaltausgang 2\r\n");
}

} // namespace
