#pragma once
#include <cstdint>

// Result codes of the adapter layer (0 = success).
namespace adapter_code {
constexpr std::uint16_t Ok = 0;
constexpr std::uint16_t NotListed = 225;        // no device with the wanted description
constexpr std::uint16_t OpenFailed = 226;       // FT_OpenEx or FT_ResetDevice failed
constexpr std::uint16_t BadBaudRate = 227;
constexpr std::uint16_t SetBaudFailed = 228;
constexpr std::uint16_t BadWordLength = 229;
constexpr std::uint16_t BadParity = 230;
constexpr std::uint16_t BadStopBits = 231;
constexpr std::uint16_t SetLineFailed = 232;    // FT_SetDataCharacteristics or FT_SetTimeouts
constexpr std::uint16_t StatusFailed = 233;     // FT_GetStatus
constexpr std::uint16_t CloseFailed = 234;      // FT_Close; also a line operation without open adapter
constexpr std::uint16_t WriteFailed = 235;
constexpr std::uint16_t ReadFailed = 236;
constexpr std::uint16_t Unused237 = 237;
constexpr std::uint16_t LineCallFailed = 238;   // DTR/RTS/bit mode call failed; SetCbusPins without open adapter
} // namespace adapter_code
