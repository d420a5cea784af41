#include "provider.h"

#include "sim/production_line.h"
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
std::shared_ptr<d2xx::D2xxTable> MakeLibftdiD2xx(IClock&)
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
        provider.layers = {provider.table};
        return provider;
    }
    if (choice == AdapterChoice::SimulatedLine) {
        auto line = std::make_shared<sim::DemoLine>(clock);
        provider.table = sim::MakeSimulatedTable(line->Device());
        provider.simulator = line->Device();
        provider.layers = {provider.table};
        provider.swapSensor = [line] { line->SwapSensor(); };
        return provider;
    }
    // The vendor library is preferred where it is installed; on Linux
    // libftdi1 is always linked in, so hardware access never ends up without
    // a provider. Windows has only the vendor library.
    if (auto vendor = LoadVendorD2xx(vendorLibrary.empty() ? kDefaultVendorLibrary : vendorLibrary))
        provider.layers.push_back(std::move(vendor));
    if (auto libftdi = MakeLibftdiD2xx(clock))
        provider.layers.push_back(std::move(libftdi));
    if (!provider.layers.empty())
        provider.table = provider.layers.front();
    return provider;
}
