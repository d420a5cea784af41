#pragma once
// The host side of the sensor's serial bootloader: enters it by a line
// sequence and a handshake, reads its revision and the chip signature, sends
// a firmware HEX file in acknowledged blocks, lets the bootloader check a
// running CRC-16 and releases the adapter. Plain class; every operation
// returns a result code (flashloader_codes.h) and never throws.
#include "adapter/Cftdi_mrt.h"
#include "adapter/answer_wait.h"
#include "flashloader_codes.h"
#include "hex_file_check.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class IClock;

class CFlashloader {
public:
    static constexpr std::uint8_t kWordLength = 8;
    static constexpr std::uint8_t kStopBitsOne = 0;
    static constexpr std::uint8_t kParityNone = 0;
    static constexpr std::uint32_t kReadTimeoutMs = 600;
    static constexpr std::uint32_t kWriteTimeoutMs = 100;

    // The largest block: the program command, four 16-byte records whose
    // bytes all need escaping, the end mark. The image always goes out in
    // 16-byte records, so no file can overrun the buffers.
    static constexpr std::size_t kMaxBlock = 2 + 4 * 16 * 2 + 2;
    static constexpr std::size_t kTxSize = kMaxBlock;
    static constexpr std::size_t kRxSize = kMaxBlock + 1;

    // Called after every block the bootloader acknowledged, with the image
    // bytes sent so far and the image's size.
    using Progress = std::function<void(std::uint64_t sent, std::uint64_t total)>;

    CFlashloader(std::shared_ptr<const d2xx::D2xxTable> api, IClock& clock);

    // Classic (the default) waits the fixed time per expected byte; fast ends
    // the wait as soon as the answer is complete (adapter/answer_wait.h).
    void SetExchangeMode(ExchangeMode mode) { mode_ = mode; }
    ExchangeMode GetExchangeMode() const { return mode_; }

    std::uint16_t Open(const AdapterSelector& adapter, std::uint32_t baudRate);
    // mode 0: output type 1, then 2; mode 1: type 1 only; other: type 2 only.
    std::uint16_t EnterBootloader(int mode);
    std::uint16_t ReadBootloaderInfo(std::string& partName);
    // Sends a checked image (hex_file_check.h) as one program command, in
    // blocks of four 16-byte records. Success only when the bootloader
    // confirmed a CRC that covers exactly the program command of these bytes.
    // An empty image, or one larger than the flash the bootloader reported,
    // is refused before anything is sent.
    std::uint16_t ProgramImage(const std::vector<std::uint8_t>& image, const Progress& progress = {});
    // Reads and checks the whole file (CheckHexFile), then sends its image;
    // a file that cannot be opened or fails the check gives 249 before
    // anything is sent, and LastFileCheck() tells which and why.
    std::uint16_t ProgramHexFile(const std::string& fileName, const Progress& progress = {});
    const HexCheck& LastFileCheck() const { return fileCheck_; }
    std::uint16_t CheckCrc();
    std::uint16_t LeaveBootloader();

    std::uint16_t BootloaderRevision() const { return revision_; }
    std::uint32_t DeviceSignature() const { return signature_; }
    // The bytes of flash open to the application, as the bootloader's third
    // information answer gives them; 0 while unknown.
    std::uint32_t FlashSize() const { return flashSize_; }
    std::uint16_t CrcRegister() const { return static_cast<std::uint16_t>(crc_); }

    // CRC-16/ARC step (reflected polynomial 0xA001, no final XOR).
    static std::uint16_t Crc16ArcStep(std::uint16_t crc, std::uint8_t byte);

private:
    std::uint16_t Exchange(std::size_t sendCount, std::size_t receiveCount);
    void FlushInput();
    void UpdateCrc(std::uint8_t byte);
    void SelectOutputType(int type);
    bool HandshakeAttempts();
    std::uint16_t InfoCommand(std::uint8_t command, std::size_t receiveCount);
    std::uint16_t SendBlock(std::size_t length, std::uint8_t expectedAck);

    std::unique_ptr<CFTDI_MRT> adapter_;
    std::array<std::uint8_t, kTxSize> tx_{};
    std::array<std::uint8_t, kRxSize> rx_{};
    std::uint16_t revision_ = 0;
    std::uint32_t signature_ = 0;
    std::uint32_t flashSize_ = 0;
    std::uint32_t crc_ = 0;
    HexCheck fileCheck_;

    std::shared_ptr<const d2xx::D2xxTable> api_;
    IClock& clock_;
    ExchangeMode mode_ = ExchangeMode::Classic;
};
