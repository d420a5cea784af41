#pragma once
#include <cstdint>

// Result codes of the bootloader link (0 = success). Codes 225 to 238 are
// the adapter's, passed on by CFlashloader::Open.
namespace flash_code {
constexpr std::uint16_t Ok = 0;
constexpr std::uint16_t Short = 241;        // more than the echo, fewer bytes than expected
constexpr std::uint16_t BadInfoAnswer = 243; // an information answer lacks its closing 0xAA
constexpr std::uint16_t NoReply = 244;      // nothing received
constexpr std::uint16_t EchoOnly = 245;     // only the echo of the request came back
constexpr std::uint16_t NotSent = 246;      // request not sent; from EnterBootloader: not reached
constexpr std::uint16_t NotAcknowledged = 247;
constexpr std::uint16_t CrcMismatch = 248;  // also: the bootloader has no CRC command
constexpr std::uint16_t FileUnreadable = 249; // also: a file that failed its check
constexpr std::uint16_t ImageTooLarge = 250;  // the image does not fit the flash the bootloader reported
} // namespace flash_code

// Results of CFlashloader::CheckCrc.
namespace crc_check {
constexpr std::uint16_t Match = 0;
constexpr std::uint16_t Differs = 1;
constexpr std::uint16_t NoCrcCommand = 2;
} // namespace crc_check
