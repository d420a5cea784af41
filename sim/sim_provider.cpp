/*
 * Hands the device to BindD2xxTable under the provider name "simulated ZORM42" and returns the
 * table it builds.
 */
#include "sim_provider.h"

namespace sim {

using namespace d2xx;

std::shared_ptr<D2xxTable> MakeSimulatedTable(std::shared_ptr<SimZorm42> device)
{
    return BindD2xxTable(std::move(device), "simulated ZORM42");
}

} // namespace sim
