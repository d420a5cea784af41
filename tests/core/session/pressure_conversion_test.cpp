// Counts from pressures in extended precision, and the unit factors.
#include "session/core/pressure.h"
#include "session/core/switch_settings.h"

#include <gtest/gtest.h>

namespace {

struct CountCase {
    double v;
    std::int32_t counts;
};

TEST(PressureToCounts, ExtendedPrecisionOnTheWorkedRange)
{
    // Range 0 to 10 bar on counts 1000 to 11000.
    const CountCase cases[] = {
        {5.05, 6049},  // double arithmetic would give 6050
        {0.039, 1039}, // a 113-bit long double would give 1038
        {5.0, 6000},  {4.5, 5500}, {0.0, 1000}, {10.0, 11000}, {-0.05, 949}, {10.5, 11500},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PressureToCounts(c.v, 0.0, 10.0, 1000, 11000), c.counts) << c.v;

    // The double computation really does differ, so the case above proves the precision.
    const double viaDouble = (5.05 - 0.0) * (11000 - 1000) / (10.0 - 0.0) + 1000;
    EXPECT_EQ(static_cast<int>(viaDouble), 6050);
}

TEST(PressureToCounts, TruncatesTowardZeroAndRefusesAnEmptyRange)
{
    // rawMax below rawMin: a falling line, still truncated toward zero.
    EXPECT_EQ(PressureToCounts(0.15, 0.0, 1.0, 1000, 0), 850);
    // Below zero truncation goes up, not down.
    EXPECT_EQ(PressureToCounts(-0.15, 0.0, 1.0, 0, 10), -1);
    EXPECT_EQ(PressureToCounts(1.0, 1.0, 1.0, 1000, 11000), std::nullopt);
    EXPECT_EQ(PressureToCounts(1e300, 0.0, 1e-300, 0, 10), std::nullopt);
}

TEST(PressureUnits, FactorsAndDirections)
{
    EXPECT_EQ(ConversionBetween(PressureUnit::Bar, PressureUnit::Psi), UnitConversion::BarToPsi);
    EXPECT_EQ(ConversionBetween(PressureUnit::Psi, PressureUnit::Bar), UnitConversion::PsiToBar);
    EXPECT_EQ(ConversionBetween(PressureUnit::Bar, PressureUnit::Bar), UnitConversion::None);
    // Unit names are taken exactly.
    EXPECT_EQ(UnitFromName("bar"), PressureUnit::Bar);
    EXPECT_EQ(UnitFromName("psi"), PressureUnit::Psi);
    for (const char* other : {"Bar", "PSI", " bar", "kPa", ""})
        EXPECT_EQ(UnitFromName(other), std::nullopt) << other;

    // The worked round trip: 5.0 bar -> 72.51886885 psi; 72.5 psi -> 4.998699039... bar.
    EXPECT_DOUBLE_EQ(ConvertPressure(5.0, UnitConversion::BarToPsi), 72.51886885);
    EXPECT_NEAR(ConvertPressure(72.5, UnitConversion::PsiToBar), 4.998699038588216, 1e-15);
    EXPECT_EQ(ConvertPressure(1.0, UnitConversion::PsiToBar), 0.06894757294604437);

    EXPECT_EQ(ConvertPoint(kNoPoint, UnitConversion::BarToPsi), kNoPoint);
    EXPECT_EQ(ConvertPoint(2.0, UnitConversion::None), 2.0);
}

// Connecting in psi and switching to psi later must give the same range to
// the last bit, whichever range end the sensor reports.
TEST(PressureUnits, RangeInUnitIsTheUnitSwitchConversion)
{
    for (int word = 0; word <= 0xFFFF; word += 7) {
        const double bar = word * 0.1;
        const PressureRange r = RangeInUnit(0.0, bar, PressureUnit::Psi);
        EXPECT_EQ(r.max, ConvertPressure(bar, UnitConversion::BarToPsi)) << word;
        EXPECT_EQ(RangeInUnit(0.0, bar, PressureUnit::Bar).max, bar) << word;
    }
    EXPECT_EQ(RangeInUnit(0.0, 910.7, PressureUnit::Psi).max, ConvertPressure(910.7, UnitConversion::BarToPsi));
}

TEST(PressureUnits, RangeTextSpellings)
{
    EXPECT_EQ(RangeText({0.0, 10.0}, 1, RangeSpelling::AtConnect), "0.0 ... 10.0");
    EXPECT_EQ(RangeText({0.0, 145.0377377}, 1, RangeSpelling::AfterUnitSwitch), "0.0...145.0");
    EXPECT_EQ(RangeText({-1.0, 600.0}, 0, RangeSpelling::AtConnect), "-1 ... 600");
}

} // namespace
