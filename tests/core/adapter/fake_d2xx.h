/*
 * Stands in for the D2XX library in the adapter tests: Table() returns a function table whose
 * entries are lambdas bound to this object, so a test sets the public fields before or between
 * calls and reads them back afterwards. Every entry appends its own name to `calls`, so `Count`
 * can check how often each function ran and `calls` shows their order. Bytes passed to Write are
 * appended to `rx`, which GetStatus reports and Read drains, so every write comes back as its own
 * echo. The table holds `this`, so the fake must stay in place and outlive every table taken from
 * it.
 */
#pragma once
// A D2XX table for the adapter class's tests: a list of device-list records,
// one chosen status per library call, a receive queue fed by the echo of
// every write, and a log of the calls made.
#include "adapter/d2xx_table.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

struct FakeD2xx {
    using FT_STATUS = d2xx::FT_STATUS;
    using DWORD = d2xx::DWORD;

    // One device-list record per entry; the size of this vector is the device count reported by
    // both list calls.
    std::vector<std::string> descriptions{"Setup_Interface"};
    // When set, the first record's description field is filled completely
    // with this character, without a terminating NUL.
    char unterminatedFill = 0;

    FT_STATUS createStatus = d2xx::FT_OK;
    FT_STATUS listStatus = d2xx::FT_OK;
    // Each OpenEx call takes the front status, in the order the test queued them.
    std::deque<FT_STATUS> openStatuses;  // one per FT_OpenEx call; FT_OK when used up
    FT_STATUS resetStatus = d2xx::FT_OK;
    FT_STATUS baudStatus = d2xx::FT_OK;
    FT_STATUS dataStatus = d2xx::FT_OK;
    FT_STATUS timeoutsStatus = d2xx::FT_OK;
    FT_STATUS statusStatus = d2xx::FT_OK;
    FT_STATUS readStatus = d2xx::FT_OK;
    FT_STATUS writeStatus = d2xx::FT_OK;
    FT_STATUS lineStatus = d2xx::FT_OK;
    FT_STATUS bitModeStatus = d2xx::FT_OK;
    FT_STATUS closeStatus = d2xx::FT_OK;
    // Subtracted from the requested length before it is reported as written.
    int writeShortBy = 0;   // bytes the library claims it did not write
    // Added to the number of bytes actually copied, so Read can report more than it delivered.
    DWORD readExtra = 0;    // bytes the library claims beyond what was asked

    std::deque<std::uint8_t> rx;
    std::vector<std::string> calls;
    std::vector<std::string> openedWith;
    // Start as 0xEE rather than 0, so a SetBitMode call that passes zeros still changes them.
    std::uint8_t lastMask = 0xEE;
    std::uint8_t lastMode = 0xEE;
    d2xx::ULONG lastBaud = 0, lastReadTimeout = 0, lastWriteTimeout = 0;
    std::uint8_t lastBits = 0, lastStop = 0, lastParity = 0;
    // Only its address is used: OpenEx hands it out as the handle, and the other entries ignore
    // the handle they receive.
    int handleToken = 0;

