/*
 * Drives one FTDI USB-serial adapter through a shared D2XX function table, and keeps the open
 * device handle as the only state its methods share. Open reads the device list, looks for a
 * record whose description or serial field matches the selector, and opens by that same text. It
 * then resets the device and sets baud rate, word length, stop bits and parity. Every other method
 * needs a successful Open first; on a closed object each returns a failure code without calling
 * the library. Close and the destructor release the handle. Every library call goes through Call,
 * which hands the table and the entry to CallEntry.
 */
#include "Cftdi_mrt.h"

#include "adapter_list.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

using namespace d2xx;

namespace {

// Any rate not in this list is rejected before the device is touched.
constexpr std::array<std::uint32_t, 14> kAllowedBaudRates = {
    300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 57600, 115200, 230400, 460800, 921600};

// The description and serial fields of a device-list record are fixed
// arrays (64 and 16 bytes) that the library normally terminates with a NUL.
// Never read past the field, even if the terminator is missing.
template <std::size_t N>
bool FieldMatches(const char (&field)[N], const std::string& wanted)
{
    // Length stops at the first NUL or at N, so a 16-byte serial field with no terminator compares
    // all 16 bytes.
    const std::size_t length = static_cast<std::size_t>(std::find(field, field + N, '\0') - field);
    return length == wanted.size() && std::memcmp(field, wanted.data(), length) == 0;
}

bool Matches(const FT_DEVICE_LIST_INFO_NODE& node, const AdapterSelector& adapter)
{
    return adapter.key == AdapterSelector::Key::Serial ? FieldMatches(node.SerialNumber, adapter.text)
                                                       : FieldMatches(node.Description, adapter.text);
}

} // namespace

CFTDI_MRT::CFTDI_MRT(std::shared_ptr<const D2xxTable> api) : api_(std::move(api)) {}

// The destructor ignores the result; there is no code left to report.
CFTDI_MRT::~CFTDI_MRT()
{
    if (handle_ != nullptr)
        Call(&D2xxTable::Close, handle_);
}

template <typename Entry, typename... Args>
FT_STATUS CFTDI_MRT::Call(const Entry D2xxTable::*entry, Args... args) const noexcept
{
    return CallEntry(api_.get(), entry, args...);
}

std::uint16_t CFTDI_MRT::OpenByDescription(const std::string& description, std::uint32_t baudRate,
                                           std::uint8_t wordLength, std::uint8_t stopBits,
                                           std::uint8_t parity)
{
    return Open(AdapterSelector(description), baudRate, wordLength, stopBits, parity);
}

std::uint16_t CFTDI_MRT::Open(const AdapterSelector& adapter, std::uint32_t baudRate, std::uint8_t wordLength,
                              std::uint8_t stopBits, std::uint8_t parity)
{
    // NotListed remains the result when the list cannot be read or no record matches.
    std::uint16_t result = adapter_code::NotListed;
    const auto list = ReadDeviceList(api_.get());
    const DWORD count = list ? static_cast<DWORD>(list->size()) : 0;

    FT_HANDLE opened = nullptr;
    if (list) {
        // A failed open on one matching record sets OpenFailed, and the loop goes on to the next
        // matching record. The first success ends the search.
        for (DWORD i = 0; i < count; ++i) {
            if (!Matches((*list)[i], adapter))
                continue;
            FT_HANDLE candidate = nullptr;
            const DWORD flags = adapter.key == AdapterSelector::Key::Serial ? FT_OPEN_BY_SERIAL_NUMBER
                                                                            : FT_OPEN_BY_DESCRIPTION;
            const FT_STATUS status =
                Call(&D2xxTable::OpenEx, const_cast<char*>(adapter.text.c_str()), flags, &candidate);
            if (status == FT_OK && candidate != nullptr) {
                opened = candidate;
                result = adapter_code::Ok;
                break;
            }
            result = adapter_code::OpenFailed;
        }
    }

    // Any failure to open leaves the object closed.
    if (result != adapter_code::Ok) {
        handle_ = nullptr;
        return result;
    }
    handle_ = opened;
    // Once a device is open, Open returns the line-setup result. A non-zero code here still leaves
    // the handle open, so Close or the destructor releases it.
    return SetLineParameters(baudRate, wordLength, stopBits, parity);
}

