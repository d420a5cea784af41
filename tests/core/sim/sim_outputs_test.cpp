// The switching outputs follow the stored functions on the clock.
#include "sim_rig.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Step {
    std::uint16_t pressure;  // held from this step on
    int advanceMs;
    int expected;            // output 1 nibble afterwards
};

struct Case {
    const char* name;
    sim::SimOutputSettings settings;
    std::vector<Step> steps;
};

// Switch point 6000, reset point 5500 (window: high 6000, low 5500).
const Case kCases[] = {
    {"hysteresis, normally open",
     {0, 12, 6000, 5500, 0, 0},
     {{5000, 50, 0}, {5999, 50, 0}, {6000, 50, 1}, {5800, 50, 1}, {5501, 50, 1}, {5500, 50, 0}, {5800, 50, 0}}},
    {"hysteresis, normally closed",
     {1, 12, 6000, 5500, 0, 0},
     {{5000, 50, 1}, {6000, 50, 0}, {5800, 50, 0}, {5500, 50, 1}}},
    {"window, normally open",
     {2, 12, 6000, 5500, 0, 0},
     {{5000, 50, 0}, {5500, 50, 1}, {6000, 50, 1}, {6001, 50, 0}, {5700, 50, 1}, {5499, 50, 0}}},
    {"window, normally closed",
     {3, 12, 6000, 5500, 0, 0},
     {{5000, 50, 1}, {5700, 50, 0}, {7000, 50, 1}}},
    {"switch and reset delay",
     {0, 12, 6000, 5500, 2000, 100},
     {{5000, 50, 0}, {7000, 1980, 0}, {7000, 40, 1}, {5000, 80, 1}, {5000, 40, 0}}},
    {"a short excursion restarts the delay",
     {0, 12, 6000, 5500, 2000, 100},
     {{5000, 50, 0}, {7000, 1500, 0}, {5800, 100, 0}, {7000, 1500, 0}, {7000, 540, 1}}},
    {"window with delays",
     {2, 12, 6000, 5500, 300, 1000},
     {{5000, 50, 0}, {5700, 280, 0}, {5700, 40, 1}, {6500, 980, 1}, {6500, 40, 0}}},
};

TEST(SimOutputs, FollowTheStoredFunctionWithItsDelays)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        sim::SimProfile profile;
        profile.current[0] = c.settings;
        SimRig rig(profile);
        int index = 0;
        for (const Step& s : c.steps) {
            SCOPED_TRACE(index++);
            rig.device->HoldPressure(s.pressure);
            rig.clock.AdvanceUs(1000LL * s.advanceMs);
            EXPECT_EQ(rig.device->OutputStatesNow() & 0x0F, s.expected);
        }
    }
}

// The state byte on the wire; a new function written with ")" takes effect.
TEST(SimOutputs, StateByteOnTheWireFollowsWrittenSettings)
{
    SimRig rig;
    ASSERT_EQ(rig.OpenAndConnect(), 0);
    rig.device->HoldPressure(7000);  // output 1: above 6000; output 2: inside 3000..9000
    rig.clock.AdvanceUs(3'000'000);
    std::uint16_t pressure = 0;
    std::uint8_t states = 0;
    ASSERT_EQ(rig.comDs.ReadPressureAndOutputs(pressure, states), 0);
    EXPECT_EQ(pressure, 7000);
    EXPECT_EQ(states, 0x11);

    ASSERT_EQ(rig.comDs.WriteSwitchSettings(0, 1, 8000, 7500, 0, 0), 0);  // hysteresis NC above 7000
    ASSERT_EQ(rig.comDs.ReadPressureAndOutputs(pressure, states), 0);
    EXPECT_EQ(states & 0x0F, 1);  // below the new reset point, normally closed: on
    rig.device->HoldPressure(8000);
    rig.clock.AdvanceUs(100'000);
    ASSERT_EQ(rig.comDs.ReadPressureAndOutputs(pressure, states), 0);
    EXPECT_EQ(states & 0x0F, 0);
}

} // namespace
