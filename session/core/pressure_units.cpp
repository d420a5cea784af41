/*
 * Converts pressure values between bar and psi when the units are given by name. ConversionBetween
 * picks a direction only for the exact pairs "psi" to "bar" and "bar" to "psi". ConvertPressure
 * multiplies in long double and rounds once, and ConvertPoint passes the no-value marker through
 * unchanged.
 */
#include "session/core/pressure_units.h"

#include "session/core/switch_settings.h"


UnitConversion ConversionBetween(const std::string& currentUnit, const std::string& newUnit)
{
    if (currentUnit == "psi" && newUnit == "bar")
        return UnitConversion::PsiToBar;
    if (currentUnit == "bar" && newUnit == "psi")
        return UnitConversion::BarToPsi;
    return UnitConversion::None;
}

double ConvertPressure(double v, UnitConversion c)
{
    switch (c) {
    case UnitConversion::BarToPsi:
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
