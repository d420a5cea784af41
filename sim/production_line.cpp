/*
 * Lays sensors out as timetable slots of one SimZorm42, so that plugging and unplugging follow the
 * device's clock. LineTimetable gives each sensor a fixed dwell time and leaves a gap before the
 * next. DemoLine instead starts with sensor 0 and no planned end; each SwapSensor ends the current
 * slot a few seconds ahead and appends the next sensor from that same instant.
 */
#include "production_line.h"

#include "clock/clock.h"

#include <limits>

namespace sim {

std::vector<SimZorm42::TimetableSlot> LineTimetable(const std::vector<LineSensor>& sensors,
                                                    const LineTiming& timing)
{
    std::vector<SimZorm42::TimetableSlot> slots;
    // With the default timing the first sensor is on from 2 s to 32 s and the second from 36 s to
    // 66 s.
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
        // Only the last byte changes, wrapping without carry: a last byte of 0xFF with i equal to
        // 1 gives 0x00.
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

namespace {

// A slot ending here stays on until EndSlotAt moves its end.
constexpr std::int64_t kStaysOn = std::numeric_limits<std::int64_t>::max();

} // namespace

DemoLine::DemoLine(IClock& clock) : clock_(clock), device_(std::make_shared<SimZorm42>(clock))
{
    const LineSensor first = Sensor(sensors_++);
    device_->SetTimetable({{first.sensor, first.faults, clock_.NowUs(), kStaysOn}});
}

LineSensor DemoLine::Sensor(int index)
{
    LineSensor s{SimProfile{}, {}};
    // The serial counts up from the default sensor's, carrying over bytes.
    unsigned carry = static_cast<unsigned>(index);
    // Adds the index to the serial as a big-endian number: a last byte of 0xFF with index 1 gives
    // 0x00 and carries 1 into the byte before it.
    for (auto b = s.sensor.serial.rbegin(); b != s.sensor.serial.rend() && carry != 0; ++b) {
        const unsigned sum = *b + (carry & 0xFFu);
        *b = static_cast<std::uint8_t>(sum);
        carry = (carry >> 8) + (sum >> 8);
    }
    // Indices 1, 4, 7 and so on get the refusal faults.
    if (index % 3 == 1) {
        s.faults.onlyCommand = ')';
        s.faults.refuseWith = 0x05;
    }
    return s;
}

void DemoLine::SwapSensor()
{
    // sensors_ - 1 is the slot planned last, and the new slot starts at the very instant it ends,
    // so the adapter is never left empty.
    const std::int64_t off = clock_.NowUs() + kTakeOffUs;
    device_->EndSlotAt(sensors_ - 1, off);
    const LineSensor next = Sensor(sensors_++);
    device_->AppendSlot({next.sensor, next.faults, off, kStaysOn});
}

} // namespace sim
