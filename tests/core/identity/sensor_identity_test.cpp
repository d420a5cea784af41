// Decoding the sensor's identity data and the texts shown for them.
#include "session/core/pressure.h"
#include "session/core/sensor_identity.h"
#include "shell/core/hex_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Matching is exact and case-sensitive: only the four listed codes give a nonzero type, so lower
// case, an unknown code or a high byte in the last place all give 0.
TEST(SensorIdentity, TypeCodes)
{
    struct Case {
        const char* code;
        int type;
    } cases[] = {{"RM31", 1}, {"RM32", 2}, {"RM33", 3}, {"RM34", 4},
                 {"RM35", 0}, {"rm32", 0}, {"XXXX", 0}, {"RM3\xff", 0}};
    for (const Case& c : cases) {
        const std::uint8_t type = DeviceTypeFromCode(reinterpret_cast<const std::uint8_t*>(c.code));
        EXPECT_EQ(type, c.type) << c.code;
        // The text of a known type is its code again; unknown has none.
        EXPECT_EQ(TypeCodeText(type), c.type != 0 ? std::string(c.code) : std::string()) << c.code;
    }
    // Type 5 lies past the last known type, so like 0 it has no code text.
    EXPECT_EQ(TypeCodeText(5), "");
    // Among the types checked, only 2 and 4 report two outputs; 1 and the unknown 0 do not.
    EXPECT_TRUE(DeviceHasTwoOutputs(2));
    EXPECT_TRUE(DeviceHasTwoOutputs(4));
    EXPECT_FALSE(DeviceHasTwoOutputs(1));
    EXPECT_FALSE(DeviceHasTwoOutputs(0));
}

// The six serial bytes print as upper-case hex with leading zeros, grouped as one, three and two
// bytes with dots between them.
TEST(SensorIdentity, SerialAndHexTexts)
{
    const std::uint8_t a[] = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC};
    const std::uint8_t b[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05};
    EXPECT_EQ(SerialText(a), "12.345678.9ABC");
    EXPECT_EQ(SerialText(b), "00.010203.0405");
    EXPECT_EQ(HexByteText(0x0A), "0A");
    EXPECT_EQ(HexByteText(0x2F), "2F");
    // A single digit above 15 has no hex digit and prints as X instead.
    EXPECT_EQ(HexDigitText(15), "F");
    EXPECT_EQ(HexDigitText(16), "X");
}

TEST(SensorIdentity, RangeBlockAndDecimals)
{
    const std::uint8_t block[14] = {0xEE, 0x00, 0x0A, 0x02, 0x58, 0x03, 0xE8, 0x2A, 0xF8, 1, 2, 3, 4, 5};
    const RangeBlock r = DecodeRangeBlock(block);
    EXPECT_DOUBLE_EQ(r.minBar(), 1.0);
    EXPECT_DOUBLE_EQ(r.maxBar(), 60.0);
    EXPECT_EQ(r.rawMin, 1000);
    EXPECT_EQ(r.rawMax, 11000);
    EXPECT_TRUE(r.calibrated());
    // An erased block is not calibrated, yet its limits still decode (the lower one as 6553.5), so
    // callers must check calibrated() before using minBar() or maxBar().
    const std::uint8_t erased[14] = {0, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_FALSE(DecodeRangeBlock(erased).calibrated());
    EXPECT_EQ(DecodeRangeBlock(erased).minBar(), 6553.5);

    // Decimals step from one to none once the upper end reaches 100 (99.9 gives 1, 100.0 gives 0);
    // a negative lower end does not change this for a 60 bar range.
    EXPECT_EQ(DecimalsForRange(0.0, 99.9), 1);
    EXPECT_EQ(DecimalsForRange(0.0, 100.0), 0);
    EXPECT_EQ(DecimalsForRange(-1.0, 60.0), 1);
}

TEST(SensorIdentity, VersionTextAndRequest)
{
    // The word prints nibble by nibble: the first as an upper-case hex digit, then a dot, the
    // middle two as lower-case digits, then r and the last nibble, so 0x10A3 gives v1.0ar3.
    EXPECT_EQ(VersionText(0x1040), "v1.04r0");
    EXPECT_EQ(VersionText(0x10A3), "v1.0ar3");
    EXPECT_EQ(VersionText(0x2A0F), "v2.a0rf");
    EXPECT_EQ(VersionText(0xFFFF), "vF.ffrf");
    // Version 0x1040 reports output states whatever the second argument; 0x103F does so only when
    // it is 1.
    EXPECT_FALSE(ReportsOutputStates(0x103F, 0));
    EXPECT_TRUE(ReportsOutputStates(0x103F, 1));
    EXPECT_TRUE(ReportsOutputStates(0x1040, 0));
}

TEST(SensorIdentity, FormatPressure)
{
    // Halves go to the even neighbour with no decimals (2.5 gives 2, 3.5 gives 4), and a decimals
    // count of 4 prints 1.5 with no decimals at all.
    struct Case {
        double v;
        int decimals;
        const char* text;
    } cases[] = {{5.0, 1, "5.0"},  {72.5188, 1, "72.5"}, {870.226, 1, "870.2"}, {100.0, 0, "100"},
                 {2.5, 0, "2"},    {3.5, 0, "4"},        {1.23456, 2, "1.23"},  {1.23456, 3, "1.235"},
                 {1.5, 4, "2"},    {-0.5, 1, "-0.5"},    {1e9, 1, "1000000000.0"}};
    for (const Case& c : cases)
        EXPECT_EQ(FormatPressure(c.v, c.decimals), c.text) << c.v << " " << c.decimals;
}

TEST(SensorIdentity, CountsToPressureNeverInfOrNan)
{
    // Counts map linearly onto the range: 6000 lies halfway between 1000 and 11000, so it gives
    // 5.0 on 0..10 bar. Counts outside the raw limits extrapolate (500 gives -0.5), and swapped
    // limits give the same result.
    EXPECT_DOUBLE_EQ(*CountsToPressure(6000, 1000, 11000, 0.0, 10.0), 5.0);
    EXPECT_DOUBLE_EQ(*CountsToPressure(500, 1000, 11000, 0.0, 10.0), -0.5);    // below the range
    EXPECT_DOUBLE_EQ(*CountsToPressure(65535, 1000, 11000, 0.0, 10.0), 64.535);
    EXPECT_DOUBLE_EQ(*CountsToPressure(6000, 11000, 1000, 0.0, 10.0), 5.0);    // falling counts
    // Equal raw limits would divide by zero and an infinite range end would give inf or NaN, so
    // both cases return no value instead.
    EXPECT_FALSE(CountsToPressure(6000, 1000, 1000, 0.0, 10.0).has_value());
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(CountsToPressure(6000, 1000, 11000, 0.0, inf).has_value());
}

TEST(SensorIdentity, OutputStates)
{
    // Only 0 and 1 are real states; other codes, 2 and 15 alike, mean the output is not available.
    EXPECT_EQ(OutputStateOf(0), OutputState::Off);
    EXPECT_EQ(OutputStateOf(1), OutputState::On);
    EXPECT_EQ(OutputStateOf(2), OutputState::NotAvailable);
    EXPECT_EQ(OutputStateOf(15), OutputState::NotAvailable);
}

} // namespace
