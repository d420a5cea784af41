#include "Flashloader.h"

#include "clock/clock.h"
#include "part_names.h"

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

std::uint16_t CFlashloader::ProgramHexFile(const std::string& fileName, const Progress& progress)
{
    fileCheck_ = CheckHexFile(fileName);
    HexChunks reader;  // closes the file on every way out
    if (!fileCheck_.Passed() || !reader.Open(fileName))
        return flash_code::FileUnreadable;

    std::size_t length = 0;
    tx_[length++] = kEscape;
    tx_[length++] = kCmdProgram;
    int records = 0;
    bool lastBlock = false;
    std::uint16_t result = flash_code::Ok;

    for (;;) {
        const HexRecord record = reader.Next();
        // The file changed since it was checked: stop before the bootloader
        // takes a final block of wrong data.
        if (reader.Fault() != HexFault::None) {
            fileCheck_.fault = reader.Fault();
            fileCheck_.line = reader.Line();
            result = flash_code::FileUnreadable;
            break;
        }
        if (record.length < HexChunks::kChunk)
            lastBlock = true;
        for (std::size_t j = 0; j < record.length; ++j) {
            const std::uint8_t byte = record.data[j];
            if (byte == kEscape || byte == 0x13) {
                tx_[length++] = kEscape;
                tx_[length++] = static_cast<std::uint8_t>(byte + 0x80);
            } else {
                tx_[length++] = byte;
            }
        }
        ++records;
        if (records < kRecordsPerBlock && record.length > 0)
            continue;

        if (record.length == 0 || lastBlock) {
            tx_[length++] = kEscape;
            tx_[length++] = kEndMark;
            result = SendBlock(length, kAnsOk);
            if (result == flash_code::Ok) {
                if (progress)
                    progress(reader.BytesConsumed(), reader.FileSize());
                if (CheckCrc() != crc_check::Match)
                    result = flash_code::CrcMismatch;
            }
            break;
        }

        result = SendBlock(length, kAnsBlockTaken);
        if (result != flash_code::Ok)
            break;
        if (progress)
            progress(reader.BytesConsumed(), reader.FileSize());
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
