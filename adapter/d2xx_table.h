#pragma once
// The table of D2XX-style functions the adapter class calls. Three providers
// fill it: the vendor library loaded at run time, an implementation over
// libftdi1, and the simulated ZORM42. Entries are std::function so a provider
// can bind its own state, and a test can replace a single entry to inject a
// fault. Each entry follows the D2XX call of the same name: it returns FT_OK
// on success and anything else on failure.
#include "d2xx_types.h"

#include <functional>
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

} // namespace d2xx
