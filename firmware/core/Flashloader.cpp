#include "Flashloader.h"

#include "clock/clock.h"
#include "part_names.h"

#include <algorithm>

namespace {

constexpr std::uint8_t kEscape = 0xA5;
constexpr std::uint8_t kCmdInfo0 = 0x00;     // bootloader revision
constexpr std::uint8_t kCmdInfo1 = 0x01;
constexpr std::uint8_t kCmdSignature = 0x02;
constexpr std::uint8_t kCmdInfo3 = 0x03;
constexpr std::uint8_t kCmdProgram = 0x04;
constexpr std::uint8_t kCmdClose = 0x05;
constexpr std::uint8_t kCmdCrc = 0x06;
constexpr std::uint8_t kEndMark = 0x80;

constexpr std::uint8_t kAnsHandshake = 0xA6;
constexpr std::uint8_t kAnsNoCrcCommand = 0xA7;
constexpr std::uint8_t kAnsBlockTaken = 0xA9;
constexpr std::uint8_t kAnsOk = 0xAA;

constexpr std::array<std::uint8_t, 5> kHandshake = {0x52, 0x37, 0x54, 0x21, 0xFF};  // "R7T!" 0xFF

constexpr std::uint32_t kMsBeforeRequest = 10;
constexpr std::uint32_t kMsPerExpectedByte = 20;
constexpr int kHandshakeAttempts = 10;
constexpr int kRecordsPerBlock = 4;

// A line that keeps delivering bytes (a babbling adapter) must not hang the
// window: flushing gives up after far more bytes than any answer holds.
constexpr int kMaxFlushBytes = 4 * static_cast<int>(CFlashloader::kRxSize);

} // namespace

CFlashloader::CFlashloader(std::shared_ptr<const d2xx::D2xxTable> api, IClock& clock)
    : api_(std::move(api)), clock_(clock)
{
}

std::uint16_t CFlashloader::Crc16ArcStep(std::uint16_t crc, std::uint8_t byte)
{
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit)
        crc = (crc & 1u) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001u) : static_cast<std::uint16_t>(crc >> 1);
    return crc;
}

void CFlashloader::UpdateCrc(std::uint8_t byte)
{
    crc_ = Crc16ArcStep(static_cast<std::uint16_t>(crc_), byte);
}

std::uint16_t CFlashloader::Open(const AdapterSelector& adapter, std::uint32_t baudRate)
{
    adapter_ = std::make_unique<CFTDI_MRT>(api_);
    std::uint16_t result = adapter_->Open(adapter, baudRate, kWordLength, kStopBitsOne, kParityNone);
    if (result == adapter_code::Ok)
        result = adapter_->SetTimeouts(kReadTimeoutMs, kWriteTimeoutMs);
    return result;
}

void CFlashloader::SelectOutputType(int type)
{
    if (!adapter_)
        return;
    // The output type is signalled on CBUS2: driven high for output type 1,
    // low for output type 2; the other CBUS pins stay inputs.
    if (type == 1)
        adapter_->SetCbusPins(true, 2, 2, 0, 2);
    else if (type == 2)
        adapter_->SetCbusPins(true, 2, 2, 1, 2);
}

void CFlashloader::FlushInput()
{
    if (adapter_)
        adapter_->DrainInput(kMaxFlushBytes);
}

std::uint16_t CFlashloader::Exchange(std::size_t sendCount, std::size_t receiveCount)
{
    if (sendCount > tx_.size() || receiveCount > rx_.size())
        return flash_code::NotSent;

    // A byte left over from an earlier exchange must never pass for this
    // exchange's answer.
    rx_.fill(0);

    clock_.SleepMs(kMsBeforeRequest);
    // The CRC covers every byte handed to the line, whether or not the write
    // succeeds, exactly as the bootloader is expected to count them.
    for (std::size_t i = 0; i < sendCount; ++i)
        UpdateCrc(tx_[i]);

    // The adapter class turns every failure below it, a throwing provider
    // included, into a result code, so nothing here needs to catch.
    if (!adapter_)
        return flash_code::NotSent;
    if (adapter_->Write(tx_.data(), static_cast<std::uint16_t>(sendCount)) != adapter_code::Ok)
        return flash_code::NotSent;

    AwaitAnswer(*adapter_, clock_, static_cast<std::uint32_t>(receiveCount),
                static_cast<std::uint32_t>(kMsPerExpectedByte * receiveCount), mode_);

    std::uint32_t waiting = 0;
    adapter_->GetRxCount(waiting);
    if (waiting == 0)
        return flash_code::NoReply;

    std::uint32_t received = 0;
    adapter_->Read(rx_.data(), static_cast<std::uint16_t>(receiveCount), received);
    if (received == 0)
        return flash_code::NoReply;
    if (received == receiveCount)
        return flash_code::Ok;
    if (received == sendCount)
        return flash_code::EchoOnly;
    return flash_code::Short;
}

