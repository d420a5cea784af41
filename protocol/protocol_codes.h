#pragma once
#include <cstdint>

// Result codes of the sensor protocol (0 = success). Any other non-zero
// value returned by a transaction is the sensor's own status byte.
namespace protocol_code {
constexpr std::uint16_t Ok = 0;
constexpr std::uint16_t Short = 241;        // fewer bytes than expected
constexpr std::uint16_t BadChecksum = 242;  // reply sum wrong, or the echo is not our request
constexpr std::uint16_t OutOfRange = 243;   // parameter refused, nothing sent
constexpr std::uint16_t NoReply = 244;      // nothing received
constexpr std::uint16_t EchoOnly = 245;     // the sensor did not answer
constexpr std::uint16_t NotSent = 246;
constexpr std::uint16_t Unsupported = 247;  // unknown memory area or variant, nothing sent
} // namespace protocol_code
