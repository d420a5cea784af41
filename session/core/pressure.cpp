/*
 * Converts pressures between bar and psi and between sensor counts and pressures, and formats
 * pressures and ranges as text. Unit names map exactly to the enum. Unit conversions multiply once
 * in long double and round once to double. The count conversions use signed integer count spans
 * and return no value for empty ranges or results that are not finite. PressureToCounts relies on
 * the 80-bit long double that is checked at compile time.
 */
#include "session/core/pressure.h"

#include "session/core/switch_settings.h"

#include <charconv>
#include <cmath>
#include <limits>

std::string_view UnitName(PressureUnit unit)
{
    // Every value other than Psi is spelled "bar".
    return unit == PressureUnit::Psi ? "psi" : "bar";
}

std::optional<PressureUnit> UnitFromName(std::string_view name)
{
    if (name == "bar")
        return PressureUnit::Bar;
    if (name == "psi")
        return PressureUnit::Psi;
    return std::nullopt;
}

UnitConversion ConversionBetween(PressureUnit from, PressureUnit to)
{
    if (from == to)
        return UnitConversion::None;
    // With only two units, once they differ the target alone decides the direction.
    return to == PressureUnit::Psi ? UnitConversion::BarToPsi : UnitConversion::PsiToBar;
}

double ConvertPressure(double v, UnitConversion c)
{
    switch (c) {
    case UnitConversion::BarToPsi:
        // The product is formed in long double and rounded once: 1 bar gives 14.50377377 psi.
        return static_cast<double>(static_cast<long double>(v) * static_cast<long double>(kBarToPsi));
    case UnitConversion::PsiToBar:
        return static_cast<double>(static_cast<long double>(v) * kPsiToBar);
    case UnitConversion::None:
        break;
    }
    return v;
}

double ConvertPoint(double v, UnitConversion c)
{
    return v == kNoPoint ? v : ConvertPressure(v, c);
}

PressureRange RangeInUnit(double minBar, double maxBar, PressureUnit unit)
{
    // Always converted from the bar values, so repeated unit switches never compound rounding.
    const UnitConversion c = ConversionBetween(PressureUnit::Bar, unit);
    return {ConvertPressure(minBar, c), ConvertPressure(maxBar, c)};
}

std::optional<double> CountsToPressure(std::int32_t raw, std::uint16_t rawMin, std::uint16_t rawMax,
                                       double rangeMin, double rangeMax)
{
    // A signed span allows rawMax below rawMin; equal counts give no value instead of dividing by
    // zero.
    const std::int32_t span = static_cast<std::int32_t>(rawMax) - static_cast<std::int32_t>(rawMin);
    if (span == 0)
        return std::nullopt;
    const std::int32_t offset = raw - static_cast<std::int32_t>(rawMin);
    // The offset times the pressure span is formed before dividing: raw 6000 on counts 1000 to
    // 11000 over 0 to 10 bar gives 5000 * 10 / 10000 + 0 = 5.0.
    const double p = offset * (rangeMax - rangeMin) / span + rangeMin;
    if (!std::isfinite(p))
        return std::nullopt;
    return p;
}

// The counts must come from exactly a 64-bit mantissa. Where long double is
// just a double they differ (5.05 bar gives 6050), and so they do where it is
// a 113-bit quad (0.039 bar on the range 0 to 10 bar with counts 1000 to
// 11000 gives 1038 instead of 1039). Refuse to build rather than configure
// sensors differently from those already in the field.
static_assert(std::numeric_limits<long double>::radix == 2
                  && std::numeric_limits<long double>::digits == 64,
              "PressureToCounts needs the 80-bit extended long double (64-bit mantissa)");

std::optional<std::int32_t> PressureToCounts(double v, double rangeMin, double rangeMax,
                                             std::uint16_t rawMin, std::uint16_t rawMax)
{
    using Ext = long double;
    const Ext span = static_cast<Ext>(rangeMax) - static_cast<Ext>(rangeMin);
    if (span == 0.0L)
        return std::nullopt;
    const int rawSpan = static_cast<int>(rawMax) - static_cast<int>(rawMin);
    const Ext counts = (static_cast<Ext>(v) - static_cast<Ext>(rangeMin)) * static_cast<Ext>(rawSpan)
                           / span
                       + static_cast<Ext>(rawMin);
    if (!std::isfinite(counts))
        return std::nullopt;
    // Truncates toward zero: 3500.7 gives 3500, and -0.5 gives 0.
    const Ext truncated = std::trunc(counts);
    // Counts outside int32 give no value rather than an overflowing cast.
    if (truncated < static_cast<Ext>(std::numeric_limits<std::int32_t>::min())
        || truncated > static_cast<Ext>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(truncated);
}

int DecimalsForRange(double rangeMinBar, double rangeMaxBar)
{
    // 0 to 10 bar gives one decimal; 0 to 400 bar gives none.
    return (rangeMaxBar - rangeMinBar < 100.0) ? 1 : 0;
}

std::string FormatPressure(double value, int decimals)
{
    // Out-of-range decimal counts fall back to 0, so -1 or 5 print whole numbers.
    if (decimals < 0 || decimals > 3)
        decimals = 0;
    // to_chars ignores the C locale, so the separator is always ".".
    char buffer[400];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (r.ec != std::errc())
        return std::string();
    return std::string(buffer, r.ptr);
}

std::string FormatPoint(double point, int decimals)
{
    return point == kNoPoint ? std::string() : FormatPressure(point, decimals);
}

std::string RangeText(const PressureRange& range, int decimals, RangeSpelling spelling)
{
    // AtConnect gives "0.0 ... 10.0"; the other spelling gives "0.0...10.0".
    const char* dots = spelling == RangeSpelling::AtConnect ? " ... " : "...";
    return FormatPressure(range.min, decimals) + dots + FormatPressure(range.max, decimals);
}
