#pragma once
// Reading numbers typed into the settings fields and stored in preset files.
// The syntax is fixed and independent of the user's regional settings.
#include <string_view>

// Reads one decimal number from `text` with `separator` as the decimal
// separator: optional blanks, optional sign, digits with at most one
// separator (a lone separator reads as 0), an optional exponent (E or e,
// optional sign, digits), optional blanks; nothing else. No hexadecimal, no
// inf or nan, no thousands separators. A value too large for a double fails;
// one too small to be told from zero reads as zero. Returns false on failure
// and then leaves `value` alone.
bool ParseDecimal(std::string_view text, char separator, double& value);

// A floating-point value of a preset file: "." or "," as the decimal
// separator (the files have no thousands separator), or the user's own
// separator when it is another one; otherwise as ParseDecimal. A file
// written under any regional settings reads the same under any other.
bool ParseFileDecimal(std::string_view text, std::string_view userSeparator, double& value);

// The field reader of the settings page: "." as separator first, then ",".
// Returns 0 on success, -1 on failure (also for a negative value when
// allowNegative is false); `value` is set only on success.
int ParseNumber(std::string_view text, double& value, bool allowNegative);
