#pragma once
// The setup adapter: an FTDI USB-serial chip found by its device description
// or its serial number.
// Every operation returns 0 or one of the codes of adapter_codes.h.
#include "adapter_codes.h"
#include "adapter_selector.h"
#include "d2xx_table.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CFTDI_MRT {
public:
    explicit CFTDI_MRT(std::shared_ptr<const d2xx::D2xxTable> api);
    // An object dropped while its device is still open closes it, so the
    // adapter is not left claimed until the program ends.
    ~CFTDI_MRT();
    CFTDI_MRT(const CFTDI_MRT&) = delete;
    CFTDI_MRT& operator=(const CFTDI_MRT&) = delete;

    std::uint16_t OpenByDescription(const std::string& description, std::uint32_t baudRate,
                                    std::uint8_t wordLength, std::uint8_t stopBits, std::uint8_t parity);
    // The same for either key: a serial number is looked up in the device
    // list's serial field and opened by it.
    std::uint16_t Open(const AdapterSelector& adapter, std::uint32_t baudRate, std::uint8_t wordLength,
                       std::uint8_t stopBits, std::uint8_t parity);
    std::uint16_t SetLineParameters(std::uint32_t baudRate, std::uint8_t wordLength,
                                    std::uint8_t stopBits, std::uint8_t parity);
    std::uint16_t SetTimeouts(std::uint32_t readTimeoutMs, std::uint32_t writeTimeoutMs);
    std::uint16_t GetRxCount(std::uint32_t& count);
    std::uint16_t Read(std::uint8_t* buffer, std::uint16_t count, std::uint32_t& received);
    std::uint16_t Write(const std::uint8_t* buffer, std::uint16_t count);
    // Reads and drops what waits in the receive queue, one byte at a time,
    // until it is empty or the status query or a read fails. Gives up after
    // maxBytes, so a line that never stops delivering cannot hang the caller.
    void DrainInput(int maxBytes);
    std::uint16_t SetDtr();
    std::uint16_t ClrDtr();
    std::uint16_t SetRts();
    std::uint16_t ClrRts();
    // Pin states: 0 = output driven high, 1 = output driven low, anything else = input.
    std::uint16_t SetCbusPins(bool enable, std::uint8_t p0, std::uint8_t p1, std::uint8_t p2, std::uint8_t p3);
    std::uint16_t Close();

    bool IsOpen() const { return handle_ != nullptr; }

private:
    template <typename Entry, typename... Args>
    d2xx::FT_STATUS Call(const Entry d2xx::D2xxTable::*entry, Args... args) const noexcept;
    std::uint16_t ModemLine(const std::function<d2xx::FT_STATUS(d2xx::FT_HANDLE)> d2xx::D2xxTable::*entry);

    std::shared_ptr<const d2xx::D2xxTable> api_;
    d2xx::FT_HANDLE handle_ = nullptr;
};
