// The simulated sensor's own behaviour beyond what the protocol tests see:
// when it stays silent, what it refuses, how its outputs switch.
#include "sim_rig.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Uses the default profile throughout; the sensor is expected to answer on the first version
// probe.
TEST(SimSensor, ConnectsAndServesTheWorkedExample)
{
    SimRig rig;
    ASSERT_EQ(rig.OpenAndConnect(), 0);
    EXPECT_EQ(rig.version, 0x1040);
    EXPECT_EQ(rig.extension, 0x01);
    EXPECT_EQ(rig.outputType, 1);
    EXPECT_EQ(rig.device->VersionProbes(), 1);

    std::uint8_t block[11] = {};
    // The expected bytes are the default profile's stored block at 0x90, compared whole.
    ASSERT_EQ(rig.comDs.ReadMemory(0, 0x90, block, 11), 0);
    EXPECT_EQ(std::vector<std::uint8_t>(block, block + 11),
              (std::vector<std::uint8_t>{0x00, 0x00, 0x0C, 0x17, 0x70, 0x15, 0x7C, 0x07, 0xD0, 0x00, 0x64}));
    std::uint8_t range[14] = {};
    ASSERT_EQ(rig.comDs.ReadMemory(0, 0x50, range, 14), 0);
    // Bytes 1 to 8 of the 0x50 block are read as four 16-bit values, high byte first. The last
    // two, 1000 and 11000, are the raw limits the refusal test relies on.
    EXPECT_EQ(range[1] << 8 | range[2], 0);
    EXPECT_EQ(range[3] << 8 | range[4], 100);
    EXPECT_EQ(range[5] << 8 | range[6], 1000);
    EXPECT_EQ(range[7] << 8 | range[8], 11000);

    // Clearing the log first leaves exactly two entries below: the settings write and the checksum
    // update.
    rig.device->ClearWriteLog();
    ASSERT_EQ(rig.comDs.WriteSwitchSettings(0, 0, 6100, 5500, 2000, 100), 0);
    // The setting is stored by the write alone, while the checksum stays invalid until
    // UpdateChecksum runs.
    EXPECT_FALSE(rig.device->EepromChecksumValid());  // stale until "A"
    ASSERT_EQ(rig.comDs.UpdateChecksum(0), 0);
    EXPECT_TRUE(rig.device->EepromChecksumValid());
    EXPECT_EQ(rig.device->CurrentSettings(1).switchPoint, 6100);

    const auto& log = rig.device->WriteLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].bytes, (std::vector<std::uint8_t>{0x29, 0x01, 0x00, 0x17, 0xD4, 0x15, 0x7C, 0x07, 0xD0,
                                                       0x00, 0x64, 0x1F}));
    // The line settings in force while the bytes went out are logged too, so a write sent on other
    // line settings would show here.
    EXPECT_EQ(log[0].line, (sim::LineSettings{1200, 8, 0, 2}));
}

// With the wrong CBUS2 level or wrong line settings the sensor hears
// nothing it understands: the host gets its echo and nothing more.
TEST(SimSensor, SilentUnlessTypeAndLineMatch)
{
    // Only the two matching cases connect. In every other case Connect returns 245.
    struct Case {
        const char* name;
        int sensorType;
        std::uint32_t baud;
        std::uint8_t parity;
        int hostType;
        std::uint16_t expected;
    };
    const Case cases[] = {
        {"matching PNP", 1, 1200, 2, 1, 0},
        {"matching NPN", 2, 1200, 2, 2, 0},
        {"NPN sensor, PNP signal", 2, 1200, 2, 1, 245},
        {"PNP sensor, NPN signal", 1, 1200, 2, 2, 245},
        {"no parity", 1, 1200, 0, 1, 245},
        {"odd parity", 1, 1200, 1, 1, 245},
        {"2400 baud", 1, 2400, 2, 1, 245},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::SimProfile profile;
        profile.outputType = c.sensorType;
        SimRig rig(profile);
        ASSERT_EQ(rig.comDs.Open("Setup_Interface", c.baud, c.parity), 0);
        rig.outputType = c.hostType;
        EXPECT_EQ(rig.comDs.Connect(c.hostType, rig.outputType, rig.version, rig.extension), c.expected);
        // A failed connect leaves ten probes, none of them answered. A successful one stops after
        // the first.
        EXPECT_EQ(rig.device->VersionProbes(), c.expected == 0 ? 1 : 10);
        EXPECT_EQ(rig.device->AnsweredVersionProbes(), c.expected == 0 ? 1 : 0);
    }
}

// Opens and selects the output type but skips Connect's reset release, so even a version read gets
// 245.
TEST(SimSensor, AsleepWithoutTheResetPulse)
{
    SimRig rig;
    ASSERT_EQ(rig.comDs.Open("Setup_Interface", 1200, 2), 0);
    rig.comDs.SelectOutputType(1);
    rig.comDs.Adapter()->SetDtr();  // powered, but never released from reset
    std::uint16_t version = 0;
    std::uint8_t extension = 0;
    EXPECT_EQ(rig.comDs.ReadVersion(version, extension), 245);
}