bool CFlashloader::HandshakeAttempts()
{
    for (int attempt = 0; attempt < kHandshakeAttempts; ++attempt) {
        FlushInput();
        std::copy(kHandshake.begin(), kHandshake.end(), tx_.begin());
        Exchange(kHandshake.size(), kHandshake.size() + 1);
        if (rx_[kHandshake.size()] == kAnsHandshake)
            return true;
    }
    return false;
}

std::uint16_t CFlashloader::EnterBootloader(int mode)
{
    if (!adapter_)
        return flash_code::NotSent;

    adapter_->ClrRts();
    adapter_->SetDtr();
    SelectOutputType(mode == 0 || mode == 1 ? 1 : 2);
    crc_ = 0;

    bool answered = HandshakeAttempts();
    if (!answered && mode == 0) {
        adapter_->ClrRts();
        adapter_->ClrDtr();
        clock_.SleepMs(100);
        SelectOutputType(2);
        adapter_->ClrRts();
        adapter_->SetDtr();
        answered = HandshakeAttempts();
    }
    if (!answered)
        return flash_code::NotSent;

    clock_.SleepMs(10);
    FlushInput();
    tx_[0] = kEscape;
    if (Exchange(1, 2) != flash_code::Ok || rx_[1] != kAnsOk)
        return flash_code::NotSent;

    // The probe check also brings the bootloader's CRC and ours back to 0
    // after the handshake bytes; a bootloader without the command is fine.
    CheckCrc();
    return flash_code::Ok;
}

std::uint16_t CFlashloader::InfoCommand(std::uint8_t command, std::size_t receiveCount)
{
    FlushInput();
    tx_[0] = kEscape;
    tx_[1] = command;
    std::uint16_t result = Exchange(2, receiveCount);
    if (rx_[receiveCount - 1] != kAnsOk)
        result = flash_code::BadInfoAnswer;
    return result;
}

std::uint16_t CFlashloader::ReadBootloaderInfo(std::string& partName)
{
    flashSize_ = 0;
    std::uint16_t result = InfoCommand(kCmdInfo0, 7);
    if (result != flash_code::Ok)
        return result;
    revision_ = static_cast<std::uint16_t>(rx_[4] << 8 | rx_[5]);

    result = InfoCommand(kCmdInfo1, 7);
    if (result != flash_code::Ok)
        return result;

    result = InfoCommand(kCmdInfo3, 8);
    if (result != flash_code::Ok)
        return result;
    flashSize_ = static_cast<std::uint32_t>(rx_[4]) << 16 | static_cast<std::uint32_t>(rx_[5]) << 8 | rx_[6];

    result = InfoCommand(kCmdSignature, 8);
    if (result != flash_code::Ok)
        return result;
    signature_ = static_cast<std::uint32_t>(rx_[4]) << 16 | static_cast<std::uint32_t>(rx_[5]) << 8 | rx_[6];
    partName = PartNameForSignature(signature_);

    CheckCrc();
    return flash_code::Ok;
}

std::uint16_t CFlashloader::CheckCrc()
{
    FlushInput();
    tx_[0] = kEscape;
    tx_[1] = kCmdCrc;
    if (Exchange(2, 3) == flash_code::Ok && rx_[2] == kAnsNoCrcCommand)
        return crc_check::NoCrcCommand;
    // No answer after the echo is the normal case: the bootloader waits for
    // the two CRC bytes, which already cover 0xA5 0x06.

    const std::uint16_t value = static_cast<std::uint16_t>(crc_);
    FlushInput();
    tx_[0] = static_cast<std::uint8_t>(value & 0xFF);
    tx_[1] = static_cast<std::uint8_t>(value >> 8);
    Exchange(2, 3);  // runs the register through its own value: back to 0
    return rx_[2] == kAnsOk ? crc_check::Match : crc_check::Differs;
}