std::uint16_t CFTDI_MRT::SetLineParameters(std::uint32_t baudRate, std::uint8_t wordLength,
                                           std::uint8_t stopBits, std::uint8_t parity)
{
    // Checks run in this order: baud rate, word length, parity, stop bits. All four are checked
    // before any device call, so the first invalid argument decides the code.
    if (std::find(kAllowedBaudRates.begin(), kAllowedBaudRates.end(), baudRate) == kAllowedBaudRates.end())
        return adapter_code::BadBaudRate;
    if (wordLength != FT_BITS_7 && wordLength != FT_BITS_8)
        return adapter_code::BadWordLength;
    if (parity > FT_PARITY_EVEN)
        return adapter_code::BadParity;
    if (stopBits != FT_STOP_BITS_1 && stopBits != FT_STOP_BITS_2)
        return adapter_code::BadStopBits;
    // The device is reset before the line is set up. A failed reset is reported like a failed
    // open.
    if (handle_ == nullptr || Call(&D2xxTable::ResetDevice, handle_) != FT_OK)
        return adapter_code::OpenFailed;
    if (Call(&D2xxTable::SetBaudRate, handle_, static_cast<ULONG>(baudRate)) != FT_OK)
        return adapter_code::SetBaudFailed;
    if (Call(&D2xxTable::SetDataCharacteristics, handle_, static_cast<UCHAR>(wordLength),
             static_cast<UCHAR>(stopBits), static_cast<UCHAR>(parity)) != FT_OK)
        return adapter_code::SetLineFailed;
    return adapter_code::Ok;
}

std::uint16_t CFTDI_MRT::SetTimeouts(std::uint32_t readTimeoutMs, std::uint32_t writeTimeoutMs)
{
    if (handle_ == nullptr
        || Call(&D2xxTable::SetTimeouts, handle_, static_cast<ULONG>(readTimeoutMs),
                static_cast<ULONG>(writeTimeoutMs)) != FT_OK)
        return adapter_code::SetLineFailed;
    return adapter_code::Ok;
}

std::uint16_t CFTDI_MRT::GetRxCount(std::uint32_t& count)
{
    // Count is zeroed first, so a caller sees 0 after any failure.
    count = 0;
    if (handle_ == nullptr)
        return adapter_code::StatusFailed;
    DWORD rx = 0;
    DWORD tx = 0;
    DWORD events = 0;
    if (Call(&D2xxTable::GetStatus, handle_, &rx, &tx, &events) != FT_OK)
        return adapter_code::StatusFailed;
    // Only the receive count is used; the transmit count and event flags are dropped.
    count = rx;
    return adapter_code::Ok;
}

std::uint16_t CFTDI_MRT::Read(std::uint8_t* buffer, std::uint16_t count, std::uint32_t& received)
{
    received = 0;
    if (handle_ == nullptr || (buffer == nullptr && count > 0))
        return adapter_code::ReadFailed;

    // Only a queue known to hold bytes is read, so a caller polling an idle
    // line never blocks for the read time-out. A failed status query is a
    // failed read, not an idle line.
    std::uint32_t waiting = 0;
    if (GetRxCount(waiting) != adapter_code::Ok)
        return adapter_code::ReadFailed;
    if (waiting == 0)
        return adapter_code::Ok;

    DWORD got = 0;
    // The full count is requested even when fewer bytes are waiting, so the read can last up to
    // the read time-out set with SetTimeouts.
    const FT_STATUS status = Call(&D2xxTable::Read, handle_, static_cast<void*>(buffer),
                                  static_cast<DWORD>(count), &got);
    // Never report more than the buffer was asked to hold.
    received = std::min<std::uint32_t>(got, count);
    return status == FT_OK ? adapter_code::Ok : adapter_code::ReadFailed;
}

