#include "adapter_list.h"

#include "adapter_codes.h"

#include <algorithm>
#include <new>

using namespace d2xx;

namespace {

// A driver that reports an absurd device count must not make us allocate
// gigabytes; no USB host carries anywhere near this many FTDI chips.
constexpr DWORD kMaxListedDevices = 4096;
constexpr ULONG kFlagOpened = 1;

// The fixed text fields of a record, never read past their end even when the
// library left out the terminator.
template <std::size_t N>
std::string FieldText(const char (&field)[N])
{
    return std::string(field, static_cast<std::size_t>(std::find(field, field + N, '\0') - field));
}

} // namespace

std::optional<std::vector<FT_DEVICE_LIST_INFO_NODE>> ReadDeviceList(const D2xxTable* table)
{
    if (table == nullptr)
        return std::nullopt;
    DWORD count = 0;
    if (CallEntry(table, &D2xxTable::CreateDeviceInfoList, &count) != FT_OK || count > kMaxListedDevices)
        return std::nullopt;
    std::vector<FT_DEVICE_LIST_INFO_NODE> list;
    if (count == 0)
        return list;
    try {
        list.assign(count, FT_DEVICE_LIST_INFO_NODE{});
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    DWORD filled = count;
    if (CallEntry(table, &D2xxTable::GetDeviceInfoList, list.data(), &filled) != FT_OK)
        return std::nullopt;
    // The library may report a different count than it did a moment ago (a
    // device plugged in or out); only the records we allocated exist.
    list.resize(std::min<DWORD>(filled, count));
    return list;
}

std::vector<ListedAdapter> ListAdapters(const D2xxTable* table)
{
    std::vector<ListedAdapter> adapters;
    if (const auto list = ReadDeviceList(table)) {
        for (const FT_DEVICE_LIST_INFO_NODE& node : *list)
            adapters.push_back({FieldText(node.Description), FieldText(node.SerialNumber),
                                (node.Flags & kFlagOpened) != 0});
    }
    return adapters;
}

std::vector<std::string> SerialsDescribed(const std::vector<ListedAdapter>& adapters, const std::string& description)
{
    std::vector<std::string> serials;
    for (const ListedAdapter& a : adapters)
        if (a.description == description)
            serials.push_back(a.serial);
    return serials;
}

std::optional<AdapterTrouble> DiagnoseAdapterOpen(const std::vector<ListedAdapter>& adapters,
                                                  const AdapterSelector& wanted, std::uint16_t openCode)
{
    if (openCode == adapter_code::Ok)
        return std::nullopt;
    if (adapters.empty())
        return AdapterTrouble::NoDevice;
    const bool listed = std::any_of(adapters.begin(), adapters.end(), [&](const ListedAdapter& a) {
        return (wanted.key == AdapterSelector::Key::Serial ? a.serial : a.description) == wanted.text;
    });
    if (listed)
        return AdapterTrouble::Busy;
    // A chip whose strings could not be read is listed without them.
    const bool unreadable = std::any_of(adapters.begin(), adapters.end(), [](const ListedAdapter& a) {
        return a.description.empty() && a.serial.empty();
    });
    return unreadable ? AdapterTrouble::NoPermission : AdapterTrouble::NotOurs;
}