std::uint16_t CFlashloader::SendBlock(std::size_t length, std::uint8_t expectedAck)
{
    FlushInput();
    std::uint16_t result = Exchange(length, length + 1);
    if (rx_[length] != expectedAck)
        return flash_code::NotAcknowledged;
    // A final block's own exchange code counts; a further block is judged by
    // its acknowledgement alone.
    return expectedAck == kAnsOk ? result : flash_code::Ok;
}

namespace {

constexpr std::size_t kRecordBytes = 16;

bool NeedsEscape(std::uint8_t byte) { return byte == kEscape || byte == 0x13; }

// The CRC the program command of this image must leave: 0xA5 0x04, the data
// as they go on the wire, 0xA5 0x80.
std::uint16_t ProgramCommandCrc(const std::vector<std::uint8_t>& image)
{
    std::uint16_t crc = 0;
    const auto add = [&crc](std::uint8_t b) { crc = CFlashloader::Crc16ArcStep(crc, b); };
    add(kEscape);
    add(kCmdProgram);
    for (const std::uint8_t byte : image) {
        if (NeedsEscape(byte)) {
            add(kEscape);
            add(static_cast<std::uint8_t>(byte + 0x80));
        } else {
            add(byte);
        }
    }
    add(kEscape);
    add(kEndMark);
    return crc;
}

} // namespace

std::uint16_t CFlashloader::ProgramHexFile(const std::string& fileName, const Progress& progress)
{
    fileCheck_ = CheckHexFile(fileName);
    if (!fileCheck_.Passed())
        return flash_code::FileUnreadable;
    return ProgramImage(fileCheck_.image.bytes, progress);
}

std::uint16_t CFlashloader::ProgramImage(const std::vector<std::uint8_t>& image, const Progress& progress)
{
    if (image.empty())
        return flash_code::FileUnreadable;
    if (flashSize_ != 0 && image.size() > flashSize_)
        return flash_code::ImageTooLarge;
    // The check after the final block must cover the program command alone:
    // bring both registers to 0 first if anything went out since the last
    // check (a check zeroes them whatever it finds).
    if (crc_ != 0)
        CheckCrc();
    const bool crcFromZero = crc_ == 0;

    std::size_t length = 0;
    tx_[length++] = kEscape;
    tx_[length++] = kCmdProgram;
    std::size_t sent = 0;  // image bytes placed into blocks
    int records = 0;
    std::uint16_t result = flash_code::Ok;

    for (;;) {
        // The image in records of 16 bytes: full ones while it lasts, then the
        // rest, or a record of none when the image fills its last record.
        const std::size_t n = std::min(kRecordBytes, image.size() - sent);
        for (std::size_t j = 0; j < n; ++j) {
            const std::uint8_t byte = image[sent + j];
            if (NeedsEscape(byte)) {
                tx_[length++] = kEscape;
                tx_[length++] = static_cast<std::uint8_t>(byte + 0x80);
            } else {
                tx_[length++] = byte;
            }
        }
        sent += n;
        ++records;
        const bool last = n < kRecordBytes;
        if (records < kRecordsPerBlock && !last)
            continue;

        if (last) {
            tx_[length++] = kEscape;
            tx_[length++] = kEndMark;
            result = SendBlock(length, kAnsOk);
            if (result != flash_code::Ok)
                break;
            if (progress)
                progress(sent, image.size());
            // Success needs the bootloader's word on exactly these bytes: all
            // of the image went into the blocks, our register holds the CRC
            // of their program command alone, and the bootloader agrees.
            const bool exact = crcFromZero && sent == image.size() && crc_ == ProgramCommandCrc(image);
            if (CheckCrc() != crc_check::Match || !exact)
                result = flash_code::CrcMismatch;
            break;
        }

        result = SendBlock(length, kAnsBlockTaken);
        if (result != flash_code::Ok)
            break;
        if (progress)
            progress(sent, image.size());
        length = 0;
        records = 0;
    }

    if (result == flash_code::Ok) {
        for (const std::uint8_t command : {kEndMark, kEscape, kCmdClose}) {
            FlushInput();
            tx_[0] = kEscape;
            tx_[1] = command;
            result = Exchange(2, 2);
        }
    }
    return result;
}

std::uint16_t CFlashloader::LeaveBootloader()
{
    if (!adapter_)
        return flash_code::Ok;
    adapter_->ClrRts();
    adapter_->ClrDtr();
    adapter_->Close();
    return flash_code::Ok;
}
