#pragma once
// A production line on one setup adapter: sensors are put on one after the
// other, each stays a while, and between two the adapter has none. Built as
// a timetable of the simulated device, so it runs on the device's clock.
#include "sim_zorm42.h"

#include <cstdint>
#include <memory>
#include <vector>

class IClock;

namespace sim {

struct LineSensor {
    SimProfile sensor;
    SimFaults faults;   // for example refuseWith 0x05 on ')': refuses every write
};

struct LineTiming {
    std::int64_t firstPlugUs = 2'000'000;  // the first sensor is put on then
    std::int64_t dwellUs = 30'000'000;     // each stays this long on the adapter
    std::int64_t gapUs = 4'000'000;        // and then none for this long
};

// The timetable of the sensors in order.
std::vector<SimZorm42::TimetableSlot> LineTimetable(const std::vector<LineSensor>& sensors,
                                                    const LineTiming& timing);

// `count` sensors like `base`, the last serial byte counting up from the
// base's (12.345678.9ABC, 12.345678.9ABD, ...).
std::vector<LineSensor> NumberedSensors(int count, const SimProfile& base = {});

// A device that follows the line's timetable; `adapter` gives the adapter
// (description, serial, neighbours) and, outside the slots, nothing else.
std::shared_ptr<SimZorm42> MakeProductionLine(IClock& clock, const std::vector<LineSensor>& sensors,
                                              const LineTiming& timing, SimProfile adapter = {});

} // namespace sim
