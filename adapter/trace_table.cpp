/*
 * Wraps a D2XX table in a tracing copy: each entry the inner table fills is replaced by one that
 * forwards the call, then writes one line through the sink, stamped with the clock's current time
 * in microseconds, and returns the inner status unchanged. All entries share one Tracer, which
 * keeps the inner table alive but holds the clock only by reference, so the clock must outlive the
 * returned table. Hex and Quoted turn buffers and fixed-size name fields into log text, and
 * StatusName turns codes into names.
 */
#include "trace_table.h"

#include "clock/clock.h"

#include <algorithm>
#include <cstdio>

using namespace d2xx;

namespace {

// Each byte becomes a space and two uppercase digits, so the bytes 0x0A and 0xFF give " 0A FF".
// That is three characters per byte, which is exactly what the reserve asks for.
std::string Hex(const void* data, std::size_t count)
{
    static const char digits[] = "0123456789ABCDEF";
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::string text;
    text.reserve(count * 3);
    for (std::size_t i = 0; i < count; ++i) {
        text += ' ';
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
    return text;
}

// Stops at the first NUL or after max characters, whichever comes first. A 16-byte serial field
// filled to the end without a terminator is therefore never read past its size.
std::string Quoted(const char* text, std::size_t max)
{
    const std::size_t n = std::find(text, text + max, '\0') - text;
    return "\"" + std::string(text, n) + "\"";
}

struct Tracer {
    std::shared_ptr<const D2xxTable> inner;
    IClock& clock;
    TraceSink sink;

    // Builds the line as "call -> NAME" plus the optional detail text. It hands the status back so
    // each entry can return Report's result directly.
    FT_STATUS Report(FT_STATUS status, const std::string& call, const std::string& after = std::string()) const
    {
        sink(clock.NowUs(), call + " -> " + StatusName(status) + after);
        return status;
    }
};

} // namespace

// Codes 0 to 7 index the array in the order of the constants in d2xx_types.h, and 18 gets its own
// name. Any other code, such as 9, is printed as "status 9".
std::string StatusName(FT_STATUS status)
{
    static const char* const names[] = {"FT_OK", "FT_INVALID_HANDLE", "FT_DEVICE_NOT_FOUND", "FT_DEVICE_NOT_OPENED",
                                        "FT_IO_ERROR", "FT_INSUFFICIENT_RESOURCES", "FT_INVALID_PARAMETER",
                                        "FT_INVALID_BAUD_RATE"};
    if (status < sizeof(names) / sizeof(names[0]))
        return names[status];
    if (status == FT_OTHER_ERROR)
        return "FT_OTHER_ERROR";
    return "status " + std::to_string(status);
}

std::shared_ptr<D2xxTable> TraceD2xxTable(std::shared_ptr<const D2xxTable> inner, IClock& clock, TraceSink sink)
{
    if (!inner)
        return nullptr;
    auto t = std::make_shared<D2xxTable>();
    t->providerName = inner->providerName;
    // The lambdas capture this shared Tracer by value. The inner table therefore lives as long as
    // any copy of the traced table or of one of its entries.
    auto tr = std::make_shared<Tracer>(Tracer{std::move(inner), clock, std::move(sink)});
    const D2xxTable& in = *tr->inner;
    // An entry the provider left empty stays empty, so the adapter class
    // treats it exactly as before.
    if (in.CreateDeviceInfoList)
        t->CreateDeviceInfoList = [tr](DWORD* n) {
            const FT_STATUS s = tr->inner->CreateDeviceInfoList(n);
            // The device count is appended only on success with a non-null pointer, because *n may
            // not have been set otherwise.
            return tr->Report(s, "FT_CreateDeviceInfoList", s == FT_OK && n ? ", " + std::to_string(*n) + " devices"
                                                                             : std::string());
        };
    if (in.GetDeviceInfoList)
        t->GetDeviceInfoList = [tr](FT_DEVICE_LIST_INFO_NODE* d, DWORD* n) {
            const FT_STATUS s = tr->inner->GetDeviceInfoList(d, n);
            std::string after;
            if (s == FT_OK && d && n) {
                // The loop takes *n, as returned by the inner call, as the number of filled
                // records in d. Bit 0 of Flags is shown as "open"; the libftdi provider sets that
                // bit for devices it has open itself.
                for (DWORD i = 0; i < *n; ++i)
                    after += std::string(i ? "; " : ": ") + Quoted(d[i].Description, sizeof d[i].Description) + " "
                             + Quoted(d[i].SerialNumber, sizeof d[i].SerialNumber)
                             + (d[i].Flags & 1 ? " open" : "");
            }
            return tr->Report(s, "FT_GetDeviceInfoList", after);
        };
    if (in.OpenEx)
        t->OpenEx = [tr](void* arg, DWORD flags, FT_HANDLE* h) {
            const FT_STATUS s = tr->inner->OpenEx(arg, flags, h);
            // The argument is quoted up to 64 characters, the size of the Description field. Any
            // flag other than the serial-number one is logged as "by description".
            const std::string what = arg ? Quoted(static_cast<const char*>(arg), 64) : std::string("null");
            return tr->Report(s, "FT_OpenEx " + what
                                     + (flags == FT_OPEN_BY_SERIAL_NUMBER ? " by serial" : " by description")
                                     + " (" + tr->inner->providerName + ")");
        };
    if (in.ResetDevice)
        t->ResetDevice = [tr](FT_HANDLE h) { return tr->Report(tr->inner->ResetDevice(h), "FT_ResetDevice"); };
    if (in.SetBaudRate)
        t->SetBaudRate = [tr](FT_HANDLE h, ULONG baud) {
            return tr->Report(tr->inner->SetBaudRate(h, baud), "FT_SetBaudRate " + std::to_string(baud));
        };
    if (in.SetDataCharacteristics)
        t->SetDataCharacteristics = [tr](FT_HANDLE h, UCHAR bits, UCHAR stop, UCHAR parity) {
            return tr->Report(tr->inner->SetDataCharacteristics(h, bits, stop, parity),
                              "FT_SetDataCharacteristics bits " + std::to_string(bits) + ", stop "
                                  + std::to_string(stop) + ", parity " + std::to_string(parity));
        };
    if (in.SetTimeouts)
        t->SetTimeouts = [tr](FT_HANDLE h, ULONG r, ULONG w) {
            return tr->Report(tr->inner->SetTimeouts(h, r, w),
                              "FT_SetTimeouts read " + std::to_string(r) + " ms, write " + std::to_string(w) + " ms");
        };
    if (in.GetStatus)
        t->GetStatus = [tr](FT_HANDLE h, DWORD* rx, DWORD* tx, DWORD* ev) {
            const FT_STATUS s = tr->inner->GetStatus(h, rx, tx, ev);
            return tr->Report(s, "FT_GetStatus", s == FT_OK && rx ? ", rx " + std::to_string(*rx) : std::string());
        };
    if (in.Read)
        t->Read = [tr](FT_HANDLE h, void* buf, DWORD n, DWORD* got) {
            const FT_STATUS s = tr->inner->Read(h, buf, n, got);
            // The count is clamped to the asked size and is zero when buf or got is null. Hex
            // therefore never reads past the caller's buffer, even if a provider reports more
            // bytes than were asked. Bytes read before a failure are still logged.
            const DWORD count = got && buf ? std::min(*got, n) : 0;
            return tr->Report(s, "FT_Read " + std::to_string(n),
                              ", " + std::to_string(count) + " read:" + Hex(buf, count));
        };
    if (in.Write)
        t->Write = [tr](FT_HANDLE h, const void* buf, DWORD n, DWORD* put) {
            const FT_STATUS s = tr->inner->Write(h, buf, n, put);
            // The asked count and its bytes come first; the count actually written is added only
            // when put is non-null.
            return tr->Report(s, "FT_Write " + std::to_string(n) + ":" + Hex(buf, buf ? n : 0),
                              put ? ", " + std::to_string(*put) + " written" : std::string());
        };
    if (in.SetDtr)
        t->SetDtr = [tr](FT_HANDLE h) { return tr->Report(tr->inner->SetDtr(h), "FT_SetDtr"); };
    if (in.ClrDtr)
        t->ClrDtr = [tr](FT_HANDLE h) { return tr->Report(tr->inner->ClrDtr(h), "FT_ClrDtr"); };
    if (in.SetRts)
        t->SetRts = [tr](FT_HANDLE h) { return tr->Report(tr->inner->SetRts(h), "FT_SetRts"); };
    if (in.ClrRts)
        t->ClrRts = [tr](FT_HANDLE h) { return tr->Report(tr->inner->ClrRts(h), "FT_ClrRts"); };
    if (in.SetBitMode)
        t->SetBitMode = [tr](FT_HANDLE h, UCHAR mask, UCHAR mode) {
            char args[40];
            // Each UCHAR prints as two hex digits, so the text is 21 characters and fits the
            // 40-byte buffer.
            std::snprintf(args, sizeof args, " mask 0x%02X, mode 0x%02X", mask, mode);
            return tr->Report(tr->inner->SetBitMode(h, mask, mode), std::string("FT_SetBitMode") + args);
        };
    if (in.Close)
        t->Close = [tr](FT_HANDLE h) { return tr->Report(tr->inner->Close(h), "FT_Close"); };
    return t;
}
