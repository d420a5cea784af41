// Taking the sensor off the adapter and putting another one on, by hand or
// by a timetable (a production line).
#include "sim_parts.h"

#include "clock/clock.h"

namespace sim {

void SimZorm42::UnplugSensor()
{
    PowerDown();
    sensorPresent_ = false;
}

void SimZorm42::PlugSensor(SimProfile sensor, SimFaults faults)
{
    // The adapter is the same one: its description, serial and neighbours.
    sensor.adapterDescription = profile_.adapterDescription;
    sensor.adapterSerial = profile_.adapterSerial;
    sensor.extraAdapters = profile_.extraAdapters;
    parts_.reset();  // the parts refer to the profile that is replaced now
    profile_ = std::move(sensor);
    faults_ = std::move(faults);
    parts_ = std::make_unique<Parts>(profile_, faults_);
    parts_->outputs.AdvanceTo(clock_.NowUs());
    sensorPresent_ = true;
}

void SimZorm42::SetTimetable(std::vector<TimetableSlot> slots)
{
    timetable_ = std::move(slots);
    currentSlot_ = -2;  // so the first look decides afresh
    FollowTimetable();
}

void SimZorm42::AppendSlot(TimetableSlot slot)
{
    timetable_.push_back(std::move(slot));
    FollowTimetable();
}

void SimZorm42::EndSlotAt(int slot, std::int64_t unplugUs)
{
    if (slot >= 0 && static_cast<std::size_t>(slot) < timetable_.size())
        timetable_[static_cast<std::size_t>(slot)].unplugUs = unplugUs;
    FollowTimetable();
}

void SimZorm42::FollowTimetable()
{
    if (timetable_.empty())
        return;
    const std::int64_t now = clock_.NowUs();
    int due = -1;
    for (std::size_t i = 0; i < timetable_.size(); ++i) {
        if (now >= timetable_[i].plugUs && now < timetable_[i].unplugUs) {
            due = static_cast<int>(i);
            break;
        }
    }
    if (due == currentSlot_)
        return;
    if (due < 0) {
        UnplugSensor();
    } else {
        const TimetableSlot& slot = timetable_[static_cast<std::size_t>(due)];
        PlugSensor(slot.sensor, slot.faults);
    }
    currentSlot_ = due;
}

} // namespace sim
