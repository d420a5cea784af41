#pragma once
// The bootloader revision as the update log shows it: 0x1000 gives "v1.00r0".
#include <cstdint>
#include <string>

// Bits 12-15 as one upper-case hex digit after "v", bits 4-11 as two
// lower-case digits after ".", bits 0-3 as one lower-case digit after "r".
std::string BootloaderRevisionText(std::uint16_t revision);
