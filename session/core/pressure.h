#pragma once
// Pressures: the two units, the measuring range in the displayed unit, the
// conversion between the sensor's counts and pressures, and how pressures
// and ranges are written on the page. Everything the program knows about a
// pressure value lives here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class PressureUnit { Bar, Psi };

// "bar" or "psi": the names the unit list, the settings file and preset
// files use.
std::string_view UnitName(PressureUnit unit);
// The unit of exactly "bar" or "psi"; anything else (other letter case,
// blanks) is no unit.
std::optional<PressureUnit> UnitFromName(std::string_view name);

// Both factors are used as given; psi to bar is not the reciprocal of bar to
// psi computed at run time, and is kept in extended precision.
inline constexpr double kBarToPsi = 14.50377377;
inline constexpr long double kPsiToBar = 0.068947572946044370677L;

enum class UnitConversion { None, BarToPsi, PsiToBar };

// The conversion from the unit held now to the newly chosen one.
UnitConversion ConversionBetween(PressureUnit from, PressureUnit to);

// v in the old unit times the factor, rounded once to a double.
double ConvertPressure(double v, UnitConversion c);
// As ConvertPressure, but the no-value marker of a point stays the marker.
double ConvertPoint(double v, UnitConversion c);

// The measuring range in one unit.
struct PressureRange {
    double min = 0.0;
    double max = 0.0;
};
// The range in `unit`, always derived from the bar values the sensor
// stores, so that connecting in psi and switching to psi later give the
// same range to the last bit, and switching back and forth never drifts.
PressureRange RangeInUnit(double minBar, double maxBar, PressureUnit unit);

// counts -> pressure:
// (raw - rawMin) * (rangeMax - rangeMin) / (rawMax - rawMin) + rangeMin, with
// the count differences as signed integers and the product formed before
// the division. Empty when rawMax equals rawMin or the result is not a
// finite number, so that no caller ever shows inf or nan.
std::optional<double> CountsToPressure(std::int32_t raw, std::uint16_t rawMin, std::uint16_t rawMax,
                                       double rangeMin, double rangeMax);

// pressure -> counts:
// truncate((v - rangeMin) * (rawMax - rawMin) / (rangeMax - rangeMin) + rawMin)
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

// One decimal for spans below 100 bar, none otherwise; the bar values
// decide, whatever unit is shown.
int DecimalsForRange(double rangeMinBar, double rangeMaxBar);

// The text of a pressure with 0 to 3 decimals (any other count: none),
// always with "." as the decimal separator, like printf's "%.Nf".
std::string FormatPressure(double value, int decimals);

// A point of an output as the settings page shows it: "" for the no-value
// marker, else FormatPressure.
std::string FormatPoint(double point, int decimals);

// The range as the information panel shows it. Connecting writes it with
// blanks around the dots ("0.0 ... 10.0"), a later unit switch without
// them ("0.0...145.0"). Technicians and the manuals know both spellings
// from the program's first releases, so both are kept as they are.
enum class RangeSpelling { AtConnect, AfterUnitSwitch };
std::string RangeText(const PressureRange& range, int decimals, RangeSpelling spelling);
