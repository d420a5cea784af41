#pragma once
// The sensor's command protocol over the setup adapter: frames, checksum,
// the request/reply transaction, the connect probe and the eight commands.
#include "adapter/Cftdi_mrt.h"
#include "adapter/answer_wait.h"
#include "protocol_codes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class IClock;

class CComDs {
public:
    static constexpr std::uint32_t kBaudRate = 1200;
    static constexpr std::uint8_t kParityEven = 2;
    static constexpr std::uint32_t kReadTimeoutMs = 150;
    static constexpr std::uint32_t kWriteTimeoutMs = 100;

    CComDs(std::shared_ptr<const d2xx::D2xxTable> api, IClock& clock);

    // Classic (the default) waits the fixed time per expected byte; fast ends
    // the wait as soon as the answer is complete (adapter/answer_wait.h).
    void SetExchangeMode(ExchangeMode mode) { mode_ = mode; }
    ExchangeMode GetExchangeMode() const { return mode_; }

    // Adapter
    std::uint16_t Open(const AdapterSelector& adapter, std::uint32_t baudRate, std::uint8_t parity);
    void Close();
    std::uint16_t SelectOutputType(int type);
    std::uint16_t Connect(int forcedType, int& type, std::uint16_t& version, std::uint8_t& extension);
    void Disconnect();
    void FlushInput();

    // Frames
    std::uint8_t Checksum(int n) const;
    std::uint8_t ByteSum(int start, int count) const;
    std::uint16_t Transact(int requestLength, int expectedLength);

    // Commands
    std::uint16_t ReadVersion(std::uint16_t& version, std::uint8_t& extension);
    std::uint16_t ReadPressureAndOutputs(std::uint16_t& pressure, std::uint8_t& outputStates);
    std::uint16_t ReadPressure(std::uint16_t& pressure);
    std::uint16_t ReadMemory(int area, std::uint16_t address, std::uint8_t* destination, int count);
    std::uint16_t WriteSwitchSettings(int outputIndex, std::uint8_t mode, std::uint16_t switchPoint,
                                      std::uint16_t resetPoint, std::uint32_t switchDelay,
                                      std::uint32_t resetDelay);
    std::uint16_t UpdateChecksum(int variant);

    // For tests and diagnostics.
    CFTDI_MRT* Adapter() { return adapter_.get(); }

private:
    void LineSequence();

    std::array<std::uint8_t, 30> request_{};
    std::array<std::uint8_t, 30> reply_{};
    std::unique_ptr<CFTDI_MRT> adapter_;

    std::shared_ptr<const d2xx::D2xxTable> api_;
    IClock& clock_;
    ExchangeMode mode_ = ExchangeMode::Classic;
};
