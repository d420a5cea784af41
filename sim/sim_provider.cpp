#include "sim_provider.h"

namespace sim {

using namespace d2xx;

std::shared_ptr<D2xxTable> MakeSimulatedTable(std::shared_ptr<SimZorm42> device)
{
    auto table = std::make_shared<D2xxTable>();
    // Every entry holds the device, so the device lives as long as any copy
    // of the table (or of one of its entries) does.
    auto d = std::move(device);
    table->CreateDeviceInfoList = [d](DWORD* n) { return d->CreateDeviceInfoList(n); };
    table->GetDeviceInfoList = [d](FT_DEVICE_LIST_INFO_NODE* dest, DWORD* n) {
        return d->GetDeviceInfoList(dest, n);
    };
    table->OpenEx = [d](void* arg, DWORD flags, FT_HANDLE* h) { return d->OpenEx(arg, flags, h); };
    table->ResetDevice = [d](FT_HANDLE h) { return d->ResetDevice(h); };
    table->SetBaudRate = [d](FT_HANDLE h, ULONG baud) { return d->SetBaudRate(h, baud); };
    table->SetDataCharacteristics = [d](FT_HANDLE h, UCHAR w, UCHAR s, UCHAR p) {
        return d->SetDataCharacteristics(h, w, s, p);
    };
    table->SetTimeouts = [d](FT_HANDLE h, ULONG r, ULONG w) { return d->SetTimeouts(h, r, w); };
    table->GetStatus = [d](FT_HANDLE h, DWORD* rx, DWORD* tx, DWORD* ev) { return d->GetStatus(h, rx, tx, ev); };
    table->Read = [d](FT_HANDLE h, void* b, DWORD n, DWORD* got) { return d->Read(h, b, n, got); };
    table->Write = [d](FT_HANDLE h, const void* b, DWORD n, DWORD* put) { return d->Write(h, b, n, put); };
    table->SetDtr = [d](FT_HANDLE h) { return d->SetDtr(h); };
    table->ClrDtr = [d](FT_HANDLE h) { return d->ClrDtr(h); };
    table->SetRts = [d](FT_HANDLE h) { return d->SetRts(h); };
    table->ClrRts = [d](FT_HANDLE h) { return d->ClrRts(h); };
    table->SetBitMode = [d](FT_HANDLE h, UCHAR mask, UCHAR mode) { return d->SetBitMode(h, mask, mode); };
    table->Close = [d](FT_HANDLE h) { return d->Close(h); };
    table->providerName = "simulated ZORM42";
    return table;
}

} // namespace sim
