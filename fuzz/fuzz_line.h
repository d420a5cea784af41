#pragma once
// A D2XX table whose line answers from the fuzzer's bytes: for every write
// one control byte decides whether the write fails and whether the echo
// comes back as sent or as bytes of the input, then a length byte and that
// many reply bytes follow. When the input is used up the line gives the
// echo only, so every operation still comes to an end.
#include "adapter/d2xx_table.h"

#include <cstring>
#include <deque>
#include <memory>

struct FuzzLine {
    FuzzLine(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Take() { return at_ < size_ ? data_[at_++] : 0; }

    std::shared_ptr<d2xx::D2xxTable> Table()
    {
        using namespace d2xx;
        auto t = std::make_shared<D2xxTable>();
        t->providerName = "fuzz";
        t->CreateDeviceInfoList = [](DWORD* n) { *n = 1; return FT_OK; };
        t->GetDeviceInfoList = [](FT_DEVICE_LIST_INFO_NODE* d, DWORD* n) {
            std::memset(d, 0, sizeof(*d));
            std::strcpy(d->Description, "Setup_Interface");
            *n = 1;
            return FT_OK;
        };
        t->OpenEx = [this](void*, DWORD, FT_HANDLE* h) { *h = &handle_; return FT_OK; };
        const auto ok = [](FT_HANDLE) { return FT_OK; };
        t->ResetDevice = t->SetDtr = t->ClrDtr = t->SetRts = t->ClrRts = t->Close = ok;
        t->SetBaudRate = [](FT_HANDLE, ULONG) { return FT_OK; };
        t->SetDataCharacteristics = [](FT_HANDLE, UCHAR, UCHAR, UCHAR) { return FT_OK; };
        t->SetTimeouts = [](FT_HANDLE, ULONG, ULONG) { return FT_OK; };
        t->SetBitMode = [](FT_HANDLE, UCHAR, UCHAR) { return FT_OK; };
        t->GetStatus = [this](FT_HANDLE, DWORD* rxBytes, DWORD* tx, DWORD* ev) {
            *rxBytes = static_cast<DWORD>(rx_.size());
            *tx = 0;
            *ev = 0;
            return FT_OK;
        };
        t->Read = [this](FT_HANDLE, void* buf, DWORD n, DWORD* got) {
            DWORD i = 0;
            for (; i < n && !rx_.empty(); ++i) {
                static_cast<std::uint8_t*>(buf)[i] = rx_.front();
                rx_.pop_front();
            }
            *got = i;
            return FT_OK;
        };
        t->Write = [this](FT_HANDLE, const void* buf, DWORD n, DWORD* written) {
            const std::uint8_t control = Take();
            if ((control & 0xC0) == 0xC0) {
                *written = 0;
                return FT_IO_ERROR;
            }
            const auto* b = static_cast<const std::uint8_t*>(buf);
            for (DWORD i = 0; i < n; ++i)
                rx_.push_back((control & 1) ? Take() : b[i]);
            const std::uint8_t length = static_cast<std::uint8_t>(Take() % 40);
            for (std::uint8_t i = 0; i < length; ++i)
                rx_.push_back(Take());
            *written = n;
            return FT_OK;
        };
        return t;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
    std::deque<std::uint8_t> rx_;
    int handle_ = 0;
};
