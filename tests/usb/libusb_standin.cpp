// A stand-in for libusb-1.0 with FT232R chips on its bus, for testing the
// libftdi1 provider through the real libftdi1 without hardware. Built as
// libusb-1.0.so.0, so libftdi1 binds to it in the test programs linked
// against it. Written from libusb's documented interface and the chip's
// USB protocol:
//
// - Device 0403:6001, bcdDevice 0x0600 (FT232R), strings 1 manufacturer,
//   2 product (the D2XX description), 3 serial; one configuration with one
//   interface and the bulk endpoints 0x81 (IN) and 0x02 (OUT), 64 bytes.
// - Vendor requests (type 0x40 out, 0xC0 in): 0 reset (wValue 0) and purge
//   (1 RX, 2 TX); 1 modem control (wValue bit 0 DTR, bit 1 RTS, high byte
//   which of them to change); 2 flow control; 3 baud rate (divisor of
//   3 MHz in wValue and bit 16 in wIndex: bits 0-13 whole part, bits 14-16
//   the eighths in the chip's order); 4 line properties (bits 0-7 data bits,
//   8-10 parity, 11-12 stop bits, 14 break); 5 modem status; 6, 7 event and
//   error characters; 9 and 10 set and get the latency timer; 11 bit mode
//   (wValue low byte the mask, high byte the mode); 12 read pins.
// - Bulk IN: packets of 64 bytes, each starting with the two modem status
//   bytes; data waiting is sent at once in full packets, the rest in a short
//   one when the latency timer runs out, and with nothing to send a
//   status-only packet each latency period. A short packet ends a transfer.
// - Bulk OUT: the bytes go out on the UART.
// (ft232r_chip.cpp: the chip's side of the requests and transfers.)
//
// Behind each chip's UART is a D2XX table (the simulated ZORM42), opened
// by the chip's serial number when a program first claims the chip and kept
// open while the chip is on the bus, as a chip keeps its lines between two
// USB sessions: a USB close tells the chip nothing.
#include "ft232r_chip.h"
#include "usb_standin.h"

#include "clock/clock.h"

#include <libusb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

using namespace d2xx;

struct libusb_context {
    int unused = 0;
};

namespace {

using usb_standin::ChipModel;
constexpr int kPacket = 64;

struct Bus {
    std::shared_ptr<const D2xxTable> uart;
    IClock* clock = nullptr;
    std::map<std::string, std::shared_ptr<ChipModel>> chips;   // by serial
    bool accessDenied = false;
    int openHandles = 0;
};

Bus& TheBus()
{
    static Bus bus;
    return bus;
}

void TakeOff(ChipModel& chip)
{
    Bus& bus = TheBus();
    if (chip.uart != nullptr && bus.uart && bus.uart->Close)
        bus.uart->Close(chip.uart);
    chip.uart = nullptr;
    chip.onBus = false;
}

// The chips the UART side lists now; chips no longer listed leave the bus.
void Refresh()
{
    Bus& bus = TheBus();
    std::vector<std::pair<std::string, std::string>> listed;   // serial, description
    DWORD n = 0;
    if (bus.uart && bus.uart->CreateDeviceInfoList && bus.uart->CreateDeviceInfoList(&n) == FT_OK && n > 0) {
        std::vector<FT_DEVICE_LIST_INFO_NODE> nodes(n);
        if (bus.uart->GetDeviceInfoList(nodes.data(), &n) == FT_OK) {
            for (DWORD i = 0; i < std::min<DWORD>(n, nodes.size()); ++i)
                listed.emplace_back(std::string(nodes[i].SerialNumber, strnlen(nodes[i].SerialNumber, 16)),
                                    std::string(nodes[i].Description, strnlen(nodes[i].Description, 64)));
        }
    }
    for (auto it = bus.chips.begin(); it != bus.chips.end();) {
        const bool still = std::any_of(listed.begin(), listed.end(), [&](const auto& l) { return l.first == it->first; });
        if (still) {
            ++it;
            continue;
        }
        TakeOff(*it->second);
        it = bus.chips.erase(it);
    }
    std::uint8_t address = 2;
    for (const auto& [serial, description] : listed) {
        auto& chip = bus.chips[serial];
        if (!chip) {
            chip = std::make_shared<ChipModel>();
            chip->serial = serial;
            chip->description = description;
        }
        chip->address = address++;
    }
}

} // namespace

