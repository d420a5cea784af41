// The D2XX-style table over libftdi1, for machines without the vendor
// library. It keeps the D2XX meaning of every call the adapter class relies
// on: the device list with product descriptions, open by description, a
// receive queue whose fill level can be asked for, and a read that waits up
// to the read time-out for the rest of the asked bytes.
//
// Its waits go through the injected clock: the real one in the program, the
// tests' virtual one against a stand-in USB layer.
#include "provider.h"

#include "clock/clock.h"

#include <ftdi.h>
#include <libusb.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <deque>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace d2xx;

constexpr std::uint16_t kFtdiVendor = 0x0403;
constexpr unsigned char kLatencyMs = 1;
// A line that never stops delivering must not keep one status query busy
// forever; what is left stays in the chip for the next query.
constexpr int kMaxReadsPerPump = 64;
// Until the caller sets its time-outs a read takes only what has arrived;
// an endless wait would freeze the window.
constexpr ULONG kDefaultReadTimeoutMs = 0;

struct ListedDevice {
    std::string description;
    std::string serial;
    std::uint16_t product = 0;
    std::uint8_t bus = 0;
    std::uint8_t address = 0;
};

// One open adapter; its address is the handle the adapter class holds.
struct OpenDevice {
    ftdi_context* ctx = nullptr;
    std::uint8_t bus = 0;
    std::uint8_t address = 0;
    std::deque<std::uint8_t> received;  // bytes the chip delivered, not yet read
    ULONG readTimeoutMs = kDefaultReadTimeoutMs;
    unsigned char cbusMask = 0;         // last bit-mode mask, to restore it
};

int ClampToInt(ULONG value)
{
    return value > static_cast<ULONG>(INT_MAX) ? INT_MAX : static_cast<int>(value);
}

// libftdi reports failures as negative numbers.
FT_STATUS Status(int ftdiResult)
{
    return ftdiResult < 0 ? FT_IO_ERROR : FT_OK;
}

// Lists the FTDI chips on the bus with their product descriptions and
// serial numbers. A chip whose strings cannot be read (no access rights)
// is listed with empty strings, as the vendor library does for a device it
// cannot query.
std::vector<ListedDevice> Enumerate()
{
    std::vector<ListedDevice> found;
    ftdi_context* ctx = ftdi_new();
    if (ctx == nullptr)
        return found;
    ftdi_device_list* list = nullptr;
    // Vendor and product 0 scan the usual FTDI product IDs of vendor 0x0403.
    if (ftdi_usb_find_all(ctx, &list, 0, 0) > 0) {
        for (ftdi_device_list* item = list; item != nullptr; item = item->next) {
            ListedDevice d;
            char description[64] = {};
            char serial[16] = {};
            if (ftdi_usb_get_strings2(ctx, item->dev, nullptr, 0, description, sizeof(description), serial,
                                      sizeof(serial))
                == 0) {
                d.description.assign(description, strnlen(description, sizeof(description)));
                d.serial.assign(serial, strnlen(serial, sizeof(serial)));
            }
            libusb_device_descriptor desc{};
            if (libusb_get_device_descriptor(item->dev, &desc) == 0)
                d.product = desc.idProduct;
            d.bus = libusb_get_bus_number(item->dev);
            d.address = libusb_get_device_address(item->dev);
            found.push_back(std::move(d));
        }
    }
    ftdi_list_free(&list);
    ftdi_free(ctx);
    return found;
}

class LibftdiProvider {
public:
    explicit LibftdiProvider(IClock& clock) : clock_(clock) {}
    ~LibftdiProvider()
    {
        for (OpenDevice* d : open_)
            Release(d);
    }

    FT_STATUS CreateDeviceInfoList(DWORD* numDevs)
    {
        if (numDevs == nullptr)
            return FT_INVALID_PARAMETER;
        listed_ = Enumerate();
        *numDevs = static_cast<DWORD>(listed_.size());
        return FT_OK;
    }

