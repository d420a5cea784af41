#pragma once
// The simulated ZORM42 as a provider of the D2XX-style table, like a demo
// device: the adapter class above cannot tell it from hardware.
#include "sim_zorm42.h"

#include "adapter/d2xx_table.h"

#include <memory>

namespace sim {

// A table whose entries all forward to `device` (kept alive by the table).
// providerName is "simulated ZORM42".
std::shared_ptr<d2xx::D2xxTable> MakeSimulatedTable(std::shared_ptr<SimZorm42> device);

} // namespace sim
