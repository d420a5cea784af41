#include "session/core/pressure_counts.h"

#include <cmath>
#include <limits>

// Without a 64-bit mantissa in long double (for example where long double is
// just a double) the counts would differ from those of the sensors already
// configured; refuse to build rather than compute them differently.
static_assert(std::numeric_limits<long double>::digits >= 64,
              "PressureToCounts needs a long double with at least a 64-bit mantissa");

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
