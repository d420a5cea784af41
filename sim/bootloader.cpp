/*
 * Models the device side of the sensor's serial bootloader as a state machine driven one byte at a
 * time. The adapter side first asks Hears whether a byte reaches it at all, then passes each byte
 * to OnByte, which updates a running CRC-16/ARC, slides the handshake window or advances the
 * current state, and may return a reply whose delay comes from the profile and the faults. After
 * each write the adapter side calls OnQuiet, which acknowledges any data taken in since the last
 * acknowledgement. PowerDown resets the state, the window and the CRC, but keeps the image and the
 * counters.
 */
#include "bootloader.h"

#include <algorithm>

namespace sim {

using namespace boot;

// Reflected bitwise update: the byte is XORed into the low bits, then eight right shifts follow,
// each XORing in 0xA001 when the bit shifted out was 1.
std::uint16_t Crc16ArcUpdate(std::uint16_t crc, std::uint8_t byte)
{
    crc = static_cast<std::uint16_t>(crc ^ byte);
    for (int i = 0; i < 8; ++i)
        crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : static_cast<std::uint16_t>(crc >> 1);
    return crc;
}

Bootloader::Bootloader(const SimProfile& profile, const SimFaults& faults) : profile_(profile), faults_(faults) {}

bool Bootloader::Hears(const LineSettings& line, int cbus2) const
{
    // Heard only at 8 data bits, parity 0, stopBits 0, and 4800 baud or 1200 baud (1200 not under
    // bootOnly4800). CBUS2 must be -1 under bootOnlyType2 or for outputType 2, and 1 otherwise.
    // The firmware's 1200-baud line differs from this one by its parity code 2.
    if (faults_.bootSilent)
        return false;
    if (line.wordLength != 8 || line.parity != 0 || line.stopBits != 0)
        return false;
    if (line.baud != 4800 && (line.baud != 1200 || faults_.bootOnly4800))
        return false;
    const int wanted = (faults_.bootOnlyType2 || profile_.outputType == 2) ? -1 : 1;
    return cbus2 == wanted;
}

void Bootloader::PowerDown()
{
    // The image, blocksAcked_, the CRC check counters and leftToApplication_ are not touched here.
    state_ = State::Listening;
    window_.fill(0);
    crc_ = 0;
    dataSinceAck_ = false;
}

MaybeReply Bootloader::Answer(std::vector<std::uint8_t> bytes, std::int64_t delayUs) const
{
    // Under bootShortAnswer every answer loses its last byte; a one-byte answer is then sent
    // empty, and Schedule drops empty replies.
    if (faults_.bootShortAnswer)
        bytes.pop_back();
    return Reply{std::move(bytes), profile_.turnaroundUs + delayUs + faults_.lateAnswerUs};
}

bool Bootloader::WatchHandshake(std::uint8_t byte)
{
    // The window holds the last five bytes, oldest first, so a handshake split across several
    // writes still matches once its fifth byte arrives.
    std::rotate(window_.begin(), window_.begin() + 1, window_.end());
    window_.back() = byte;
    return window_ == kHandshake;
}

MaybeReply Bootloader::AckBlock(std::uint8_t ack)
{
    dataSinceAck_ = false;
    // A negative bootAckBlocks means no limit. With 2, the first two blocks are acknowledged and
    // later ones get no reply, although dataSinceAck_ is still cleared.
    if (faults_.bootAckBlocks >= 0 && blocksAcked_ >= faults_.bootAckBlocks)
        return std::nullopt;  // stopped acknowledging
    ++blocksAcked_;
    return Answer({ack}, profile_.pageWriteUs);
}

MaybeReply Bootloader::OnCommand(std::uint8_t command)
{
    state_ = State::Command;
    const std::uint32_t sig = profile_.bootSignature;
    switch (command) {
    case 0x00:
        // Revision sent high byte first: 0x0102 gives A5 00 01 02 AA.
        return Answer({kEscape, command, static_cast<std::uint8_t>(profile_.bootRevision >> 8),
                       static_cast<std::uint8_t>(profile_.bootRevision & 0xFF), kDone});
    case 0x01:
        return Answer({kEscape, command, profile_.bootInfo1[0], profile_.bootInfo1[1], kDone});
    case 0x02:
        // Only the low three bytes of the signature are sent, high byte first.
        return Answer({kEscape, command, static_cast<std::uint8_t>(sig >> 16), static_cast<std::uint8_t>(sig >> 8),
                       static_cast<std::uint8_t>(sig), kDone});
    case 0x03:
        return Answer({kEscape, command, profile_.bootInfo3[0], profile_.bootInfo3[1], profile_.bootInfo3[2], kDone});
    case 0x04:
        // Starting a new download discards any image and acknowledgement count from before.
        image_.clear();
        imageComplete_ = false;
        blocksAcked_ = 0;
        dataSinceAck_ = false;
        state_ = State::Programming;
        return std::nullopt;
    case 0x05:
        // Start the application; the bootloader is gone until the next reset.
        state_ = State::Listening;
        leftToApplication_ = true;
        return std::nullopt;
    case 0x06:
        if (faults_.bootNoCrcCommand)
            return Answer({kUnknownCommand});
        crcExpected_ = crc_;  // the register already holds A5 06
        // The next two bytes carry the expected CRC, low byte first.
        state_ = State::CrcLow;
        return std::nullopt;
    case 0x80:  // end mark with nothing to end
    case kEscape:
        return std::nullopt;
    default:
        return Answer({kUnknownCommand});
    }
}

MaybeReply Bootloader::OnByte(std::uint8_t byte, std::int64_t)
{
    // The CRC value itself is not part of what it checks.
    if (state_ != State::CrcLow && state_ != State::CrcHigh)
        crc_ = Crc16ArcUpdate(crc_, byte);

    switch (state_) {
    case State::Listening:
    case State::Answered:
    case State::Command:
        // In these three states every byte slides the window, so a completed handshake is answered
        // even in the middle of a command.
        if (WatchHandshake(byte)) {
            state_ = State::Answered;
            return Answer({kHandshakeAnswer});
        }
        // After the handshake answer, the next byte must be A5; any other byte drops back to
        // Listening.
        if (state_ == State::Answered) {
            if (byte == kEscape) {
                state_ = State::Command;
                // Cleared so that the confirming A5 cannot form part of a new handshake.
                window_.fill(0);
                return Answer({kDone});
            }
            state_ = State::Listening;
        } else if (state_ == State::Command && byte == kEscape) {
            state_ = State::CommandByte;
        }
        return std::nullopt;
    case State::CommandByte:
        return OnCommand(byte);
    case State::CrcLow:
        crcReceived_ = byte;
        state_ = State::CrcHigh;
        return std::nullopt;
    case State::CrcHigh: {
        // Low byte 0x34 followed by high byte 0x12 gives 0x1234.
        crcReceived_ = static_cast<std::uint16_t>(crcReceived_ | byte << 8);
        const bool match = crcReceived_ == crcExpected_;
        ++crcChecks_;
        if (match)
            ++crcMatches_;
        crc_ = 0;  // each check covers what came since the previous one
        state_ = State::Command;
        return Answer({match ? kDone : kCrcMismatch});
    }
    case State::Programming:
        // In the data, A5 80 ends the image and is acknowledged with kDone. A5 25 stands for 0xA5
        // and A5 93 for 0x13; any other escaped byte aborts, and the image keeps what it already
        // holds.
        if (byte == kEscape) {
            state_ = State::DataEscape;
        } else {
            image_.push_back(byte);
            dataSinceAck_ = true;
        }
        return std::nullopt;
    case State::DataEscape:
        if (byte == 0x80) {
            imageComplete_ = true;
            state_ = State::Command;
            return AckBlock(kDone);
        }
        if (byte == 0x25 || byte == 0x93) {
            image_.push_back(static_cast<std::uint8_t>(byte - 0x80));
            dataSinceAck_ = true;
            state_ = State::Programming;
            return std::nullopt;
        }
        // A broken stream: give up programming.
        state_ = State::Command;
        return Answer({kUnknownCommand});
    }
    return std::nullopt;
}

MaybeReply Bootloader::OnQuiet(std::int64_t)
{
    // Only while programming and only when bytes came since the last acknowledgement; after the
    // end mark the state is Command, so no second acknowledgement is sent.
    if (state_ == State::Programming && dataSinceAck_)
        return AckBlock(kBlockAck);
    return std::nullopt;
}

} // namespace sim
