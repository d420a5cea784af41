#include "session/core/pressure_counts.h"

#include <cmath>
#include <limits>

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
    const Ext truncated = std::trunc(counts);
    if (truncated < static_cast<Ext>(std::numeric_limits<std::int32_t>::min())
        || truncated > static_cast<Ext>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(truncated);
}
