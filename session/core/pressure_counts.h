#pragma once
// Converting a pressure in the displayed unit into the sensor's counts.
#include <cstdint>
#include <optional>

// counts = truncate((v - rangeMin) * (rawMax - rawMin) / (rangeMax - rangeMin) + rawMin)
//
// Evaluated in extended precision (64-bit mantissa) and then truncated toward
// zero. The precision decides the result at the boundaries: with the range
// 0 to 10 bar on counts 1000 to 11000, 5.05 is held as a double just below
// 5.05, which extended precision keeps at 6049.99999... and truncates to
// 6049, whereas double precision rounds the intermediate result up to 6050.
// The sensors in the field were configured with the extended result, so the
// same typed value must give the same count.
//
// Empty when the range is empty (rangeMax == rangeMin) or the result is not
// a finite number that fits a 32-bit integer.
std::optional<std::int32_t> PressureToCounts(double v, double rangeMin, double rangeMax,
                                             std::uint16_t rawMin, std::uint16_t rawMax);