// ")" stores only what the sensor's own limits allow (rawMin 1000, rawMax
// 11000, least distance 12); each refusal carries its own status byte.
TEST(SimSensor, RefusesSettingsItsLimitsForbid)
{
    struct Case {
        const char* name;
        int outputIndex;
        std::uint8_t mode;
        std::uint16_t sp, rp;
        std::uint32_t switchDelay, resetDelay;
        std::uint16_t expected;
    };
    // With a least distance of 12, 6012 against 6000 is accepted and 6011 is refused with 0x05.
    // Modes 0 to 3 are accepted, while mode 4 is refused.
    const Case cases[] = {
        {"valid", 0, 0, 6000, 5500, 2000, 100, 0},
        {"exactly the least distance", 0, 2, 6012, 6000, 0, 0, 0},
        {"range ends", 0, 3, 11000, 1000, 0, 0, 0},
        {"one count too close", 0, 0, 6011, 6000, 0, 0, 0x05},
        {"switch point below reset point", 0, 2, 5000, 6000, 0, 0, 0x05},
        {"switch point above rawMax", 0, 0, 11001, 5000, 0, 0, 0x05},
        {"reset point below rawMin", 0, 1, 6000, 999, 0, 0, 0x05},
        {"mode 4", 0, 4, 6000, 5500, 0, 0, 0x05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimRig rig;
        ASSERT_EQ(rig.OpenAndConnect(), 0);
        const sim::SimOutputSettings before = rig.device->CurrentSettings(1);
        EXPECT_EQ(rig.comDs.WriteSwitchSettings(c.outputIndex, c.mode, c.sp, c.rp, c.switchDelay, c.resetDelay),
                  c.expected);
        const sim::SimOutputSettings after = rig.device->CurrentSettings(1);
        // A refused write leaves output 1's switch point and mode as they were before it.
        if (c.expected == 0) {
            EXPECT_EQ(after.switchPoint, c.sp);
            EXPECT_EQ(after.resetPoint, c.rp);
            EXPECT_EQ(after.mode, c.mode);
        } else {
            EXPECT_EQ(after.switchPoint, before.switchPoint);
            EXPECT_EQ(after.mode, before.mode);
        }
    }
}

// The "RM31" type code makes a one-output sensor, whose output 2 block byte reads erased. Writing
// output index 1 is refused with 0x04 rather than 0x05.
TEST(SimSensor, RefusesOutputTwoOnAOneOutputSensor)
{
    sim::SimProfile profile;
    profile.typeCode = "RM31";
    SimRig rig(profile);
    ASSERT_EQ(rig.OpenAndConnect(), 0);
    EXPECT_EQ(rig.device->Block(0xB0)[1], 0xFF);  // erased
    EXPECT_EQ(rig.comDs.WriteSwitchSettings(1, 0, 6000, 5500, 0, 0), 0x04);
    std::uint16_t pressure = 0;
    std::uint8_t states = 0;
    ASSERT_EQ(rig.comDs.ReadPressureAndOutputs(pressure, states), 0);
    // The high nibble 15 marks the absent output 2, matching 0xF0 in the trend CSV test.
    EXPECT_EQ(states >> 4, 15);
}

// Firmware 0x103F, one below the default 0x1040, reports extension 0. It refuses the combined
// pressure-and-outputs read with 0x01, yet still serves a plain ReadPressure.
TEST(SimSensor, OldFirmwareRefusesExtendedCommands)
{
    sim::SimProfile profile;
    profile.firmwareVersion = 0x103F;
    SimRig rig(profile);
    ASSERT_EQ(rig.OpenAndConnect(), 0);
    EXPECT_EQ(rig.version, 0x103F);
    EXPECT_EQ(rig.extension, 0);
    std::uint16_t pressure = 0;
    std::uint8_t states = 0;
    EXPECT_EQ(rig.comDs.ReadPressureAndOutputs(pressure, states), 0x01);
    EXPECT_EQ(rig.comDs.ReadPressure(pressure), 0);
    EXPECT_GE(pressure, 1000);
    EXPECT_LE(pressure, 11000);
}

// 200 reads 200 ms apart span 40 s of virtual time. Every value stays within the raw range
// 1000..11000 and the spread exceeds 5000 counts.
TEST(SimSensor, PressureMovesWithinTheRange)
{
    SimRig rig;
    ASSERT_EQ(rig.OpenAndConnect(), 0);
    std::uint16_t lo = 0xFFFF, hi = 0;
    for (int i = 0; i < 200; ++i) {
        std::uint16_t p = 0;
        ASSERT_EQ(rig.comDs.ReadPressure(p), 0);
        lo = std::min(lo, p);
        hi = std::max(hi, p);
        rig.clock.AdvanceUs(200'000);
    }
    EXPECT_GE(lo, 1000);
    EXPECT_LE(hi, 11000);
    EXPECT_GT(hi - lo, 5000);  // a full swing within 40 s
}

} // namespace