    FT_STATUS GetDeviceInfoList(FT_DEVICE_LIST_INFO_NODE* dest, DWORD* numDevs)
    {
        if (dest == nullptr || numDevs == nullptr)
            return FT_INVALID_PARAMETER;
        for (std::size_t i = 0; i < listed_.size(); ++i) {
            const ListedDevice& l = listed_[i];
            FT_DEVICE_LIST_INFO_NODE& node = dest[i];
            std::memset(&node, 0, sizeof(node));
            node.Flags = IsOpenByUs(l.bus, l.address) ? 1u : 0u;
            node.ID = (static_cast<ULONG>(kFtdiVendor) << 16) | l.product;
            node.LocId = (static_cast<DWORD>(l.bus) << 8) | l.address;
            std::memcpy(node.SerialNumber, l.serial.data(), std::min(l.serial.size(), sizeof(node.SerialNumber) - 1));
            std::memcpy(node.Description, l.description.data(),
                        std::min(l.description.size(), sizeof(node.Description) - 1));
        }
        *numDevs = static_cast<DWORD>(listed_.size());
        return FT_OK;
    }

    FT_STATUS OpenEx(void* arg, DWORD flags, FT_HANDLE* handle)
    {
        if (arg == nullptr || handle == nullptr
            || (flags != FT_OPEN_BY_DESCRIPTION && flags != FT_OPEN_BY_SERIAL_NUMBER))
            return FT_INVALID_PARAMETER;
        *handle = nullptr;
        const std::string wanted(static_cast<const char*>(arg));

        ftdi_context* ctx = ftdi_new();
        if (ctx == nullptr)
            return FT_INSUFFICIENT_RESOURCES;
        // Claim the chip from the kernel's serial driver for the session and
        // give it back on close, so the adapter still works as a serial port
        // for other tools afterwards.
        ctx->module_detach_mode = AUTO_DETACH_REATACH_SIO_MODULE;

        FT_STATUS status = FT_DEVICE_NOT_FOUND;
        OpenDevice* opened = nullptr;
        ftdi_device_list* list = nullptr;
        if (ftdi_usb_find_all(ctx, &list, 0, 0) > 0) {
            for (ftdi_device_list* item = list; item != nullptr; item = item->next) {
                const std::uint8_t bus = libusb_get_bus_number(item->dev);
                const std::uint8_t address = libusb_get_device_address(item->dev);
                if (IsOpenByUs(bus, address))
                    continue;
                char description[64] = {};
                char serial[16] = {};
                if (ftdi_usb_get_strings2(ctx, item->dev, nullptr, 0, description, sizeof(description), serial,
                                          sizeof(serial))
                    != 0)
                    continue;
                const char* field = flags == FT_OPEN_BY_DESCRIPTION ? description : serial;
                const std::size_t size = flags == FT_OPEN_BY_DESCRIPTION ? sizeof(description) : sizeof(serial);
                if (std::string(field, strnlen(field, size)) != wanted)
                    continue;
                if (ftdi_usb_open_dev(ctx, item->dev) != 0) {
                    status = FT_DEVICE_NOT_OPENED;
                    continue;
                }
                ftdi_set_latency_timer(ctx, kLatencyMs);
                opened = new OpenDevice;
                opened->ctx = ctx;
                opened->bus = bus;
                opened->address = address;
                status = FT_OK;
                break;
            }
        }
        ftdi_list_free(&list);
        if (opened == nullptr) {
            ftdi_free(ctx);
            return status;
        }
        open_.insert(opened);
        *handle = opened;
        return FT_OK;
    }

    FT_STATUS ResetDevice(FT_HANDLE h)
    {
        OpenDevice* d = Find(h);
        if (d == nullptr)
            return FT_INVALID_HANDLE;
        d->received.clear();
        if (ftdi_usb_reset(d->ctx) < 0)
            return FT_IO_ERROR;
        // A reset leaves DTR and RTS inactive, as the vendor library does, so
        // a session never inherits the line states of an earlier one.
        return Status(ftdi_setdtr_rts(d->ctx, 0, 0));
    }

