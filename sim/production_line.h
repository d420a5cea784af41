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

// The line `zorm42 batch --adapter simulator` runs on, for a first trial
// without hardware: a sensor is on the adapter from the start; when the
// operator is asked for the next one, it is taken off a few seconds later and
// the next one (the next serial number) put on in its place. Every third
// sensor, starting with the second, refuses its write, so the trial shows a
// failed row too. Runs for as long as the batch does.
//
// The swap is one motion: a connect that finds the adapter empty spends its
// whole probe sequence (some nine seconds) before it tries again, which a
// demonstration need not show with every sensor.
class DemoLine {
public:
    static constexpr std::int64_t kTakeOffUs = 3'000'000;   // after the operator is asked

    explicit DemoLine(IClock& clock);
    std::shared_ptr<SimZorm42> Device() const { return device_; }
    // The operator was asked to take the sensor off and put on the next.
    void SwapSensor();
    // The sensor with this number (0 the first) as the line puts it on.
    static LineSensor Sensor(int index);

private:
    IClock& clock_;
    std::shared_ptr<SimZorm42> device_;
    int sensors_ = 0;   // put on or planned so far
};

} // namespace sim
