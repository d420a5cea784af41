#include "production_line.h"

namespace sim {

std::vector<SimZorm42::TimetableSlot> LineTimetable(const std::vector<LineSensor>& sensors,
                                                    const LineTiming& timing)
{
    std::vector<SimZorm42::TimetableSlot> slots;
    std::int64_t t = timing.firstPlugUs;
    for (const LineSensor& s : sensors) {
        slots.push_back({s.sensor, s.faults, t, t + timing.dwellUs});
        t += timing.dwellUs + timing.gapUs;
    }
    return slots;
}

std::vector<LineSensor> NumberedSensors(int count, const SimProfile& base)
{
    std::vector<LineSensor> sensors;
    for (int i = 0; i < count; ++i) {
        LineSensor s{base, {}};
        s.sensor.serial.back() = static_cast<std::uint8_t>(base.serial.back() + i);
        sensors.push_back(std::move(s));
    }
    return sensors;
}

std::shared_ptr<SimZorm42> MakeProductionLine(IClock& clock, const std::vector<LineSensor>& sensors,
                                              const LineTiming& timing, SimProfile adapter)
{
    auto device = std::make_shared<SimZorm42>(clock, std::move(adapter));
    device->SetTimetable(LineTimetable(sensors, timing));
    return device;
}

} // namespace sim
