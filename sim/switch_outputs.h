#pragma once
// The measured pressure and the two switching outputs that follow it.
#include "eeprom_image.h"
#include "sim_profile.h"

#include <array>
#include <cstdint>

namespace sim {

// A slow sine between two fractions of rawMin..rawMax with a ripple of a few
// counts, as a live sensor shows it; or a pressure pinned by a test.
class PressureModel {
public:
    explicit PressureModel(const SimProfile& profile);
    std::uint16_t At(std::int64_t timeUs) const;
    void Hold(std::uint16_t raw) { held_ = true; heldRaw_ = raw; }

private:
    const SimProfile& profile_;
    bool held_ = false;
    std::uint16_t heldRaw_ = 0;
};

// The switching logic, evaluated on a fixed 10 ms sampling tick like the
// sensor's own measuring cycle. It reads the current settings blocks from
// the EEPROM at every tick, so a written block takes effect at once.
class SwitchOutputs {
public:
    static constexpr std::int64_t kTickUs = 10'000;

    SwitchOutputs(const EepromImage& eeprom, const PressureModel& pressure, int outputCount);

    // Runs the logic up to the given time (never backwards).
    void AdvanceTo(std::int64_t timeUs);
    // The "C" state byte at the time last advanced to.
    std::uint8_t StateByte() const;

private:
    struct Output {
        bool active = false;            // the switching condition has taken effect
        std::int64_t pendingSince = -1; // when the condition started to differ
    };
    bool Fitted(int index, const SimOutputSettings& s) const;
    void Step(std::int64_t t);

    const EepromImage& eeprom_;
    const PressureModel& pressure_;
    int outputCount_;
    std::array<Output, 2> outputs_{};
    bool started_ = false;
    std::int64_t lastUs_ = 0;
};

} // namespace sim
