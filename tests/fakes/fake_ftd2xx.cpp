// A stand-in for the vendor D2XX library, built as a shared library so the
// run-time loader path is exercised exactly as with the real one. It lists
// two chips, an unrelated USB-serial cable first and the setup adapter
// "Setup_Interface" second; the adapter's line echoes every written byte.
// A test may hand it a D2XX table to serve instead (fake_ftd2xx_serve), for
// example the simulated sensor, so the provider table's cases run through
// the run-time loader too.
#include "adapter/d2xx_table.h"

#include <cstring>
#include <deque>

using namespace d2xx;

namespace {

// One listed chip: a fixed description and serial, whether a handle is open on it, and the written
// bytes not yet read back, which the line echoes.
struct FakeDevice {
    const char* description;
    const char* serial;
    // FT_OpenEx sets it and FT_Close clears it. While it is set, a second open of the same
    // description is refused, and Open() accepts handles only while it is set.
    bool open = false;
    // Written bytes queue here in order, and FT_Read takes them from the front. FT_OpenEx,
    // FT_ResetDevice and FT_Close each empty it.
    std::deque<unsigned char> rx;
};

// The list order is fixed: index 0 is the unrelated cable and index 1 the setup adapter, so
// GetDeviceInfoList gives them LocId 0x100 and 0x101.
FakeDevice g_devices[] = {
    {"FT232R USB UART", "A50285BI", false, {}},
    {"Setup_Interface", "ZS000042", false, {}},
};
constexpr DWORD kDeviceCount = sizeof(g_devices) / sizeof(g_devices[0]);

// While this is set, every exported call goes to this table and the built-in devices are left
// alone. It is not owned here, so whoever serves it must keep it alive until they serve null
// again.
const D2xxTable* g_served = nullptr;

// A handle is the address of its device entry. It maps back only when it points into g_devices and
// that entry is open, so a closed or foreign handle gives null and the callers answer
// FT_INVALID_HANDLE.
FakeDevice* Open(FT_HANDLE h)
{
    for (auto& d : g_devices)
        if (h == &d && d.open)
            return &d;
    return nullptr;
}

} // namespace