void CFTDI_MRT::DrainInput(int maxBytes)
{
    // Each pass drops at most one byte, so maxBytes of 0 or less drops nothing.
    for (int dropped = 0; dropped < maxBytes; ++dropped) {
        std::uint32_t waiting = 0;
        if (GetRxCount(waiting) != adapter_code::Ok || waiting == 0)
            return;
        std::uint8_t byte = 0;
        std::uint32_t received = 0;
        if (Read(&byte, 1, received) != adapter_code::Ok || received == 0)
            return;  // the queue claims bytes it cannot deliver: give up, don't spin
    }
}

std::uint16_t CFTDI_MRT::Write(const std::uint8_t* buffer, std::uint16_t count)
{
    if (handle_ == nullptr || (buffer == nullptr && count > 0))
        return adapter_code::WriteFailed;
    DWORD written = 0;
    const FT_STATUS status = Call(&D2xxTable::Write, handle_, static_cast<const void*>(buffer),
                                  static_cast<DWORD>(count), &written);
    // A partial write counts as a failure, even when the library reports FT_OK.
    if (status != FT_OK || written != count)
        return adapter_code::WriteFailed;
    return adapter_code::Ok;
}

// DTR and RTS: a closed adapter is reported like a failed close, a failed
// library call as a failed line call.
std::uint16_t CFTDI_MRT::ModemLine(const std::function<FT_STATUS(FT_HANDLE)> D2xxTable::*entry)
{
    if (handle_ == nullptr)
        return adapter_code::CloseFailed;
    // Whatever FT_STATUS the entry returns other than FT_OK becomes the one line-call failure
    // code.
    return Call(entry, handle_) == FT_OK ? adapter_code::Ok : adapter_code::LineCallFailed;
}

// All four line calls differ only in the table entry they pass.
std::uint16_t CFTDI_MRT::SetDtr() { return ModemLine(&D2xxTable::SetDtr); }
std::uint16_t CFTDI_MRT::ClrDtr() { return ModemLine(&D2xxTable::ClrDtr); }
std::uint16_t CFTDI_MRT::SetRts() { return ModemLine(&D2xxTable::SetRts); }
std::uint16_t CFTDI_MRT::ClrRts() { return ModemLine(&D2xxTable::ClrRts); }

std::uint16_t CFTDI_MRT::SetCbusPins(bool enable, std::uint8_t p0, std::uint8_t p1, std::uint8_t p2,
                                     std::uint8_t p3)
{
    if (handle_ == nullptr)
        return adapter_code::LineCallFailed;

    // Pins p0=0, p1=1, p2=2, p3=0 give 0x11, then 0x20, nothing for p2, then 0x88, so the mask is
    // 0xB9. Disabling sends mask 0 with the reset mode.
    UCHAR mask = 0;
    UCHAR mode = FT_BITMODE_RESET;
    if (enable) {
        // High nibble: which CBUS pins are outputs; low nibble: their levels.
        const std::uint8_t pins[4] = {p0, p1, p2, p3};
        for (int i = 0; i < 4; ++i) {
            if (pins[i] == 0)
                mask = static_cast<UCHAR>(mask | (0x11u << i));
            else if (pins[i] == 1)
                mask = static_cast<UCHAR>(mask | (0x10u << i));
        }
        mode = FT_BITMODE_CBUS_BITBANG;
    }
    return Call(&D2xxTable::SetBitMode, handle_, mask, mode) == FT_OK ? adapter_code::Ok
                                                                        : adapter_code::LineCallFailed;
}

std::uint16_t CFTDI_MRT::Close()
{
    // A status query must succeed before closing. On a closed object it returns StatusFailed, so
    // Close reports that code and makes no library call.
    std::uint32_t waiting = 0;
    if (GetRxCount(waiting) != adapter_code::Ok)
        return adapter_code::StatusFailed;
    // Once handed to FT_Close the handle is gone whatever the outcome; keeping
    // it would let a later call reach a freed device.
    const FT_STATUS status = Call(&D2xxTable::Close, handle_);
    handle_ = nullptr;
    return status == FT_OK ? adapter_code::Ok : adapter_code::CloseFailed;
}
