#pragma once
// The sensor type as people name it, for status texts and reports.
#include <cstdint>
#include <string>

// "RM31" to "RM34" for the types 1 to 4 of the type code; "" when unknown.
std::string DeviceTypeName(std::uint8_t deviceType);
