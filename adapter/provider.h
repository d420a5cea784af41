#pragma once
// The one place that decides which D2XX provider serves the adapter class.
#include "d2xx_table.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class IClock;
namespace sim { class SimZorm42; }

enum class AdapterChoice {
    Hardware,   // vendor D2XX library when the loader finds it, else libftdi1
    Simulator,  // the built-in simulated ZORM42
    // A simulated production line: sensors put on and taken off one after
    // the other (for `batch`; the window keeps its one sensor).
    SimulatedLine,
};

struct AdapterProvider {
    std::shared_ptr<const d2xx::D2xxTable> table;
    // Set only when the simulator serves (for demonstrations and tests).
    std::shared_ptr<sim::SimZorm42> simulator;
    // Every driver layer that sees adapters on this machine, the serving one
    // first (the vendor library and libftdi1 may both be there).
    std::vector<std::shared_ptr<const d2xx::D2xxTable>> layers;
    // Set only on a simulated line: the operator who takes the sensor off
    // when the batch asks for the next one.
    std::function<void()> swapSensor;
    std::string name() const { return table ? table->providerName : std::string(); }
};

// Hardware: tries vendorLibrary (default "libftd2xx.so"; "FTD2XX.DLL" on
// Windows) through the dynamic loader, falls back to libftdi1 (Linux only:
// on Windows the table is null then, and every adapter call fails).
// Simulator: a simulated ZORM42 with the default profile on the given clock.
// libftdi1's waits go through the clock too.
AdapterProvider SelectAdapterProvider(AdapterChoice choice, IClock& clock,
                                      const std::string& vendorLibrary = std::string());

// Each provider on its own, for tests and for the selection above.
// LoadVendorD2xx returns null when the library or one of its functions is
// missing; MakeLibftdiD2xx returns null where libftdi1 is not built in.
std::shared_ptr<d2xx::D2xxTable> LoadVendorD2xx(const std::string& libraryName);
std::shared_ptr<d2xx::D2xxTable> MakeLibftdiD2xx(IClock& clock);
