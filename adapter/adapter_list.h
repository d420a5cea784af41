#pragma once
// The FTDI devices a driver layer sees, for choosing an adapter on a station
// with several, for `zorm42 list`, and for telling why an adapter could not
// be opened.
#include "adapter_selector.h"
#include "d2xx_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ListedAdapter {
    std::string description;
    std::string serial;
    bool inUse = false;   // opened by this or another program (D2XX list flag)
};

// The device list of one driver layer, read with the same guarded calls the
// adapter class opens with; empty when there is no table or the list cannot
// be read.
std::optional<std::vector<d2xx::FT_DEVICE_LIST_INFO_NODE>> ReadDeviceList(const d2xx::D2xxTable* table);
std::vector<ListedAdapter> ListAdapters(const d2xx::D2xxTable* table);

// The serial numbers of the listed adapters with this description, in list
// order.
std::vector<std::string> SerialsDescribed(const std::vector<ListedAdapter>& adapters,
                                          const std::string& description);

// Why an adapter could not be opened, read from the device list and the
// adapter class's result code.
enum class AdapterTrouble {
    NoDevice,      // no FTDI device attached at all
    NotOurs,       // FTDI devices attached, none is the wanted adapter
    NoPermission,  // a device is attached whose strings cannot be read: no access rights
    Busy,          // the wanted adapter is listed but could not be opened: another program
                   // or the kernel's serial driver holds it
};
std::optional<AdapterTrouble> DiagnoseAdapterOpen(const std::vector<ListedAdapter>& adapters,
                                                  const AdapterSelector& wanted, std::uint16_t openCode);
