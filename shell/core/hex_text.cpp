/*
 * Renders nibbles and bytes as uppercase hexadecimal digits.
 */
#include "shell/core/hex_text.h"

std::string HexDigitText(std::uint8_t value)
{
    if (value < 10)
        return std::string(1, static_cast<char>('0' + value));
    if (value < 16)
        return std::string(1, static_cast<char>('A' + (value - 10)));
    return "X";
}

std::string HexByteText(std::uint8_t value)
{
    // Both nibbles are at most 15, so a byte never yields "X".
    return HexDigitText(static_cast<std::uint8_t>(value >> 4)) + HexDigitText(static_cast<std::uint8_t>(value & 0x0F));
}