extern "C" {

// `table` is a const d2xx::D2xxTable*, or null for the built-in devices.
void fake_ftd2xx_serve(const void* table)
{
    g_served = static_cast<const D2xxTable*>(table);
}

FT_STATUS FT_CreateDeviceInfoList(DWORD* numDevs)
{
    // In every function the served table is checked first, before any argument check, so a served
    // table sees even null pointers and answers them itself.
    if (g_served)
        return g_served->CreateDeviceInfoList(numDevs);
    if (numDevs == nullptr)
        return FT_INVALID_PARAMETER;
    *numDevs = kDeviceCount;
    return FT_OK;
}

FT_STATUS FT_GetDeviceInfoList(FT_DEVICE_LIST_INFO_NODE* dest, DWORD* numDevs)
{
    if (g_served)
        return g_served->GetDeviceInfoList(dest, numDevs);
    if (dest == nullptr || numDevs == nullptr)
        return FT_INVALID_PARAMETER;
    // Fills one node for each built-in device, kDeviceCount in all; Flags is 1 for a device that
    // is open.
    for (DWORD i = 0; i < kDeviceCount; ++i) {
        std::memset(&dest[i], 0, sizeof(dest[i]));
        dest[i].Flags = g_devices[i].open ? 1 : 0;
        dest[i].ID = 0x04036001;
        dest[i].LocId = 0x100 + i;
        // The memset above plus a copy of at most size minus one bytes keeps the last byte zero,
        // so an over-long string still ends terminated.
        std::strncpy(dest[i].SerialNumber, g_devices[i].serial, sizeof(dest[i].SerialNumber) - 1);
        std::strncpy(dest[i].Description, g_devices[i].description, sizeof(dest[i].Description) - 1);
    }
    *numDevs = kDeviceCount;
    return FT_OK;
}

FT_STATUS FT_OpenEx(void* arg, DWORD flags, FT_HANDLE* handle)
{
    if (g_served)
        return g_served->OpenEx(arg, flags, handle);
    // Only opening by description is handled; any other flag is an invalid parameter here.
    if (arg == nullptr || handle == nullptr || flags != FT_OPEN_BY_DESCRIPTION)
        return FT_INVALID_PARAMETER;
    for (auto& d : g_devices) {
        // The match is an exact byte comparison, so "setup_interface" does not open
        // "Setup_Interface".
        if (std::strcmp(d.description, static_cast<const char*>(arg)) != 0)
            continue;
        // An open device gives FT_DEVICE_NOT_OPENED instead of a second handle.
        if (d.open)
            return FT_DEVICE_NOT_OPENED;
        d.open = true;
        // A fresh open starts without echo left over from an earlier session.
        d.rx.clear();
        *handle = &d;
        return FT_OK;
    }
    return FT_DEVICE_NOT_FOUND;
}

FT_STATUS FT_ResetDevice(FT_HANDLE h)
{
    if (g_served)
        return g_served->ResetDevice(h);
    FakeDevice* d = Open(h);
    if (d == nullptr)
        return FT_INVALID_HANDLE;
    d->rx.clear();
    return FT_OK;
}

FT_STATUS FT_SetBaudRate(FT_HANDLE h, ULONG baud)
{
    if (g_served)
        return g_served->SetBaudRate(h, baud);
    // Line settings are accepted on an open handle and change nothing, because the echo has no
    // timing.
    return Open(h) ? FT_OK : FT_INVALID_HANDLE;
}

FT_STATUS FT_SetDataCharacteristics(FT_HANDLE h, UCHAR bits, UCHAR stop, UCHAR parity)
{
    if (g_served)
        return g_served->SetDataCharacteristics(h, bits, stop, parity);
    return Open(h) ? FT_OK : FT_INVALID_HANDLE;
}

FT_STATUS FT_SetTimeouts(FT_HANDLE h, ULONG readMs, ULONG writeMs)
{
    if (g_served)
        return g_served->SetTimeouts(h, readMs, writeMs);
    return Open(h) ? FT_OK : FT_INVALID_HANDLE;
}

FT_STATUS FT_GetStatus(FT_HANDLE h, DWORD* rx, DWORD* tx, DWORD* events)
{
    if (g_served)
        return g_served->GetStatus(h, rx, tx, events);
    FakeDevice* d = Open(h);
    // A null output pointer is reported as an invalid handle as well.
    if (d == nullptr || rx == nullptr || tx == nullptr || events == nullptr)
        return FT_INVALID_HANDLE;
    *rx = static_cast<DWORD>(d->rx.size());
    *tx = 0;
    *events = 0;
    return FT_OK;
}

// Never waits: whatever has not arrived by now never will on this line.
FT_STATUS FT_Read(FT_HANDLE h, void* buffer, DWORD toRead, DWORD* bytesRead)
{
    if (g_served)
        return g_served->Read(h, buffer, toRead, bytesRead);
    FakeDevice* d = Open(h);
    if (d == nullptr || bytesRead == nullptr)
        return FT_INVALID_HANDLE;
    DWORD n = 0;
    // Copies at most toRead bytes and stops early when the queue runs dry, still with FT_OK.
    // Example: 4 bytes queued and toRead 10 gives bytesRead 4 and an empty queue.
    for (; n < toRead && !d->rx.empty(); ++n) {
        static_cast<unsigned char*>(buffer)[n] = d->rx.front();
        d->rx.pop_front();
    }
    *bytesRead = n;
    return FT_OK;
}

FT_STATUS FT_Write(FT_HANDLE h, void* buffer, DWORD toWrite, DWORD* bytesWritten)
{
    if (g_served)
        return g_served->Write(h, buffer, toWrite, bytesWritten);
    FakeDevice* d = Open(h);
    if (d == nullptr || bytesWritten == nullptr)
        return FT_INVALID_HANDLE;
    const auto* b = static_cast<const unsigned char*>(buffer);
    // The whole buffer is echoed at once: it is appended to the receive queue and reported written
    // in full.
    d->rx.insert(d->rx.end(), b, b + toWrite);
    *bytesWritten = toWrite;
    return FT_OK;
}

FT_STATUS FT_SetDtr(FT_HANDLE h) { return g_served ? g_served->SetDtr(h) : Open(h) ? FT_OK : FT_INVALID_HANDLE; }
FT_STATUS FT_ClrDtr(FT_HANDLE h) { return g_served ? g_served->ClrDtr(h) : Open(h) ? FT_OK : FT_INVALID_HANDLE; }
FT_STATUS FT_SetRts(FT_HANDLE h) { return g_served ? g_served->SetRts(h) : Open(h) ? FT_OK : FT_INVALID_HANDLE; }
FT_STATUS FT_ClrRts(FT_HANDLE h) { return g_served ? g_served->ClrRts(h) : Open(h) ? FT_OK : FT_INVALID_HANDLE; }

FT_STATUS FT_SetBitMode(FT_HANDLE h, UCHAR mask, UCHAR mode)
{
    if (g_served)
        return g_served->SetBitMode(h, mask, mode);
    return Open(h) ? FT_OK : FT_INVALID_HANDLE;
}

FT_STATUS FT_Close(FT_HANDLE h)
{
    if (g_served)
        return g_served->Close(h);
    FakeDevice* d = Open(h);
    if (d == nullptr)
        return FT_INVALID_HANDLE;
    // Frees the description for the next FT_OpenEx and drops unread echo; after this, Open()
    // rejects the handle.
    d->open = false;
    d->rx.clear();
    return FT_OK;
}

} // extern "C"
