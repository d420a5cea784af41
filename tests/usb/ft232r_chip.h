#pragma once
// One FT232R of the stand-in USB bus, as the host sees it through its
// vendor control requests and bulk endpoints (the protocol is described in
// libusb_standin.cpp); its UART is a D2XX table, the simulated sensor.
#include "usb_standin.h"

#include <cstdint>
#include <string>

class IClock;

namespace usb_standin {

struct ChipModel {
    std::string description;
    std::string serial;
    std::uint8_t address = 0;
    bool onBus = true;
    d2xx::FT_HANDLE uart = nullptr;       // opened at the first claim
    const void* claimedBy = nullptr;      // the libusb handle that claimed it
    ChipState state;
};

// The libusb result for a UART call: a failed one means the chip is gone.
int UsbError(d2xx::FT_STATUS status);

// The vendor requests: 0 or a negative libusb error (out), the number of
// bytes answered (in).
int ChipControlOut(ChipModel& c, const d2xx::D2xxTable& uart, std::uint8_t request, std::uint16_t value,
                   std::uint16_t index);
int ChipControlIn(ChipModel& c, std::uint8_t request, unsigned char* data, std::uint16_t length);

// One bulk IN transfer of up to `length` bytes: packets with their status
// bytes, ended by a short one; a latency period passes on `clock` first.
int ChipBulkIn(ChipModel& c, const d2xx::D2xxTable& uart, IClock& clock, unsigned char* data, int length,
               int* transferred);

} // namespace usb_standin
