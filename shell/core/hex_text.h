#pragma once
// Hexadecimal digits as the window shows them (serial number and the like).
#include <cstdint>
#include <string>

// 0..9 give "0".."9", 10..15 give "A".."F", any other value "X".
std::string HexDigitText(std::uint8_t value);
// The high nibble's digit followed by the low nibble's (0x2F gives "2F").
std::string HexByteText(std::uint8_t value);
