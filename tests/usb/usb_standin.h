#pragma once
// Control of the stand-in libusb-1.0.so.0 the USB tests are linked against.
// Its bus carries one FT232R per device that `uart` lists (the FTDI serial
// number of each is its USB serial string, the description its product
// string); behind each chip's UART is whatever `uart` serves, in the tests
// the simulated ZORM42. libftdi1, loaded by the program's libftdi1 provider,
// talks to the chips through it exactly as to real ones: vendor control
// requests, 64-byte bulk IN packets with their two modem status bytes, a
// status-only packet per latency period.
#include "adapter/d2xx_table.h"

#include <cstdint>
#include <memory>
#include <string>

class IClock;

namespace usb_standin {

// Puts the chips of `uart` on the bus; every wait of a chip (its latency
// timer) goes through `clock`. Chips of an earlier call are taken off.
void Attach(std::shared_ptr<const d2xx::D2xxTable> uart, IClock& clock);
void Detach();

// No udev rule: opening a device fails with LIBUSB_ERROR_ACCESS.
void SetAccessDenied(bool denied);

// What the chip was last told through control requests (a USB close tells
// it nothing, so this stays until someone changes it).
struct ChipState {
    bool dtr = false;
    bool rts = false;
    std::uint8_t bitMask = 0;
    std::uint8_t bitMode = 0;
    int latencyMs = 16;
    std::uint32_t baud = 9600;
    std::uint16_t lineProperties = 0x0008;  // SIO_SET_DATA's value: 8N1
};
ChipState Chip(const std::string& serial);

// libusb device handles open now (every one a program opened and not closed).
int OpenHandles();

} // namespace usb_standin
