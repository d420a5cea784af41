// The simulated production line: sensors come and go on one adapter by a
// timetable on the virtual clock, each with its own serial and faults.
#include "clock/clock.h"
#include "protocol/Comds.h"
#include "sim/production_line.h"
#include "sim/sim_provider.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

constexpr std::int64_t kSecond = 1'000'000;

struct LineRig {
    explicit LineRig(std::vector<sim::LineSensor> sensors, sim::LineTiming timing = {})
        : device(sim::MakeProductionLine(clock, sensors, timing)), comDs(sim::MakeSimulatedTable(device), clock)
    {
    }

    // Wakes whatever sensor sits on the open adapter and reads the last byte
    // of its serial; nothing when none answers.
    std::optional<std::uint8_t> SerialTail()
    {
        int type = 1;
        std::uint16_t version = 0;
        std::uint8_t extension = 0;
        if (comDs.Connect(0, type, version, extension) != 0)
            return std::nullopt;
        std::uint8_t serial[6] = {};
        if (comDs.ReadMemory(0, 0x02, serial, 6) != 0)
            return std::nullopt;
        return serial[5];
    }

    VirtualClock clock{0};
    std::shared_ptr<sim::SimZorm42> device;
    CComDs comDs;
};

TEST(SimLine, SensorsFollowTheTimetableWithGapsBetween)
{
    // Three sensors, 10 s each from t = 10 s, 10 s apart (longer than a
    // connect that finds nobody, so no attempt runs into the next sensor).
    LineRig rig(sim::NumberedSensors(3), {10 * kSecond, 10 * kSecond, 10 * kSecond});
    ASSERT_EQ(rig.comDs.Open("Setup_Interface", 1200, 2), 0);
    struct Sample {
        std::int64_t atUs;
        std::optional<std::uint8_t> serialTail;
        int slot;
    };
    const Sample samples[] = {
        {0, std::nullopt, -1},             // before the first
        {11 * kSecond, 0xBC, 0},
        {21 * kSecond, std::nullopt, -1},  // the gap after the first
        {31 * kSecond, 0xBD, 1},
        {51 * kSecond, 0xBE, 2},
        {61 * kSecond, std::nullopt, -1},  // the line has run dry
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.atUs);
        rig.clock.SleepUntilUs(s.atUs);
        EXPECT_EQ(rig.SerialTail(), s.serialTail);
        EXPECT_EQ(rig.device->CurrentSlot(), s.slot);
        EXPECT_EQ(rig.device->SensorPresent(), s.slot >= 0);
    }
    EXPECT_TRUE(rig.device->AdapterOpen());  // the adapter stayed open throughout
}

TEST(SimLine, ANewSensorIsAsleepUntilTheNextConnect)
{
    LineRig rig(sim::NumberedSensors(2), {0, 10 * kSecond, 0});
    ASSERT_EQ(rig.comDs.Open("Setup_Interface", 1200, 2), 0);
    ASSERT_EQ(rig.SerialTail(), 0xBC);
    rig.clock.SleepUntilUs(11 * kSecond);  // swapped without a gap

    std::uint16_t version = 0;
    std::uint8_t extension = 0;
    EXPECT_EQ(rig.comDs.ReadVersion(version, extension), 245);  // echo only
    EXPECT_EQ(rig.SerialTail(), 0xBD);
}

// A sensor's faults and settings come and go with it.
TEST(SimLine, EachSensorBringsItsOwnFaultsAndMemory)
{
    std::vector<sim::LineSensor> sensors = sim::NumberedSensors(3);
    sensors[1].faults.onlyCommand = ')';
    sensors[1].faults.refuseWith = 0x05;
    sensors[2].faults.dropWrites = true;
    LineRig rig(sensors, {0, 10 * kSecond, 2 * kSecond});
    ASSERT_EQ(rig.comDs.Open("Setup_Interface", 1200, 2), 0);

    const std::uint16_t expected[] = {0, 0x05, 0};
    const std::uint16_t stored[] = {6100, 6000, 6000};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        rig.clock.SleepUntilUs(i * 12 * kSecond + kSecond);
        ASSERT_EQ(rig.SerialTail(), 0xBC + i);
        EXPECT_EQ(rig.device->CurrentSettings(1).switchPoint, 6000);  // fresh from its profile
        EXPECT_EQ(rig.comDs.WriteSwitchSettings(0, 0, 6100, 5500, 2000, 100), expected[i]);
        EXPECT_EQ(rig.device->CurrentSettings(1).switchPoint, stored[i]);
    }
}

TEST(SimLine, PlugAndUnplugByHand)
{
    VirtualClock clock{0};
    auto device = std::make_shared<sim::SimZorm42>(clock);
    CComDs comDs(sim::MakeSimulatedTable(device), clock);
    ASSERT_EQ(comDs.Open("Setup_Interface", 1200, 2), 0);
    int type = 1;
    std::uint16_t version = 0;
    std::uint8_t extension = 0;

    device->UnplugSensor();
    EXPECT_EQ(comDs.Connect(0, type, version, extension), 245);

    sim::SimProfile npn;
    npn.outputType = 2;
    npn.firmwareVersion = 0x1041;
    device->PlugSensor(npn);
    EXPECT_EQ(comDs.Connect(0, type, version, extension), 0);
    EXPECT_EQ(type, 2);
    EXPECT_EQ(version, 0x1041);
}

// The demonstration line: numbered on past a byte's end, one refusal in
// three, and the present sensor kept until the operator is asked for the
// next one, which then comes in its place a few seconds later.
TEST(SimLine, DemoLineSwapsWhenTheOperatorIsAsked)
{
    EXPECT_EQ(sim::DemoLine::Sensor(3).sensor.serial,
              (std::array<std::uint8_t, 6>{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBF}));
    EXPECT_EQ(sim::DemoLine::Sensor(0x44).sensor.serial,
              (std::array<std::uint8_t, 6>{0x12, 0x34, 0x56, 0x78, 0x9B, 0x00}));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(sim::DemoLine::Sensor(i).faults.refuseWith != 0, i % 3 == 1) << i;

    VirtualClock clock{0};
    sim::DemoLine line(clock);
    auto device = line.Device();
    d2xx::DWORD n = 0;
    device->CreateDeviceInfoList(&n);   // the device looks at its timetable on every call
    EXPECT_EQ(device->CurrentSlot(), 0);
    clock.SleepUs(600'000'000);
    device->CreateDeviceInfoList(&n);
    EXPECT_EQ(device->CurrentSlot(), 0) << "stays until the operator is asked";

    line.SwapSensor();
    clock.SleepUs(sim::DemoLine::kTakeOffUs - 1);
    device->CreateDeviceInfoList(&n);
    EXPECT_EQ(device->CurrentSlot(), 0);
    clock.SleepUs(1);
    device->CreateDeviceInfoList(&n);
    EXPECT_EQ(device->CurrentSlot(), 1);
}

} // namespace
