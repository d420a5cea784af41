// The vendor's D2XX library, loaded at run time so the program starts (and
// falls back to libftdi1) on machines where it is not installed.
#include "provider.h"

#ifdef _WIN32
#include <windows.h>
#define ZORM42_D2XX_CALL WINAPI
#else
#include <dlfcn.h>
#define ZORM42_D2XX_CALL
#endif

namespace {

using namespace d2xx;
// DWORD, ULONG and UCHAR are named with d2xx:: throughout: on Windows the
// system headers declare their own (of other widths in C++'s eyes).

// Our own pointer types for the exported functions, written from the
// library's published signatures.
using PfnCreateDeviceInfoList = FT_STATUS(ZORM42_D2XX_CALL*)(d2xx::DWORD*);
using PfnGetDeviceInfoList = FT_STATUS(ZORM42_D2XX_CALL*)(FT_DEVICE_LIST_INFO_NODE*, d2xx::DWORD*);
using PfnOpenEx = FT_STATUS(ZORM42_D2XX_CALL*)(void*, d2xx::DWORD, FT_HANDLE*);
using PfnHandleOnly = FT_STATUS(ZORM42_D2XX_CALL*)(FT_HANDLE);
using PfnSetBaudRate = FT_STATUS(ZORM42_D2XX_CALL*)(FT_HANDLE, d2xx::ULONG);
using PfnSetDataCharacteristics = FT_STATUS(ZORM42_D2XX_CALL*)(FT_HANDLE, d2xx::UCHAR, d2xx::UCHAR, d2xx::UCHAR);
using PfnSetTimeouts = FT_STATUS(ZORM42_D2XX_CALL*)(FT_HANDLE, d2xx::ULONG, d2xx::ULONG);
using PfnGetStatus = FT_STATUS(ZORM42_D2XX_CALL*)(FT_HANDLE, d2xx::DWORD*, d2xx::DWORD*, d2xx::DWORD*);
using PfnRead = FT_STATUS(ZORM42_D2XX_CALL*)(FT_HANDLE, void*, d2xx::DWORD, d2xx::DWORD*);
using PfnWrite = FT_STATUS(ZORM42_D2XX_CALL*)(FT_HANDLE, void*, d2xx::DWORD, d2xx::DWORD*);
using PfnSetBitMode = FT_STATUS(ZORM42_D2XX_CALL*)(FT_HANDLE, d2xx::UCHAR, d2xx::UCHAR);

// Owns the loaded module; every table entry holds a reference, so the
// library stays mapped as long as any copy of the table lives.
class LoadedLibrary {
public:
    explicit LoadedLibrary(const std::string& name)
    {
#ifdef _WIN32
        module_ = ::LoadLibraryA(name.c_str());
#else
        module_ = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
#endif
    }
    ~LoadedLibrary()
    {
        if (module_ == nullptr)
            return;
#ifdef _WIN32
        ::FreeLibrary(module_);
#else
        ::dlclose(module_);
#endif
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    bool loaded() const { return module_ != nullptr; }

    template <typename Pfn>
    Pfn Find(const char* symbol) const
    {
#ifdef _WIN32
        // Through the generic function pointer type, which every function
        // pointer may be cast to and from without a warning.
        return reinterpret_cast<Pfn>(reinterpret_cast<void (*)()>(::GetProcAddress(module_, symbol)));
#else
        return reinterpret_cast<Pfn>(::dlsym(module_, symbol));
#endif
    }

private:
#ifdef _WIN32
    HMODULE module_ = nullptr;
#else
    void* module_ = nullptr;
#endif
};

} // namespace

std::shared_ptr<D2xxTable> LoadVendorD2xx(const std::string& libraryName)
{
    if (libraryName.empty())
        return nullptr;
    auto lib = std::make_shared<LoadedLibrary>(libraryName);
    if (!lib->loaded())
        return nullptr;

    const auto createList = lib->Find<PfnCreateDeviceInfoList>("FT_CreateDeviceInfoList");
    const auto getList = lib->Find<PfnGetDeviceInfoList>("FT_GetDeviceInfoList");
    const auto openEx = lib->Find<PfnOpenEx>("FT_OpenEx");
    const auto resetDevice = lib->Find<PfnHandleOnly>("FT_ResetDevice");
    const auto setBaudRate = lib->Find<PfnSetBaudRate>("FT_SetBaudRate");
    const auto setData = lib->Find<PfnSetDataCharacteristics>("FT_SetDataCharacteristics");
    const auto setTimeouts = lib->Find<PfnSetTimeouts>("FT_SetTimeouts");
    const auto getStatus = lib->Find<PfnGetStatus>("FT_GetStatus");
    const auto read = lib->Find<PfnRead>("FT_Read");
    const auto write = lib->Find<PfnWrite>("FT_Write");
    const auto setDtr = lib->Find<PfnHandleOnly>("FT_SetDtr");
    const auto clrDtr = lib->Find<PfnHandleOnly>("FT_ClrDtr");
    const auto setRts = lib->Find<PfnHandleOnly>("FT_SetRts");
    const auto clrRts = lib->Find<PfnHandleOnly>("FT_ClrRts");
    const auto setBitMode = lib->Find<PfnSetBitMode>("FT_SetBitMode");
    const auto close = lib->Find<PfnHandleOnly>("FT_Close");
    if (!createList || !getList || !openEx || !resetDevice || !setBaudRate || !setData || !setTimeouts
        || !getStatus || !read || !write || !setDtr || !clrDtr || !setRts || !clrRts || !setBitMode
        || !close)
        return nullptr;

    auto t = std::make_shared<D2xxTable>();
    t->providerName = "D2XX library";
    t->CreateDeviceInfoList = [lib, createList](d2xx::DWORD* n) { return createList(n); };
    t->GetDeviceInfoList = [lib, getList](FT_DEVICE_LIST_INFO_NODE* d, d2xx::DWORD* n) { return getList(d, n); };
    t->OpenEx = [lib, openEx](void* arg, d2xx::DWORD flags, FT_HANDLE* h) { return openEx(arg, flags, h); };
    t->ResetDevice = [lib, resetDevice](FT_HANDLE h) { return resetDevice(h); };
    t->SetBaudRate = [lib, setBaudRate](FT_HANDLE h, d2xx::ULONG baud) { return setBaudRate(h, baud); };
    t->SetDataCharacteristics = [lib, setData](FT_HANDLE h, d2xx::UCHAR bits, d2xx::UCHAR stop, d2xx::UCHAR parity) {
        return setData(h, bits, stop, parity);
    };
    t->SetTimeouts = [lib, setTimeouts](FT_HANDLE h, d2xx::ULONG r, d2xx::ULONG w) { return setTimeouts(h, r, w); };
    t->GetStatus = [lib, getStatus](FT_HANDLE h, d2xx::DWORD* rx, d2xx::DWORD* tx, d2xx::DWORD* ev) {
        return getStatus(h, rx, tx, ev);
    };
    t->Read = [lib, read](FT_HANDLE h, void* buf, d2xx::DWORD n, d2xx::DWORD* got) { return read(h, buf, n, got); };
    // The library's FT_Write takes a non-const buffer but only reads it.
    t->Write = [lib, write](FT_HANDLE h, const void* buf, d2xx::DWORD n, d2xx::DWORD* written) {
        return write(h, const_cast<void*>(buf), n, written);
    };
    t->SetDtr = [lib, setDtr](FT_HANDLE h) { return setDtr(h); };
    t->ClrDtr = [lib, clrDtr](FT_HANDLE h) { return clrDtr(h); };
    t->SetRts = [lib, setRts](FT_HANDLE h) { return setRts(h); };
    t->ClrRts = [lib, clrRts](FT_HANDLE h) { return clrRts(h); };
    t->SetBitMode = [lib, setBitMode](FT_HANDLE h, d2xx::UCHAR mask, d2xx::UCHAR mode) { return setBitMode(h, mask, mode); };
    t->Close = [lib, close](FT_HANDLE h) { return close(h); };
    return t;
}