    int Count(const std::string& call) const
    {
        // Matches whole names only, so "Read" counts Read calls and nothing else.
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    std::shared_ptr<d2xx::D2xxTable> Table()
    {
        using namespace d2xx;
        auto t = std::make_shared<D2xxTable>();
        t->providerName = "fake";
        t->CreateDeviceInfoList = [this](DWORD* n) {
            calls.push_back("CreateDeviceInfoList");
            *n = static_cast<DWORD>(descriptions.size());
            return createStatus;
        };
        // The caller's array must already hold one record per description, sized from
        // CreateDeviceInfoList's count, because every description is written here.
        t->GetDeviceInfoList = [this](FT_DEVICE_LIST_INFO_NODE* d, DWORD* n) {
            calls.push_back("GetDeviceInfoList");
            for (std::size_t i = 0; i < descriptions.size(); ++i) {
                // Records are zeroed first, and strncpy copies at most the field size minus one,
                // so each description ends in a NUL; longer descriptions are cut short.
                std::memset(&d[i], 0, sizeof(d[i]));
                std::strncpy(d[i].Description, descriptions[i].c_str(), sizeof(d[i].Description) - 1);
            }
            // Runs after the copy and overwrites the NUL placed there, so record 0 has no
            // terminator at all.
            if (unterminatedFill != 0 && !descriptions.empty())
                std::memset(d[0].Description, unterminatedFill, sizeof(d[0].Description));
            *n = static_cast<DWORD>(descriptions.size());
            return listStatus;
        };
        t->OpenEx = [this](void* arg, DWORD flags, FT_HANDLE* h) {
            calls.push_back("OpenEx");
            // Takes the argument as a C string, the form used when opening by description.
            openedWith.emplace_back(static_cast<const char*>(arg));
            FT_STATUS s = FT_OK;
            // A status is used up even when the flag check below overrides it.
            if (!openStatuses.empty()) {
                s = openStatuses.front();
                openStatuses.pop_front();
            }
            // Any other open mode fails whatever status was queued.
            if (flags != FT_OPEN_BY_DESCRIPTION)
                s = FT_INVALID_PARAMETER;
            // The handle is written only on success; after a failure the caller's variable is left
            // as it was.
            if (s == FT_OK)
                *h = &handleToken;
            return s;
        };
        t->ResetDevice = [this](FT_HANDLE) { calls.push_back("ResetDevice"); return resetStatus; };
        t->SetBaudRate = [this](FT_HANDLE, ULONG baud) {
            calls.push_back("SetBaudRate");
            lastBaud = baud;
            return baudStatus;
        };
        t->SetDataCharacteristics = [this](FT_HANDLE, UCHAR bits, UCHAR stop, UCHAR parity) {
            calls.push_back("SetDataCharacteristics");
            lastBits = bits;
            lastStop = stop;
            lastParity = parity;
            return dataStatus;
        };
        t->SetTimeouts = [this](FT_HANDLE, ULONG r, ULONG w) {
            calls.push_back("SetTimeouts");
            lastReadTimeout = r;
            lastWriteTimeout = w;
            return timeoutsStatus;
        };
        t->GetStatus = [this](FT_HANDLE, DWORD* rxBytes, DWORD* tx, DWORD* ev) {
            calls.push_back("GetStatus");
            *rxBytes = static_cast<DWORD>(rx.size());
            *tx = 0;
            *ev = 0;
            return statusStatus;
        };
        t->Read = [this](FT_HANDLE, void* buf, DWORD n, DWORD* got) {
            calls.push_back("Read");
            DWORD i = 0;
            // Copies at most `n` bytes and stops early once the queue is empty.
            for (; i < n && !rx.empty(); ++i) {
                static_cast<std::uint8_t*>(buf)[i] = rx.front();
                rx.pop_front();
            }
            *got = i + readExtra;
            return readStatus;
        };
        t->Write = [this](FT_HANDLE, const void* buf, DWORD n, DWORD* written) {
            calls.push_back("Write");
            const auto* b = static_cast<const std::uint8_t*>(buf);
            // The echo is queued before the status is returned, so the bytes arrive in `rx` even
            // when `writeStatus` reports a failure.
            rx.insert(rx.end(), b, b + n);
            *written = static_cast<DWORD>(static_cast<int>(n) - writeShortBy);
            return writeStatus;
        };
        t->SetDtr = [this](FT_HANDLE) { calls.push_back("SetDtr"); return lineStatus; };
        t->ClrDtr = [this](FT_HANDLE) { calls.push_back("ClrDtr"); return lineStatus; };
        t->SetRts = [this](FT_HANDLE) { calls.push_back("SetRts"); return lineStatus; };
        t->ClrRts = [this](FT_HANDLE) { calls.push_back("ClrRts"); return lineStatus; };
        t->SetBitMode = [this](FT_HANDLE, UCHAR mask, UCHAR mode) {
            calls.push_back("SetBitMode");
            lastMask = mask;
            lastMode = mode;
            return bitModeStatus;
        };
        t->Close = [this](FT_HANDLE) { calls.push_back("Close"); return closeStatus; };
        return t;
    }
};
