/*
 * Turns the bytes the sensor hears into requests and answers them. OnByte collects bytes in frame_
 * from a known command byte until RequestLength bytes have arrived, drops a partial request after
 * a gap of more than 50 ms, and hands the complete request to Handle. Handle checks the request
 * checksum and the injected faults, then dispatches on the command byte. It reads or writes the
 * shared EEPROM image, pressure model and switch outputs, and builds the reply with Frame.
 * PowerDown and Start set the time from which AwakeAt reports the firmware awake; neither OnByte
 * nor Handle looks at it.
 */
#include "sensor_firmware.h"

#include <algorithm>

namespace sim {

namespace {

// Command bytes; RequestLength gives each one's request length, counting the trailing checksum
// byte.
constexpr std::uint8_t kCmdVersion = '$';
constexpr std::uint8_t kCmdExtension = '1';
constexpr std::uint8_t kCmdPressureOutputs = 'C';
constexpr std::uint8_t kCmdPressure = 'B';
constexpr std::uint8_t kCmdReadArea0 = '%';
constexpr std::uint8_t kCmdReadArea2 = '&';
constexpr std::uint8_t kCmdWriteSettings = ')';
constexpr std::uint8_t kCmdUpdateChecksum = 'A';

// Firmware at or above this version answers '1' and 'C'; older firmware refuses both with
// kUnsupported.
constexpr std::uint16_t kFirstExtendedVersion = 0x1040;
// A read may ask for up to this many bytes; a count of 0 is accepted and answered with no data.
constexpr std::size_t kMaxReadCount = 16;
// Switch and reset delays in ms above this value are refused with kDelayRefused.
constexpr std::uint16_t kMaxDelayMs = 65000;
// A pause longer than a few character times ends a partial request: the
// sensor starts over with the next byte as a command byte.
constexpr std::int64_t kInterByteGapUs = 50'000;
// EEPROM bytes a write command changes before it answers: mode and four
// words of a settings block; the two bytes of the memory checksum.
constexpr std::int64_t kSettingsBytesWritten = 9;
constexpr std::int64_t kChecksumBytesWritten = 2;

std::uint8_t Lo(std::uint16_t v) { return static_cast<std::uint8_t>(v & 0xFF); }
std::uint8_t Hi(std::uint16_t v) { return static_cast<std::uint8_t>(v >> 8); }
// Builds a word from its high byte first, as settings words are stored; for example 0x17, 0x70
// gives 0x1770, which is 6000.
std::uint16_t Word(std::uint8_t hi, std::uint8_t lo) { return static_cast<std::uint16_t>(hi << 8 | lo); }

} // namespace

SensorFirmware::SensorFirmware(const SimProfile& profile, const SimFaults& faults, EepromImage& eeprom,
                               SwitchOutputs& outputs, const PressureModel& pressure)
    : profile_(profile), faults_(faults), eeprom_(eeprom), outputs_(outputs), pressure_(pressure)
{
}

void SensorFirmware::PowerDown()
{
    // A value of -1 keeps AwakeAt false, because it needs awakeFromUs_ >= 0; clearing frame_
    // discards a half-heard request.
    awakeFromUs_ = -1;
    frame_.clear();
}

void SensorFirmware::Start(std::int64_t releasedUs)
{
    // The wake-up time counts from the release; with the default 50000 us, a release at 1,000,000
    // us means the firmware is awake from 1,050,000 us.
    awakeFromUs_ = releasedUs + profile_.wakeUpUs;
    frame_.clear();
}

// A return of 0 marks a byte that cannot start a request; OnByte skips such bytes while no request
// is open.
int SensorFirmware::RequestLength(std::uint8_t command)
{
    switch (command) {
    case kCmdVersion:
    case kCmdExtension:
    case kCmdPressureOutputs:
    case kCmdPressure:
    case kCmdUpdateChecksum:
        return 2;
    case kCmdReadArea0:
    case kCmdReadArea2:
        return 5;
    case kCmdWriteSettings:
        return 12;
    default:
        return 0;
    }
}

MaybeReply SensorFirmware::OnByte(std::uint8_t byte, std::int64_t t)
{
    // The gap check applies only in the middle of a request; the late byte itself is then judged
    // afresh as a possible command byte.
    if (!frame_.empty() && t - lastByteUs_ > kInterByteGapUs)
        frame_.clear();
    // The time is kept for every byte, ignored ones included, so a stream of stray bytes keeps the
    // gap short.
    lastByteUs_ = t;
    if (frame_.empty() && RequestLength(byte) == 0)
        return std::nullopt;  // not a command byte: wait for one
    frame_.push_back(byte);
    // A '%' request, for example, returns nothing until its fifth byte arrives.
    if (static_cast<int>(frame_.size()) < RequestLength(frame_[0]))
        return std::nullopt;
    std::vector<std::uint8_t> request;
    // Swapping empties frame_ before Handle runs, so the next byte starts a new request whatever
    // Handle returns.
    request.swap(frame_);
    return Handle(request, t);
}

// The last byte makes the 8-bit sum of all bytes zero; for an ACK with no data and status 0 the
// sum is 6, so the checksum is 0xFA. A sum of 0 gives 0x100, which the cast turns into 0.
std::vector<std::uint8_t> SensorFirmware::Frame(std::uint8_t header, const std::vector<std::uint8_t>& data,
                                                std::uint8_t status)
{
    std::vector<std::uint8_t> out;
    out.reserve(data.size() + 3);
    out.push_back(header);
    for (std::uint8_t b : data)
        out.push_back(b);
    out.push_back(status);
    std::uint8_t sum = 0;
    for (std::uint8_t b : out)
        sum = static_cast<std::uint8_t>(sum + b);
    out.push_back(static_cast<std::uint8_t>(0x100 - sum));
    return out;
}

// Returns 0 when a ')' request may be stored, else the refusal status. The checks run in a fixed
// order (output, erased block, delays, mode, range, distance), so the first failure decides.
// OnByte guarantees the 12 bytes.
std::uint8_t SensorFirmware::CheckSettings(const std::vector<std::uint8_t>& r) const
{
    const int output = r[1];
    if (output != 1 && output != 2)
        return sensor_status::kBadOutput;
    if (output > OutputCount(profile_))
        return sensor_status::kBadOutput;
    // The least distance comes from the stored current block, not from the request.
    const SimOutputSettings stored = eeprom_.Settings(EepromImage::CurrentBlock(output));
    if (stored.mode == 0xFF)
        return sensor_status::kBadOutput;  // block erased: the output is not fitted

    const std::uint8_t mode = r[2];
    const std::uint16_t sp = Word(r[3], r[4]);
    const std::uint16_t rp = Word(r[5], r[6]);
    const std::uint16_t switchDelay = Word(r[7], r[8]);
    const std::uint16_t resetDelay = Word(r[9], r[10]);
    if (switchDelay > kMaxDelayMs || resetDelay > kMaxDelayMs)
        return sensor_status::kDelayRefused;
    if (mode > 3)
        return sensor_status::kValueRefused;
    // rawMin and rawMax may lie in either order. When they are equal, only that count passes, and
    // then only a minDistance of 0 lets sp and rp through.
    const std::uint16_t lo = std::min(eeprom_.RawMin(), eeprom_.RawMax());
    const std::uint16_t hi = std::max(eeprom_.RawMin(), eeprom_.RawMax());
    if (sp < lo || sp > hi || rp < lo || rp > hi)
        return sensor_status::kValueRefused;
    // Every function needs the switch point (window high) above the reset
    // point (window low) by at least the least distance.
    if (static_cast<int>(sp) - static_cast<int>(rp) < static_cast<int>(stored.minDistance))
        return sensor_status::kValueRefused;
    return 0;
}

MaybeReply SensorFirmware::Handle(const std::vector<std::uint8_t>& r, std::int64_t t)
{
    const std::uint8_t command = r[0];
    // An onlyCommand of 0 points every fault at every command.
    const bool targeted = faults_.onlyCommand == 0 || faults_.onlyCommand == command;
    // This check runs before the checksum check, so even a broken request gets no reply.
    if (targeted && faults_.noAnswer)
        return std::nullopt;

    Reply reply;
    reply.delayUs = profile_.turnaroundUs;
    auto refuse = [&](std::uint8_t status) { reply.bytes = Frame(kHeaderNak, {}, status); };

    // The sum covers the request's own checksum byte, so a correct request adds up to 0 modulo
    // 256.
    std::uint8_t sum = 0;
    for (std::uint8_t b : r)
        sum = static_cast<std::uint8_t>(sum + b);
    const bool extended = profile_.firmwareVersion >= kFirstExtendedVersion;

    // A checksum error wins over refuseWith, which only applies to requests with a correct
    // checksum.
    if (sum != 0) {
        refuse(sensor_status::kBadChecksum);
    } else if (targeted && faults_.refuseWith != 0) {
        refuse(faults_.refuseWith);
    } else {
        switch (command) {
        case kCmdVersion:
            reply.bytes = Frame(kHeaderAck, {Lo(profile_.firmwareVersion), Hi(profile_.firmwareVersion)}, 0);
            // Only answered '$' requests are counted; a '$' with a bad checksum or a refusal fault
            // is not.
            ++answeredProbes_;
            break;
        case kCmdExtension:
            if (!extended)
                refuse(sensor_status::kUnsupported);
            else
                reply.bytes = Frame(kHeaderAck, {profile_.versionExtension}, 0);
            break;
        case kCmdPressureOutputs:
            if (!extended) {
                refuse(sensor_status::kUnsupported);
            } else {
                // Advancing first makes the state byte include every delay that has run out by t.
                outputs_.AdvanceTo(t);
                // Pressure goes out low byte first, unlike the EEPROM words.
                const std::uint16_t p = pressure_.At(t);
                reply.bytes = Frame(kHeaderAck, {Lo(p), Hi(p), outputs_.StateByte()}, 0);
            }
            break;
        case kCmdPressure: {
            const std::uint16_t p = pressure_.At(t);
            reply.bytes = Frame(kHeaderAck, {Lo(p), Hi(p)}, 0);
            break;
        }
        case kCmdReadArea0:
        case kCmdReadArea2: {
            // The request carries count, address low and address high. In the 128-byte area 2,
            // address 120 with count 8 passes (128), while count 9 is refused.
            const std::size_t count = r[1];
            const std::size_t address = static_cast<std::size_t>(r[2]) | static_cast<std::size_t>(r[3]) << 8;
            const std::size_t limit = command == kCmdReadArea0 ? layout::kArea0Size : layout::kArea2Size;
            if (count > kMaxReadCount || address + count > limit) {
                refuse(sensor_status::kOutOfArea);
                break;
            }
            const std::uint8_t* area =
                command == kCmdReadArea0 ? eeprom_.Area0().data() : eeprom_.Area2().data();
            reply.bytes = Frame(kHeaderAck, std::vector<std::uint8_t>(area + address, area + address + count), 0);
            break;
        }
        case kCmdWriteSettings: {
            // This fault is not limited by onlyCommand and is checked only after the checksum and
            // refuseWith checks; it leaves the EEPROM and the outputs untouched.
            if (faults_.silentWritesTo != 0 && r[1] == faults_.silentWritesTo)
                return std::nullopt;
            const std::uint8_t status = CheckSettings(r);
            if (status != 0) {
                refuse(status);
                break;
            }
            const std::uint16_t block = EepromImage::CurrentBlock(r[1]);
            SimOutputSettings s = eeprom_.Settings(block);
            outputs_.AdvanceTo(t);  // the old settings rule up to now
            s.mode = r[2];
            // The skew is added after CheckSettings, with 16-bit wraparound, so the stored point
            // can lie outside what was checked; minDistance keeps its stored value.
            s.switchPoint = static_cast<std::uint16_t>(Word(r[3], r[4]) + faults_.skewSwitchPoint);
            s.resetPoint = Word(r[5], r[6]);
            s.switchDelay = Word(r[7], r[8]);
            s.resetDelay = Word(r[9], r[10]);
            // With dropWrites the ACK and its write delay are sent all the same.
            if (!faults_.dropWrites)
                eeprom_.PutSettings(block, s);
            reply.bytes = Frame(kHeaderAck, {}, 0);
            // With the default profile this is 1500 + 9 × 3400 = 32100 us.
            reply.delayUs += kSettingsBytesWritten * profile_.eepromWriteUsPerByte;
            break;
        }
        case kCmdUpdateChecksum:
            eeprom_.UpdateChecksum();
            reply.bytes = Frame(kHeaderAck, {}, 0);
            // With the default profile this is 1500 + 2 × 3400 = 8300 us.
            reply.delayUs += kChecksumBytesWritten * profile_.eepromWriteUsPerByte;
            break;
        default:
            return std::nullopt;
        }
    }

    // These faults also change NAK replies, since both kinds of reply reach this point.
    if (targeted)
        reply.delayUs += faults_.lateAnswerUs;
    if (targeted && faults_.badChecksum)
        reply.bytes.back() = static_cast<std::uint8_t>(reply.bytes.back() + 1);
    if (targeted && faults_.shortReply)
        reply.bytes.pop_back();
    return reply;
}

} // namespace sim
