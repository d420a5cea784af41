/*
 * Reads decimal numbers with a chosen separator by scanning the text into sign, integer digits,
 * fraction digits and exponent, then rebuilding them in "." form for std::from_chars. When
 * from_chars reports out of range, an estimate of the decimal magnitude from the digits tells
 * overflow, which fails, from underflow, which reads as zero. ParseFileDecimal and ParseNumber
 * both call ParseDecimal with "." first and then ","; ParseFileDecimal alone also tries a user
 * separator by rewriting it to ".".
 */
#include "session/core/parse_number.h"

#include <charconv>
#include <string>
#include <system_error>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The power of ten of the leading non-zero digit: where the value lies,
// without computing it. Only called for a non-zero mantissa.
long long DecimalMagnitude(const std::string& intDigits, const std::string& fracDigits,
                           const std::string& exponent)
{
    // Leading zeros are skipped across both parts: "0012", "5", "3" gives digits "00125", first 2,
    // and 4-2-1+3 = 4, the magnitude of 12500.
    const std::string digits = intDigits + fracDigits;
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    long long exp = 0;
    const bool negExp = !exponent.empty() && exponent[0] == '-';
    for (char c : exponent) {
        // Once the exponent reaches 1e9 further digits are ignored, so a very long exponent cannot
        // overflow long long.
        if (IsDigit(c) && exp < 1000000000LL)
            exp = exp * 10 + (c - '0');
    }
    if (negExp)
        exp = -exp;
    return static_cast<long long>(intDigits.size()) - static_cast<long long>(first) - 1 + exp;
}

} // namespace

bool ParseDecimal(std::string_view text, char separator, double& value)
{
    std::size_t i = 0;
    std::size_t end = text.size();
    // Only spaces are trimmed; a tab or other blank is left in and makes the parse fail.
    while (i < end && text[i] == ' ')
        ++i;
    while (end > i && text[end - 1] == ' ')
        --end;

    // The number is rebuilt below in the one form std::from_chars reads,
    // which does not depend on the C locale (strtod does).
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string intDigits;
    std::string fracDigits;
    bool hasSeparator = false;
    while (i < end && IsDigit(text[i]))
        intDigits += text[i++];
    if (i < end && text[i] == separator) {
        hasSeparator = true;
        ++i;
        while (i < end && IsDigit(text[i]))
            fracDigits += text[i++];
    }
    // A lone separator passes this test and later reads as 0 through the "0" default below.
    if (intDigits.empty() && fracDigits.empty() && !hasSeparator)
        return false; // no mantissa at all
    std::string exponent;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-'))
            exponent += text[i++];
        const std::size_t firstDigit = i;
        while (i < end && IsDigit(text[i]))
            exponent += text[i++];
        // An exponent marker with no digits, as in "1e" or "1e+", fails.
        if (i == firstDigit)
            return false;
    }
    if (i != end)
        return false;

    // With ',' as separator "-,5e2" becomes "0.5e2"; the sign is applied only after conversion.
    std::string canon = intDigits.empty() ? "0" : intDigits;
    if (!fracDigits.empty())
        canon += "." + fracDigits;
    if (!exponent.empty())
        canon += "e" + exponent;

    double v = 0.0;
    const auto [ptr, ec] = std::from_chars(canon.data(), canon.data() + canon.size(), v,
                                           std::chars_format::general);
    if (ptr != canon.data() + canon.size())
        return false;
    if (ec == std::errc::result_out_of_range) {
        // Too large fails; too small to tell from zero reads as zero.
        if (DecimalMagnitude(intDigits, fracDigits, exponent) >= 0)
            return false;
        v = 0.0;
    } else if (ec != std::errc()) {
        return false;
    }
    value = negative ? -v : v;
    return true;
}

bool ParseFileDecimal(std::string_view text, std::string_view userSeparator, double& value)
{
    if (ParseDecimal(text, '.', value) || ParseDecimal(text, ',', value))
        return true;
    // The user separator is tried only when it is neither "." nor ","; those two have already
    // failed above.
    if (userSeparator.empty() || userSeparator == "." || userSeparator == ",")
        return false;
    const auto at = text.find(userSeparator);
    if (at == std::string_view::npos)
        return false;
    // Only the first occurrence is replaced: with separator "'" the text "1'5" becomes "1.5".
    const std::string t = std::string(text.substr(0, at)) + '.' + std::string(text.substr(at + userSeparator.size()));
    return ParseDecimal(t, '.', value);
}

int ParseNumber(std::string_view text, double& value, bool allowNegative)
{
    double v = 0.0;
    if (!ParseDecimal(text, '.', v) && !ParseDecimal(text, ',', v))
        return -1;
    // "-0" parses to -0.0, which is not below zero and so is accepted even when negatives are not
    // allowed.
    if (!allowNegative && v < 0.0)
        return -1;
    value = v;
    return 0;
}