    FT_STATUS SetBaudRate(FT_HANDLE h, ULONG baud)
    {
        OpenDevice* d = Find(h);
        if (d == nullptr)
            return FT_INVALID_HANDLE;
        // libftdi scales the rate for the bit-bang clock whenever any bit
        // mode is on, CBUS bit-bang included, which would put the serial
        // line at a quarter of the wanted speed. Set it outside bit-bang mode.
        const bool bitbang = d->ctx->bitbang_enabled != 0;
        const unsigned char mode = d->ctx->bitbang_mode;
        if (bitbang && ftdi_disable_bitbang(d->ctx) < 0)
            return FT_IO_ERROR;
        const int result = ftdi_set_baudrate(d->ctx, ClampToInt(baud));
        if (bitbang && ftdi_set_bitmode(d->ctx, d->cbusMask, mode) < 0)
            return FT_IO_ERROR;
        return result < 0 ? FT_INVALID_BAUD_RATE : FT_OK;
    }

    FT_STATUS SetDataCharacteristics(FT_HANDLE h, UCHAR wordLength, UCHAR stopBits, UCHAR parity)
    {
        OpenDevice* d = Find(h);
        if (d == nullptr)
            return FT_INVALID_HANDLE;
        if ((wordLength != 7 && wordLength != 8) || stopBits > 2 || parity > 4)
            return FT_INVALID_PARAMETER;
        // The D2XX values for stop bits (0, 1, 2 = 1, 1.5, 2) and parity
        // (none, odd, even, mark, space) are libftdi's enumerators.
        return Status(ftdi_set_line_property(d->ctx, static_cast<ftdi_bits_type>(wordLength),
                                             static_cast<ftdi_stopbits_type>(stopBits),
                                             static_cast<ftdi_parity_type>(parity)));
    }

    FT_STATUS SetTimeouts(FT_HANDLE h, ULONG readMs, ULONG writeMs)
    {
        OpenDevice* d = Find(h);
        if (d == nullptr)
            return FT_INVALID_HANDLE;
        d->readTimeoutMs = readMs;
        d->ctx->usb_read_timeout = ClampToInt(readMs);
        d->ctx->usb_write_timeout = ClampToInt(writeMs);
        return FT_OK;
    }

    FT_STATUS GetStatus(FT_HANDLE h, DWORD* rx, DWORD* tx, DWORD* events)
    {
        OpenDevice* d = Find(h);
        if (d == nullptr)
            return FT_INVALID_HANDLE;
        const FT_STATUS status = Pump(*d);
        if (rx != nullptr)
            *rx = static_cast<DWORD>(std::min<std::size_t>(d->received.size(), UINT32_MAX));
        if (tx != nullptr)
            *tx = 0;
        if (events != nullptr)
            *events = 0;
        return status;
    }

    FT_STATUS Read(FT_HANDLE h, void* buffer, DWORD toRead, DWORD* bytesRead)
    {
        if (bytesRead != nullptr)
            *bytesRead = 0;
        OpenDevice* d = Find(h);
        if (d == nullptr)
            return FT_INVALID_HANDLE;
        if ((buffer == nullptr && toRead > 0) || bytesRead == nullptr)
            return FT_INVALID_PARAMETER;

        auto* out = static_cast<std::uint8_t*>(buffer);
        DWORD got = 0;
        const std::int64_t deadline = clock_.NowUs() + 1000LL * d->readTimeoutMs;
        FT_STATUS status = FT_OK;
        bool asked = false;
        for (;;) {
            while (got < toRead && !d->received.empty()) {
                out[got++] = d->received.front();
                d->received.pop_front();
            }
            // The chip is asked at least once, even with a zero time-out.
            if (got >= toRead || (asked && clock_.NowUs() >= deadline))
                break;
            const std::size_t before = d->received.size();
            status = Pump(*d);
            asked = true;
            if (status != FT_OK)
                break;
            if (d->received.size() == before)
                clock_.SleepMs(1);
        }
        *bytesRead = got;
        return status;
    }

