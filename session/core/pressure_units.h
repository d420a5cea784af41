#pragma once
// The two pressure units and the conversion between them.
#include <string>

// Both factors are used as given; psi to bar is not the reciprocal of bar to
// psi computed at run time, and is kept in extended precision.
inline constexpr double kBarToPsi = 14.50377377;
inline constexpr long double kPsiToBar = 0.068947572946044370677L;

enum class UnitConversion { None, BarToPsi, PsiToBar };

// The conversion from the unit held now to the newly chosen one; None unless
// one is "bar" and the other "psi" (names compared exactly).
UnitConversion ConversionBetween(const std::string& currentUnit, const std::string& newUnit);

// v in the old unit times the factor, rounded once to a double.
double ConvertPressure(double v, UnitConversion c);

// As ConvertPressure, but the no-value marker of a point stays the marker.
double ConvertPoint(double v, UnitConversion c);
