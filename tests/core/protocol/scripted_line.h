#pragma once
// A D2XX table whose line answers every write with a scripted byte sequence:
// the echo of what was written (unless suppressed) followed by the next
// scripted reply. Lets the transaction's result codes be pinned down byte by
// byte, independently of the simulated sensor.
#include "adapter/d2xx_table.h"

#include <cstring>
#include <deque>
#include <memory>
#include <vector>

struct ScriptedLine {
    std::deque<std::vector<std::uint8_t>> replies;  // one per write
    bool echo = true;
    std::vector<std::vector<std::uint8_t>> writes;
    std::deque<std::uint8_t> rx;
    int readCalls = 0;
    int handleToken = 0;

    std::shared_ptr<d2xx::D2xxTable> Table()
    {
        using namespace d2xx;
        auto t = std::make_shared<D2xxTable>();
        t->providerName = "scripted";
        t->CreateDeviceInfoList = [](DWORD* n) { *n = 1; return FT_OK; };
        t->GetDeviceInfoList = [](FT_DEVICE_LIST_INFO_NODE* d, DWORD* n) {
            std::memset(d, 0, sizeof(*d));
            std::strcpy(d->Description, "Setup_Interface");
            *n = 1;
            return FT_OK;
        };
        t->OpenEx = [this](void*, DWORD, FT_HANDLE* h) { *h = &handleToken; return FT_OK; };
        const auto ok = [](FT_HANDLE) { return FT_OK; };
        t->ResetDevice = ok;
        t->SetDtr = ok;
        t->ClrDtr = ok;
        t->SetRts = ok;
        t->ClrRts = ok;
        t->Close = ok;
        t->SetBaudRate = [](FT_HANDLE, ULONG) { return FT_OK; };
        t->SetDataCharacteristics = [](FT_HANDLE, UCHAR, UCHAR, UCHAR) { return FT_OK; };
        t->SetTimeouts = [](FT_HANDLE, ULONG, ULONG) { return FT_OK; };
        t->SetBitMode = [](FT_HANDLE, UCHAR, UCHAR) { return FT_OK; };
        t->GetStatus = [this](FT_HANDLE, DWORD* rxBytes, DWORD* tx, DWORD* ev) {
            *rxBytes = static_cast<DWORD>(rx.size());
            *tx = 0;
            *ev = 0;
            return FT_OK;
        };
        t->Read = [this](FT_HANDLE, void* buf, DWORD n, DWORD* got) {
            ++readCalls;
            DWORD i = 0;
            for (; i < n && !rx.empty(); ++i) {
                static_cast<std::uint8_t*>(buf)[i] = rx.front();
                rx.pop_front();
            }
            *got = i;
            return FT_OK;
        };
        t->Write = [this](FT_HANDLE, const void* buf, DWORD n, DWORD* written) {
            const auto* b = static_cast<const std::uint8_t*>(buf);
            writes.emplace_back(b, b + n);
            if (echo)
                rx.insert(rx.end(), b, b + n);
            if (!replies.empty()) {
                rx.insert(rx.end(), replies.front().begin(), replies.front().end());
                replies.pop_front();
            }
            *written = n;
            return FT_OK;
        };
        return t;
    }
};

// A reply frame: header, data, status, and the checksum that makes them sum to 0.
inline std::vector<std::uint8_t> Frame(std::vector<std::uint8_t> headerDataStatus)
{
    std::uint8_t sum = 0;
    for (auto b : headerDataStatus)
        sum = static_cast<std::uint8_t>(sum + b);
    headerDataStatus.push_back(static_cast<std::uint8_t>(256 - sum));
    return headerDataStatus;
}