    FT_STATUS Write(FT_HANDLE h, const void* buffer, DWORD toWrite, DWORD* bytesWritten)
    {
        if (bytesWritten != nullptr)
            *bytesWritten = 0;
        OpenDevice* d = Find(h);
        if (d == nullptr)
            return FT_INVALID_HANDLE;
        if ((buffer == nullptr && toWrite > 0) || bytesWritten == nullptr)
            return FT_INVALID_PARAMETER;
        if (toWrite == 0)
            return FT_OK;
        const int written =
            ftdi_write_data(d->ctx, static_cast<const unsigned char*>(buffer), ClampToInt(toWrite));
        if (written < 0)
            return FT_IO_ERROR;
        *bytesWritten = static_cast<DWORD>(written);
        return FT_OK;
    }

    FT_STATUS SetDtr(FT_HANDLE h) { return SetLine(h, true, 1); }
    FT_STATUS ClrDtr(FT_HANDLE h) { return SetLine(h, true, 0); }
    FT_STATUS SetRts(FT_HANDLE h) { return SetLine(h, false, 1); }
    FT_STATUS ClrRts(FT_HANDLE h) { return SetLine(h, false, 0); }

    FT_STATUS SetLine(FT_HANDLE h, bool dtr, int state)
    {
        OpenDevice* d = Find(h);
        if (d == nullptr)
            return FT_INVALID_HANDLE;
        return Status(dtr ? ftdi_setdtr(d->ctx, state) : ftdi_setrts(d->ctx, state));
    }

    FT_STATUS SetBitMode(FT_HANDLE h, UCHAR mask, UCHAR mode)
    {
        OpenDevice* d = Find(h);
        if (d == nullptr)
            return FT_INVALID_HANDLE;
        // D2XX and libftdi share the mode values: 0 leaves bit-bang mode,
        // 0x20 (BITMODE_CBUS) is CBUS bit-bang.
        if (ftdi_set_bitmode(d->ctx, mask, mode) < 0)
            return FT_IO_ERROR;
        d->cbusMask = mask;
        return FT_OK;
    }

    FT_STATUS Close(FT_HANDLE h)
    {
        OpenDevice* d = Find(h);
        if (d == nullptr)
            return FT_INVALID_HANDLE;
        open_.erase(d);
        return Release(d);
    }

private:
    // Only handles this provider gave out and has not closed are served; a
    // stale or foreign handle is refused instead of being dereferenced.
    OpenDevice* Find(FT_HANDLE h) const
    {
        auto it = open_.find(static_cast<OpenDevice*>(h));
        return it == open_.end() ? nullptr : *it;
    }

    bool IsOpenByUs(std::uint8_t bus, std::uint8_t address) const
    {
        return std::any_of(open_.begin(), open_.end(),
                           [&](const OpenDevice* d) { return d->bus == bus && d->address == address; });
    }

    // Every way a device is given up comes here: Close, the end of the
    // program while connected, a session ended after an unplug. Closing the
    // USB handle alone sends nothing to the chip, which would keep DTR and
    // RTS up (the sensor stays powered) and stay in CBUS bit-bang, so the
    // lines are dropped first; on a device that is gone these fail, which is
    // of no concern then.
    static FT_STATUS Release(OpenDevice* d)
    {
        ftdi_setdtr_rts(d->ctx, 0, 0);
        ftdi_set_bitmode(d->ctx, 0, BITMODE_RESET);
        const int result = ftdi_usb_close(d->ctx);
        ftdi_free(d->ctx);
        delete d;
        return Status(result);
    }

    // Moves what the chip has delivered into the device's queue. Each
    // ftdi_read_data call returns after one latency period when the chip
    // has nothing more.
    static FT_STATUS Pump(OpenDevice& d)
    {
        unsigned char chunk[512];
        for (int i = 0; i < kMaxReadsPerPump; ++i) {
            const int n = ftdi_read_data(d.ctx, chunk, sizeof(chunk));
            if (n < 0)
                return FT_IO_ERROR;
            if (n == 0)
                break;
            d.received.insert(d.received.end(), chunk, chunk + n);
        }
        return FT_OK;
    }

    IClock& clock_;
    std::vector<ListedDevice> listed_;
    std::set<OpenDevice*> open_;
};

} // namespace

std::shared_ptr<D2xxTable> MakeLibftdiD2xx(IClock& clock)
{
    return BindD2xxTable(std::make_shared<LibftdiProvider>(clock), "libftdi1");
}
