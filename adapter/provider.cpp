#include "provider.h"

#include "sim/sim_provider.h"
#include "sim/sim_zorm42.h"

namespace {

#ifdef _WIN32
constexpr const char* kDefaultVendorLibrary = "FTD2XX.DLL";
#else
constexpr const char* kDefaultVendorLibrary = "libftd2xx.so";
#endif

} // namespace

#ifndef ZORM42_HAVE_LIBFTDI1
std::shared_ptr<d2xx::D2xxTable> MakeLibftdiD2xx()
{
    return nullptr;
}
#endif

AdapterProvider SelectAdapterProvider(AdapterChoice choice, IClock& clock, const std::string& vendorLibrary)
{
    AdapterProvider provider;
    if (choice == AdapterChoice::Simulator) {
        auto dev = std::make_shared<sim::SimZorm42>(clock);
        // Nothing in the program reads what was written to the simulator; a
        // window left connected for hours must not collect it.
        dev->LimitWriteLog(1000);
        provider.table = sim::MakeSimulatedTable(dev);
        provider.simulator = std::move(dev);
        return provider;
    }
    // The vendor library is preferred where it is installed; on Linux
    // libftdi1 is always linked in, so hardware access never ends up without
    // a provider. Windows has only the vendor library.
    provider.table = LoadVendorD2xx(vendorLibrary.empty() ? kDefaultVendorLibrary : vendorLibrary);
    if (!provider.table)
        provider.table = MakeLibftdiD2xx();
    return provider;
}
