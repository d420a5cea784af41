/*
 * Answers an FT232R's vendor control requests and bulk IN transfers for one ChipModel, with the
 * UART reached through a D2xxTable. OUT requests record the new setting in the model's ChipState
 * and pass it on to the matching UART call. IN requests answer from that state or from fixed
 * status bytes. Bulk IN waits one latency period on the clock, reads what the UART holds, and
 * frames it into 64-byte packets that each start with two status bytes. UART failures become
 * LIBUSB_ERROR_NO_DEVICE through UsbError, and rejected requests mostly become LIBUSB_ERROR_PIPE.
 */
#include "ft232r_chip.h"

#include "clock/clock.h"

#include <libusb.h>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace d2xx;

namespace usb_standin {

namespace {

constexpr std::uint8_t kStatus0 = 0x01;   // modem status byte 1 (the chip's usual idle value)
constexpr std::uint8_t kStatus1 = 0x60;   // line status: transmitter empty
constexpr int kPacket = 64;
constexpr int kPayload = kPacket - 2;

// Joins wValue with bit 0 of wIndex into a 17-bit code. Bits 0-13 give the whole divisor and bits
// 14-16 pick its eighths, and the result is 3 MHz divided by that divisor. For example, value 26
// and index 0 give whole 26, frac 0, divisor8 208, and 24000104/208 = 115385 baud.
std::uint32_t BaudOf(std::uint16_t value, std::uint16_t index)
{
    // Eighths of the divisor in the order of the chip's fraction code.
    static const int eighths[8] = {0, 4, 2, 1, 3, 5, 6, 7};
    const std::uint32_t encoded = value | (static_cast<std::uint32_t>(index & 1) << 16);
    const std::uint32_t whole = encoded & 0x3FFF;
    const int frac = eighths[(encoded >> 14) & 7];
    // Whole parts 0 and 1 with no fraction stand for the chip's two fastest rates, so they skip
    // the division.
    if (whole == 0 && frac == 0)
        return 3'000'000;
    if (whole == 1 && frac == 0)
        return 2'000'000;
    // The divisor is counted in eighths, so the dividend is 3 MHz times 8, and adding half the
    // divisor rounds to the nearest baud.
    const std::uint32_t divisor8 = whole * 8 + static_cast<std::uint32_t>(frac);
    return (24'000'000 + divisor8 / 2) / divisor8;
}

} // namespace

int UsbError(FT_STATUS status)
{
    return status == FT_OK ? LIBUSB_SUCCESS : LIBUSB_ERROR_NO_DEVICE;
}

int ChipControlOut(ChipModel& c, const D2xxTable& u, std::uint8_t request, std::uint16_t value, std::uint16_t index)
{
    switch (request) {
    case 0:   // reset, purge
        if (value == 0) {
            // A reset returns every setting to its default except the latency timer.
            c.state = usb_standin::ChipState{.latencyMs = c.state.latencyMs};
            return UsbError(u.ResetDevice(c.uart));
        }
        if (value == 1) {   // purge RX: drop what waits
            DWORD rx = 0;
            if (const FT_STATUS s = u.GetStatus(c.uart, &rx, nullptr, nullptr); s != FT_OK)
                return UsbError(s);
            // Purging RX reads the waiting bytes into a throwaway buffer; rx 0 skips the read.
            std::vector<std::uint8_t> sink(rx);
            DWORD got = 0;
            return rx == 0 ? 0 : UsbError(u.Read(c.uart, sink.data(), rx, &got));
        }
        // Other wValues, purge TX among them, are accepted with no effect.
        return 0;
    case 1: {   // modem control
        // The high byte selects which lines change. The state is stored before the UART call, so a
        // failed call still leaves the requested level recorded.
        if (value & 0x0100) {
            c.state.dtr = (value & 1) != 0;
            if (const FT_STATUS s = c.state.dtr ? u.SetDtr(c.uart) : u.ClrDtr(c.uart); s != FT_OK)
                return UsbError(s);
        }
        if (value & 0x0200) {
            c.state.rts = (value & 2) != 0;
            if (const FT_STATUS s = c.state.rts ? u.SetRts(c.uart) : u.ClrRts(c.uart); s != FT_OK)
                return UsbError(s);
        }
        return 0;
    }
    case 2:   // flow control
    case 6:   // event character
    case 7:   // error character
        return 0;
    case 3:
        c.state.baud = BaudOf(value, index);
        return u.SetBaudRate(c.uart, c.state.baud) == FT_OK ? 0 : LIBUSB_ERROR_PIPE;
    case 4: {
        const auto bits = static_cast<UCHAR>(value & 0xFF);
        const auto parity = static_cast<UCHAR>((value >> 8) & 7);
        // Bit 14 (break) is not looked at.
        const auto stop = static_cast<UCHAR>((value >> 11) & 3);
        c.state.lineProperties = value;
        const FT_STATUS s = u.SetDataCharacteristics(c.uart, bits, stop, parity);
        // A setting the UART refuses answers as a stall rather than as a lost device.
        return s == FT_OK ? 0 : (s == FT_INVALID_PARAMETER ? LIBUSB_ERROR_PIPE : UsbError(s));
    }
    case 9:
        // A latency of zero stalls; only the low byte is kept.
        if ((value & 0xFF) == 0)
            return LIBUSB_ERROR_PIPE;
        c.state.latencyMs = value & 0xFF;
        return 0;
    case 11:
        c.state.bitMask = static_cast<std::uint8_t>(value & 0xFF);
        c.state.bitMode = static_cast<std::uint8_t>(value >> 8);
        return UsbError(u.SetBitMode(c.uart, c.state.bitMask, c.state.bitMode));
    default:
        return LIBUSB_ERROR_PIPE;
    }
}

int ChipControlIn(ChipModel& c, std::uint8_t request, unsigned char* data, std::uint16_t length)
{
    std::uint8_t reply[2] = {0, 0};
    int size = 0;
    switch (request) {
    case 5:
        // CTS always reads as set, whatever RTS holds.
        reply[0] = kStatus0 | 0x10;   // CTS
        reply[1] = kStatus1;
        size = 2;
        break;
    case 10:
        reply[0] = static_cast<std::uint8_t>(c.state.latencyMs);
        size = 1;
        break;
    case 12:
        // Pins read back as the low four bits of the stored mask.
        reply[0] = static_cast<std::uint8_t>(c.state.bitMask & 0x0F);
        size = 1;
        break;
    case 0x90:   // EEPROM word: a blank EEPROM
        reply[0] = reply[1] = 0xFF;
        size = 2;
        break;
    default:
        return LIBUSB_ERROR_PIPE;
    }
    // The reply is cut to the host's length; with null data only the size is returned.
    size = std::min<int>(size, length);
    if (data != nullptr)
        std::memcpy(data, reply, static_cast<std::size_t>(size));
    return size;
}

int ChipBulkIn(ChipModel& c, const D2xxTable& u, IClock& clock, unsigned char* data, int length, int* transferred)
{
    // The chip holds back what it has until a packet is full or its latency
    // timer runs out; with the short latencies used here, a period passes.
    clock.SleepUs(static_cast<std::int64_t>(c.state.latencyMs) * 1000);
    DWORD rx = 0;
    if (const FT_STATUS s = u.GetStatus(c.uart, &rx, nullptr, nullptr); s != FT_OK)
        return UsbError(s);
    const int packets = length / kPacket;
    // Only whole packets count. A length of 150 holds 2 packets, so at most 124 bytes are read.
    const DWORD room = static_cast<DWORD>(std::max(packets, 0)) * kPayload;
    std::vector<std::uint8_t> bytes(std::min(rx, room));
    DWORD got = 0;
    if (!bytes.empty()) {
        if (const FT_STATUS s = u.Read(c.uart, bytes.data(), static_cast<DWORD>(bytes.size()), &got); s != FT_OK)
            return UsbError(s);
    }
    int out = 0;
    std::size_t taken = 0;
    // With 124 bytes and length 150, this sends two full packets (128 bytes out) and then a
    // status-only packet (130), which ends the transfer. With no data, a lone 2-byte status packet
    // goes out; a length under 2 sends nothing.
    for (;;) {
        if (out + 2 > length)
            break;
        const std::size_t chunk = std::min<std::size_t>(kPayload, got - taken);
        data[out++] = kStatus0;
        data[out++] = kStatus1;
        std::memcpy(data + out, bytes.data() + taken, chunk);
        out += static_cast<int>(chunk);
        taken += chunk;
        if (chunk < static_cast<std::size_t>(kPayload))
            break;   // a short packet ends the transfer
    }
    *transferred = out;
    return 0;
}

} // namespace usb_standin
