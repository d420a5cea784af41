#pragma once
// The serial bootloader in the sensor's microcontroller (device side): the
// handshake, the information commands, the escaped block stream, the
// acknowledgements and the CRC-16/ARC check (see sim_zorm42.h).
#include "reply.h"
#include "sim_faults.h"
#include "sim_profile.h"
#include "sim_zorm42.h"

#include <array>
#include <cstdint>
#include <vector>

namespace sim {

namespace boot {
constexpr std::uint8_t kEscape = 0xA5;
constexpr std::uint8_t kHandshakeAnswer = 0xA6;
constexpr std::uint8_t kUnknownCommand = 0xA7;
constexpr std::uint8_t kBlockAck = 0xA9;
constexpr std::uint8_t kDone = 0xAA;
constexpr std::uint8_t kCrcMismatch = 0xAB;
constexpr std::array<std::uint8_t, 5> kHandshake = {0x52, 0x37, 0x54, 0x21, 0xFF};
} // namespace boot

// CRC-16/ARC, one byte at a time (reflected polynomial 0xA001, initial 0).
std::uint16_t Crc16ArcUpdate(std::uint16_t crc, std::uint8_t byte);

class Bootloader {
public:
    Bootloader(const SimProfile& profile, const SimFaults& faults);

    // Whether a byte sent with these line settings and CBUS2 level reaches it.
    bool Hears(const LineSettings& line, int cbus2) const;
    void PowerDown();   // supply off or reset held: back to listening, CRC 0
    bool Active() const { return state_ != State::Listening && state_ != State::Answered; }

    MaybeReply OnByte(std::uint8_t byte, std::int64_t timeUs);
    // The line fell quiet after a burst: acknowledge a block taken in.
    MaybeReply OnQuiet(std::int64_t timeUs);

    const std::vector<std::uint8_t>& Image() const { return image_; }
    bool ImageComplete() const { return imageComplete_; }
    int BlocksAcknowledged() const { return blocksAcked_; }
    int CrcChecks() const { return crcChecks_; }
    int CrcMatches() const { return crcMatches_; }
    bool LeftToApplication() const { return leftToApplication_; }
    void ClearLeft() { leftToApplication_ = false; }

private:
    enum class State {
        Listening,     // waiting for the handshake
        Answered,      // handshake answered, waiting for the 0xA5 confirmation
        Command,       // bootloader entered, waiting for a command
        CommandByte,   // 0xA5 received, the command byte follows
        CrcLow,
        CrcHigh,
        Programming,   // taking data bytes
        DataEscape,    // 0xA5 inside the data
    };
    MaybeReply Answer(std::vector<std::uint8_t> bytes, std::int64_t delayUs = 0) const;
    MaybeReply OnCommand(std::uint8_t command);
    MaybeReply AckBlock(std::uint8_t ack);
    bool WatchHandshake(std::uint8_t byte);

    const SimProfile& profile_;
    const SimFaults& faults_;
    State state_ = State::Listening;
    std::array<std::uint8_t, 5> window_{};
    std::uint16_t crc_ = 0;
    std::uint16_t crcReceived_ = 0;
    std::uint16_t crcExpected_ = 0;
    bool dataSinceAck_ = false;
    std::vector<std::uint8_t> image_;
    bool imageComplete_ = false;
    int blocksAcked_ = 0;
    int crcChecks_ = 0;
    int crcMatches_ = 0;
    bool leftToApplication_ = false;
};

} // namespace sim