struct libusb_device {
    std::shared_ptr<ChipModel> chip;
    int refs = 1;
};

struct libusb_device_handle {
    libusb_device* device = nullptr;
};

namespace {

ChipModel* LiveChip(libusb_device_handle* h)
{
    if (h == nullptr || h->device == nullptr || !h->device->chip->onBus)
        return nullptr;
    return h->device->chip.get();
}

// A request that reaches the UART needs the chip claimed by this handle.
ChipModel* ClaimedChip(libusb_device_handle* h)
{
    ChipModel* c = LiveChip(h);
    return c != nullptr && c->claimedBy == h && c->uart != nullptr ? c : nullptr;
}


} // namespace

// --- Control of the stand-in ---------------------------------------------------

namespace usb_standin {

void Attach(std::shared_ptr<const D2xxTable> uart, IClock& clock)
{
    Detach();
    Bus& bus = TheBus();
    bus.uart = std::move(uart);
    bus.clock = &clock;
}

void Detach()
{
    Bus& bus = TheBus();
    for (auto& [serial, chip] : bus.chips)
        TakeOff(*chip);
    bus.chips.clear();
    bus.uart.reset();
    bus.accessDenied = false;
}

void SetAccessDenied(bool denied)
{
    TheBus().accessDenied = denied;
}

ChipState Chip(const std::string& serial)
{
    const auto it = TheBus().chips.find(serial);
    return it == TheBus().chips.end() ? ChipState{} : it->second->state;
}

int OpenHandles()
{
    return TheBus().openHandles;
}

} // namespace usb_standin

// --- libusb ----------------------------------------------------------------------

