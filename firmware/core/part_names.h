#pragma once
// Names of the AVR parts the bootloader can report, by device signature.
#include <cstdint>
#include <string>

// signature: first byte in bits 16-23, second in 8-15, third in 0-7.
// A signature not in the table gives "devicename not found!".
std::string PartNameForSignature(std::uint32_t signature);
