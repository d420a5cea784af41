#pragma once
// The table of D2XX-style functions the adapter class calls. Three providers
// fill it: the vendor library loaded at run time, an implementation over
// libftdi1, and the simulated ZORM42. Entries are std::function so a provider
// can bind its own state, and a test can replace a single entry to inject a
// fault. Each entry follows the D2XX call of the same name: it returns FT_OK
// on success and anything else on failure.
#include "d2xx_types.h"

#include <functional>
#include <memory>
#include <string>

namespace d2xx {

struct D2xxTable {
    std::function<FT_STATUS(DWORD* numDevs)> CreateDeviceInfoList;
    std::function<FT_STATUS(FT_DEVICE_LIST_INFO_NODE* dest, DWORD* numDevs)> GetDeviceInfoList;
    std::function<FT_STATUS(void* arg, DWORD flags, FT_HANDLE* handle)> OpenEx;
    std::function<FT_STATUS(FT_HANDLE)> ResetDevice;
    std::function<FT_STATUS(FT_HANDLE, ULONG baud)> SetBaudRate;
    std::function<FT_STATUS(FT_HANDLE, UCHAR wordLength, UCHAR stopBits, UCHAR parity)> SetDataCharacteristics;
    std::function<FT_STATUS(FT_HANDLE, ULONG readTimeoutMs, ULONG writeTimeoutMs)> SetTimeouts;
    std::function<FT_STATUS(FT_HANDLE, DWORD* rxBytes, DWORD* txBytes, DWORD* eventStatus)> GetStatus;
    std::function<FT_STATUS(FT_HANDLE, void* buffer, DWORD toRead, DWORD* bytesRead)> Read;
    std::function<FT_STATUS(FT_HANDLE, const void* buffer, DWORD toWrite, DWORD* bytesWritten)> Write;
    std::function<FT_STATUS(FT_HANDLE)> SetDtr;
    std::function<FT_STATUS(FT_HANDLE)> ClrDtr;
    std::function<FT_STATUS(FT_HANDLE)> SetRts;
    std::function<FT_STATUS(FT_HANDLE)> ClrRts;
    std::function<FT_STATUS(FT_HANDLE, UCHAR mask, UCHAR mode)> SetBitMode;
    std::function<FT_STATUS(FT_HANDLE)> Close;

    // Which provider serves, for the status bar and the logs
    // ("D2XX library", "libftdi1", "simulated ZORM42").
    std::string providerName;
};

// Fills a table from an object that offers the D2XX calls as members of the
// same names. Every entry holds the object, so it lives as long as any copy
// of the table or of one of its entries.
template <typename Impl>
std::shared_ptr<D2xxTable> BindD2xxTable(std::shared_ptr<Impl> impl, std::string providerName)
{
    auto t = std::make_shared<D2xxTable>();
    auto& p = impl;
    t->CreateDeviceInfoList = [p](DWORD* n) { return p->CreateDeviceInfoList(n); };
    t->GetDeviceInfoList = [p](FT_DEVICE_LIST_INFO_NODE* d, DWORD* n) { return p->GetDeviceInfoList(d, n); };
    t->OpenEx = [p](void* arg, DWORD flags, FT_HANDLE* h) { return p->OpenEx(arg, flags, h); };
    t->ResetDevice = [p](FT_HANDLE h) { return p->ResetDevice(h); };
    t->SetBaudRate = [p](FT_HANDLE h, ULONG baud) { return p->SetBaudRate(h, baud); };
    t->SetDataCharacteristics = [p](FT_HANDLE h, UCHAR bits, UCHAR stop, UCHAR parity) {
        return p->SetDataCharacteristics(h, bits, stop, parity);
    };
    t->SetTimeouts = [p](FT_HANDLE h, ULONG r, ULONG w) { return p->SetTimeouts(h, r, w); };
    t->GetStatus = [p](FT_HANDLE h, DWORD* rx, DWORD* tx, DWORD* ev) { return p->GetStatus(h, rx, tx, ev); };
    t->Read = [p](FT_HANDLE h, void* buf, DWORD n, DWORD* got) { return p->Read(h, buf, n, got); };
    t->Write = [p](FT_HANDLE h, const void* buf, DWORD n, DWORD* put) { return p->Write(h, buf, n, put); };
    t->SetDtr = [p](FT_HANDLE h) { return p->SetDtr(h); };
    t->ClrDtr = [p](FT_HANDLE h) { return p->ClrDtr(h); };
    t->SetRts = [p](FT_HANDLE h) { return p->SetRts(h); };
    t->ClrRts = [p](FT_HANDLE h) { return p->ClrRts(h); };
    t->SetBitMode = [p](FT_HANDLE h, UCHAR mask, UCHAR mode) { return p->SetBitMode(h, mask, mode); };
    t->Close = [p](FT_HANDLE h) { return p->Close(h); };
    t->providerName = std::move(providerName);
    return t;
}

// Every library call goes through here: a provider that left an entry empty
// (or no table at all) or that throws is treated like a library call that
// failed, so nothing escapes to the layers above.
template <typename Entry, typename... Args>
FT_STATUS CallEntry(const D2xxTable* table, const Entry D2xxTable::*entry, Args... args) noexcept
{
    if (table == nullptr)
        return FT_OTHER_ERROR;
    const Entry& fn = table->*entry;
    if (!fn)
        return FT_OTHER_ERROR;
    try {
        return fn(args...);
    } catch (...) {
        return FT_OTHER_ERROR;
    }
}

} // namespace d2xx