extern "C" {

int libusb_init(libusb_context** ctx)
{
    if (ctx != nullptr)
        *ctx = new libusb_context;
    return 0;
}

void libusb_exit(libusb_context* ctx)
{
    delete ctx;
}

ssize_t libusb_get_device_list(libusb_context*, libusb_device*** list)
{
    Refresh();
    Bus& bus = TheBus();
    auto** devices = static_cast<libusb_device**>(std::calloc(bus.chips.size() + 1, sizeof(libusb_device*)));
    if (devices == nullptr)
        return LIBUSB_ERROR_NO_MEM;
    std::size_t i = 0;
    for (auto& [serial, chip] : bus.chips)
        devices[i++] = new libusb_device{chip, 1};
    *list = devices;
    return static_cast<ssize_t>(i);
}

libusb_device* libusb_ref_device(libusb_device* dev)
{
    ++dev->refs;
    return dev;
}

void libusb_unref_device(libusb_device* dev)
{
    if (dev != nullptr && --dev->refs == 0)
        delete dev;
}

void libusb_free_device_list(libusb_device** list, int unref)
{
    if (list == nullptr)
        return;
    if (unref)
        for (libusb_device** d = list; *d != nullptr; ++d)
            libusb_unref_device(*d);
    std::free(list);
}

int libusb_get_device_descriptor(libusb_device*, libusb_device_descriptor* desc)
{
    std::memset(desc, 0, sizeof *desc);
    desc->bLength = LIBUSB_DT_DEVICE_SIZE;
    desc->bDescriptorType = LIBUSB_DT_DEVICE;
    desc->bcdUSB = 0x0200;
    desc->bMaxPacketSize0 = 8;
    desc->idVendor = 0x0403;
    desc->idProduct = 0x6001;
    desc->bcdDevice = 0x0600;
    desc->iManufacturer = 1;
    desc->iProduct = 2;
    desc->iSerialNumber = 3;
    desc->bNumConfigurations = 1;
    return 0;
}

int libusb_get_config_descriptor(libusb_device*, uint8_t index, libusb_config_descriptor** config)
{
    if (index != 0)
        return LIBUSB_ERROR_NOT_FOUND;
    auto* endpoints = static_cast<libusb_endpoint_descriptor*>(std::calloc(2, sizeof(libusb_endpoint_descriptor)));
    auto* alt = static_cast<libusb_interface_descriptor*>(std::calloc(1, sizeof(libusb_interface_descriptor)));
    auto* iface = static_cast<libusb_interface*>(std::calloc(1, sizeof(libusb_interface)));
    auto* c = static_cast<libusb_config_descriptor*>(std::calloc(1, sizeof(libusb_config_descriptor)));
    endpoints[0].bEndpointAddress = 0x81;
    endpoints[0].bmAttributes = LIBUSB_TRANSFER_TYPE_BULK;
    endpoints[0].wMaxPacketSize = kPacket;
    endpoints[1].bEndpointAddress = 0x02;
    endpoints[1].bmAttributes = LIBUSB_TRANSFER_TYPE_BULK;
    endpoints[1].wMaxPacketSize = kPacket;
    alt->bNumEndpoints = 2;
    alt->endpoint = endpoints;
    iface->altsetting = alt;
    iface->num_altsetting = 1;
    c->bConfigurationValue = 1;
    c->bNumInterfaces = 1;
    c->interface = iface;
    *config = c;
    return 0;
}

void libusb_free_config_descriptor(libusb_config_descriptor* config)
{
    if (config == nullptr)
        return;
    std::free(const_cast<libusb_endpoint_descriptor*>(config->interface->altsetting->endpoint));
    std::free(const_cast<libusb_interface_descriptor*>(config->interface->altsetting));
    std::free(const_cast<libusb_interface*>(config->interface));
    std::free(config);
}

uint8_t libusb_get_bus_number(libusb_device*)
{
    return 1;
}

uint8_t libusb_get_device_address(libusb_device* dev)
{
    return dev->chip->address;
}

int libusb_open(libusb_device* dev, libusb_device_handle** handle)
{
    if (!dev->chip->onBus)
        return LIBUSB_ERROR_NO_DEVICE;
    if (TheBus().accessDenied)
        return LIBUSB_ERROR_ACCESS;
    *handle = new libusb_device_handle{libusb_ref_device(dev)};
    ++TheBus().openHandles;
    return 0;
}

void libusb_close(libusb_device_handle* h)
{
    if (h == nullptr)
        return;
    if (h->device->chip->claimedBy == h)
        h->device->chip->claimedBy = nullptr;
    libusb_unref_device(h->device);
    delete h;
    --TheBus().openHandles;
}

int libusb_get_string_descriptor_ascii(libusb_device_handle* h, uint8_t index, unsigned char* data, int length)
{
    ChipModel* c = LiveChip(h);
    if (c == nullptr)
        return LIBUSB_ERROR_NO_DEVICE;
    const std::string text = index == 1 ? "FTDI" : index == 2 ? c->description : index == 3 ? c->serial : "";
    if (index == 0 || index > 3)
        return LIBUSB_ERROR_PIPE;
    if (length <= 0)
        return LIBUSB_ERROR_INVALID_PARAM;
    const int n = std::min<int>(static_cast<int>(text.size()), length - 1);
    std::memcpy(data, text.data(), static_cast<std::size_t>(n));
    data[n] = 0;
    return n;
}

int libusb_get_configuration(libusb_device_handle* h, int* config)
{
    if (LiveChip(h) == nullptr)
        return LIBUSB_ERROR_NO_DEVICE;
    *config = 1;
    return 0;
}

int libusb_set_configuration(libusb_device_handle* h, int config)
{
    if (LiveChip(h) == nullptr)
        return LIBUSB_ERROR_NO_DEVICE;
    return config == 1 ? 0 : LIBUSB_ERROR_NOT_FOUND;
}

// No kernel driver is bound to the chips of this bus.
int libusb_detach_kernel_driver(libusb_device_handle* h, int)
{
    return LiveChip(h) == nullptr ? LIBUSB_ERROR_NO_DEVICE : LIBUSB_ERROR_NOT_FOUND;
}

int libusb_set_auto_detach_kernel_driver(libusb_device_handle*, int)
{
    return 0;
}

int libusb_claim_interface(libusb_device_handle* h, int interface)
{
    ChipModel* c = LiveChip(h);
    if (c == nullptr)
        return LIBUSB_ERROR_NO_DEVICE;
    if (interface != 0)
        return LIBUSB_ERROR_NOT_FOUND;
    if (c->claimedBy != nullptr && c->claimedBy != h)
        return LIBUSB_ERROR_BUSY;   // another program holds it
    if (c->uart == nullptr) {
        FT_HANDLE uart = nullptr;
        if (TheBus().uart->OpenEx(const_cast<char*>(c->serial.c_str()), FT_OPEN_BY_SERIAL_NUMBER, &uart) != FT_OK)
            return LIBUSB_ERROR_BUSY;
        c->uart = uart;
    }
    c->claimedBy = h;
    return 0;
}

int libusb_release_interface(libusb_device_handle* h, int)
{
    ChipModel* c = LiveChip(h);
    if (c == nullptr)
        return LIBUSB_ERROR_NO_DEVICE;
    if (c->claimedBy != h)
        return LIBUSB_ERROR_NOT_FOUND;
    c->claimedBy = nullptr;
    return 0;
}

int libusb_control_transfer(libusb_device_handle* h, uint8_t type, uint8_t request, uint16_t value,
                            uint16_t index, unsigned char* data, uint16_t length, unsigned int)
{
    ChipModel* c = ClaimedChip(h);
    if (c == nullptr)
        return LiveChip(h) == nullptr ? LIBUSB_ERROR_NO_DEVICE : LIBUSB_ERROR_IO;
    constexpr int kVendorOut = 0x40;   // vendor request to the device, host to device
    constexpr int kVendorIn = 0xC0;    // the same, device to host
    if (type == kVendorOut) {
        const int r = usb_standin::ChipControlOut(*c, *TheBus().uart, request, value, index);
        return r < 0 ? r : 0;
    }
    if (type == kVendorIn)
        return usb_standin::ChipControlIn(*c, request, data, length);
    return LIBUSB_ERROR_PIPE;
}

int libusb_bulk_transfer(libusb_device_handle* h, unsigned char endpoint, unsigned char* data, int length,
                         int* transferred, unsigned int)
{
    if (transferred != nullptr)
        *transferred = 0;
    ChipModel* c = ClaimedChip(h);
    if (c == nullptr)
        return LiveChip(h) == nullptr ? LIBUSB_ERROR_NO_DEVICE : LIBUSB_ERROR_IO;
    int dummy = 0;
    if (endpoint == 0x81)
        return usb_standin::ChipBulkIn(*c, *TheBus().uart, *TheBus().clock, data, length,
                                       transferred != nullptr ? transferred : &dummy);
    if (endpoint == 0x02) {
        DWORD written = 0;
        const FT_STATUS s = TheBus().uart->Write(c->uart, data, static_cast<DWORD>(length), &written);
        if (transferred != nullptr)
            *transferred = static_cast<int>(written);
        return usb_standin::UsbError(s);
    }
    return LIBUSB_ERROR_PIPE;
}

// The asynchronous interface is not used by the provider; libftdi1 needs
// the names to load.
libusb_transfer* libusb_alloc_transfer(int iso_packets)
{
    const std::size_t size = sizeof(libusb_transfer) + sizeof(libusb_iso_packet_descriptor) * static_cast<std::size_t>(std::max(iso_packets, 0));
    return static_cast<libusb_transfer*>(std::calloc(1, size));
}

void libusb_free_transfer(libusb_transfer* transfer)
{
    std::free(transfer);
}

int libusb_submit_transfer(libusb_transfer*)
{
    return LIBUSB_ERROR_NOT_SUPPORTED;
}

int libusb_cancel_transfer(libusb_transfer*)
{
    return LIBUSB_ERROR_NOT_FOUND;
}

int libusb_handle_events_timeout(libusb_context*, timeval*)
{
    return 0;
}

int libusb_handle_events_timeout_completed(libusb_context*, timeval*, int*)
{
    return 0;
}

} // extern "C"
