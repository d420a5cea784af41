// Classic and fast exchanges side by side against the simulated sensor and
// bootloader, which take the time a device takes (line time per byte,
// turnaround, EEPROM and flash writes). Whatever the line does, both modes
// must send the same bytes and come to the same result codes and values;
// fast mode may only end earlier, never later, and never before the device
// could have answered.
#include "core/sim/sim_rig.h"

#include "firmware/core/Flashloader.h"
#include "core/firmware/hex_test_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Fault {
    const char* name;
    std::function<void(sim::SimFaults&)> set;
};

// What one run of a step left behind.
struct Outcome {
    std::uint16_t code = 0;
    std::vector<Bytes> wire;          // every request written, in order
    std::vector<std::int64_t> values; // what the step read
    std::int64_t elapsedUs = 0;
    std::int64_t deviceBusyUs = 0;    // line and device time during the step
};

template <typename Rig>
Outcome Measure(Rig& rig, const Fault& fault, const std::function<std::uint16_t(std::vector<std::int64_t>&)>& step)
{
    fault.set(rig.device->Faults());
    rig.device->ClearWriteLog();
    Outcome out;
    const std::int64_t start = rig.clock.NowUs();
    const std::int64_t busy = rig.device->LineBusyUs();
    out.code = step(out.values);
    out.elapsedUs = rig.clock.NowUs() - start;
    out.deviceBusyUs = rig.device->LineBusyUs() - busy;
    for (const auto& chunk : rig.device->WriteLog())
        out.wire.push_back(chunk.bytes);
    return out;
}

// The same in both modes, and fast never slower; without a fault fast must
// be quicker, yet not quicker than the line and the device.
void ExpectSameOutcome(const Outcome& classic, const Outcome& fast, bool healthy)
{
    EXPECT_EQ(fast.code, classic.code);
    EXPECT_EQ(fast.wire, classic.wire);
    EXPECT_EQ(fast.values, classic.values);
    EXPECT_LE(fast.elapsedUs, classic.elapsedUs);
    if (healthy) {
        EXPECT_EQ(classic.code, 0);
        EXPECT_LT(fast.elapsedUs, classic.elapsedUs);
        EXPECT_GE(fast.elapsedUs, fast.deviceBusyUs);
    }
}

// --- Sensor protocol -----------------------------------------------------

struct SensorStep {
    const char* name;
    std::function<std::uint16_t(CComDs&, std::vector<std::int64_t>&)> run;
};

const SensorStep kSensorSteps[] = {
    {"connect",
     [](CComDs& com, std::vector<std::int64_t>& v) {
         int type = 1;
         std::uint16_t version = 0;
         std::uint8_t extension = 0;
         const std::uint16_t code = com.Connect(0, type, version, extension);
         v = {type, version, extension};
         return code;
     }},
    {"$ and 1",
     [](CComDs& com, std::vector<std::int64_t>& v) {
         std::uint16_t version = 0;
         std::uint8_t extension = 0;
         const std::uint16_t code = com.ReadVersion(version, extension);
         v = {version, extension};
         return code;
     }},
    {"C",
     [](CComDs& com, std::vector<std::int64_t>& v) {
         std::uint16_t pressure = 0;
         std::uint8_t states = 0;
         const std::uint16_t code = com.ReadPressureAndOutputs(pressure, states);
         v = {pressure, states};
         return code;
     }},
    {"B",
     [](CComDs& com, std::vector<std::int64_t>& v) {
         std::uint16_t pressure = 0;
         const std::uint16_t code = com.ReadPressure(pressure);
         v = {pressure};
         return code;
     }},
    {"% of 11 bytes",
     [](CComDs& com, std::vector<std::int64_t>& v) {
         std::uint8_t block[11] = {};
         const std::uint16_t code = com.ReadMemory(0, 0x90, block, 11);
         v.assign(block, block + 11);
         return code;
     }},
    {"& of 16 bytes",
     [](CComDs& com, std::vector<std::int64_t>& v) {
         std::uint8_t data[16] = {};
         const std::uint16_t code = com.ReadMemory(2, 0x10, data, 16);
         v.assign(data, data + 16);
         return code;
     }},
    {")", [](CComDs& com, std::vector<std::int64_t>&) { return com.WriteSwitchSettings(0, 1, 6100, 5400, 300, 40); }},
    {"A", [](CComDs& com, std::vector<std::int64_t>&) { return com.UpdateChecksum(0); }},
};

const Fault kSensorFaults[] = {
    {"no fault", [](sim::SimFaults&) {}},
    {"no answer", [](sim::SimFaults& f) { f.silentLine = true; }},
    {"echo only", [](sim::SimFaults& f) { f.noAnswer = true; }},
    {"short answer", [](sim::SimFaults& f) { f.shortReply = true; }},
    {"bad checksum", [](sim::SimFaults& f) { f.badChecksum = true; }},
    // After the fixed wait, within the read time-out.
    {"late answer", [](sim::SimFaults& f) { f.lateAnswerUs = 100'000; }},
    // After the read time-out too: it lands in whatever comes next.
    {"answer after the time-out", [](sim::SimFaults& f) { f.lateAnswerUs = 400'000; }},
    {"refusal", [](sim::SimFaults& f) { f.refuseWith = 0x05; }},
};

Outcome RunSensorStep(ExchangeMode mode, const Fault& fault, const SensorStep& step)
{
    SimRig rig;
    rig.comDs.SetExchangeMode(mode);
    rig.device->HoldPressure(7000);
    EXPECT_EQ(rig.OpenAndConnect(), 0);
    return Measure(rig, fault, [&](std::vector<std::int64_t>& v) { return step.run(rig.comDs, v); });
}

TEST(ExchangeModes, SensorCommandsGiveTheSameResultsInBothModes)
{
    for (const SensorStep& step : kSensorSteps) {
        for (const Fault& fault : kSensorFaults) {
            SCOPED_TRACE(std::string(step.name) + ", " + fault.name);
            const Outcome classic = RunSensorStep(ExchangeMode::Classic, fault, step);
            const Outcome fast = RunSensorStep(ExchangeMode::Fast, fault, step);
            ExpectSameOutcome(classic, fast, &fault == &kSensorFaults[0]);
        }
    }
}

TEST(ExchangeModes, ClassicWaitsStayExactAndFastEndsWithTheLastByte)
{
    // "C" expects 8 bytes: classic waits 10 + 8 x 15 ms. The sensor needs the
    // line time of 8 bytes at 1200 baud 8E1 and its turnaround.
    sim::SimProfile profile;
    for (const ExchangeMode mode : {ExchangeMode::Classic, ExchangeMode::Fast}) {
        SimRig rig(profile);
        rig.comDs.SetExchangeMode(mode);
        ASSERT_EQ(rig.OpenAndConnect(), 0);
        std::uint16_t pressure = 0;
        std::uint8_t states = 0;
        const std::int64_t start = rig.clock.NowUs();
        ASSERT_EQ(rig.comDs.ReadPressureAndOutputs(pressure, states), 0);
        const std::int64_t elapsed = rig.clock.NowUs() - start;
        if (mode == ExchangeMode::Classic) {
            EXPECT_EQ(elapsed, (10 + 8 * 15) * 1000);
        } else {
            const std::int64_t lastByte = 10'000 + 8 * 9166 + profile.turnaroundUs;
            EXPECT_GE(elapsed, lastByte);
            EXPECT_LE(elapsed, lastByte + kAnswerPollUs);
        }
    }
}

// --- Bootloader ----------------------------------------------------------

struct BootRig {
    VirtualClock clock{1'000'000};
    std::shared_ptr<sim::SimZorm42> device = std::make_shared<sim::SimZorm42>(clock);
    CFlashloader loader{sim::MakeSimulatedTable(device), clock};
};

struct BootStep {
    const char* name;
    int stepsBefore;  // healthy steps first: 0 open, 1 + enter, 2 + information
    std::function<std::uint16_t(CFlashloader&, const std::string&, std::vector<std::int64_t>&)> run;
};

const BootStep kBootSteps[] = {
    {"enter", 0, [](CFlashloader& l, const std::string&, std::vector<std::int64_t>&) { return l.EnterBootloader(0); }},
    {"information", 1,
     [](CFlashloader& l, const std::string&, std::vector<std::int64_t>& v) {
         std::string part;
         const std::uint16_t code = l.ReadBootloaderInfo(part);
         v = {l.BootloaderRevision(), l.DeviceSignature(), static_cast<std::int64_t>(part.size())};
         return code;
     }},
    {"CRC check", 1, [](CFlashloader& l, const std::string&, std::vector<std::int64_t>&) { return l.CheckCrc(); }},
    {"program", 2,
     [](CFlashloader& l, const std::string& file, std::vector<std::int64_t>&) { return l.ProgramHexFile(file); }},
};

const Fault kBootFaults[] = {
    {"no fault", [](sim::SimFaults&) {}},
    {"no answer", [](sim::SimFaults& f) { f.silentLine = true; }},
    {"echo only", [](sim::SimFaults& f) { f.bootSilent = true; }},
    {"short answer", [](sim::SimFaults& f) { f.bootShortAnswer = true; }},
    {"late answer", [](sim::SimFaults& f) { f.lateAnswerUs = 150'000; }},
    {"answer after the time-out", [](sim::SimFaults& f) { f.lateAnswerUs = 800'000; }},
    {"refused CRC command", [](sim::SimFaults& f) { f.bootNoCrcCommand = true; }},
    {"blocks no longer acknowledged", [](sim::SimFaults& f) { f.bootAckBlocks = 1; }},
};

Outcome RunBootStep(ExchangeMode mode, std::uint32_t baud, const Fault& fault, const BootStep& step,
                    const std::string& file)
{
    BootRig rig;
    rig.loader.SetExchangeMode(mode);
    EXPECT_EQ(rig.loader.Open("Setup_Interface", baud), 0);
    std::string part;
    if (step.stepsBefore >= 1) {
        EXPECT_EQ(rig.loader.EnterBootloader(0), 0);
    }
    if (step.stepsBefore >= 2) {
        EXPECT_EQ(rig.loader.ReadBootloaderInfo(part), 0);
    }
    Outcome out = Measure(rig, fault, [&](std::vector<std::int64_t>& v) { return step.run(rig.loader, file, v); });
    out.values.push_back(static_cast<std::int64_t>(rig.device->ProgrammedImage().size()));
    out.values.push_back(rig.device->CrcMatches());
    return out;
}

TEST(ExchangeModes, BootloaderStepsGiveTheSameResultsInBothModes)
{
    hextest::TempDir dir;
    // Nine full records and a short one: two acknowledged blocks, then the
    // final one, with bytes that need escaping.
    const std::string file = dir.Write("fw.hex", hextest::HexFile(hextest::RandomBytes(9 * 16 + 5, 3)));
    for (const std::uint32_t baud : {1200u, 4800u}) {
        for (const BootStep& step : kBootSteps) {
            for (const Fault& fault : kBootFaults) {
                SCOPED_TRACE(std::to_string(baud) + " baud, " + step.name + ", " + fault.name);
                const Outcome classic = RunBootStep(ExchangeMode::Classic, baud, fault, step, file);
                const Outcome fast = RunBootStep(ExchangeMode::Fast, baud, fault, step, file);
                ExpectSameOutcome(classic, fast, &fault == &kBootFaults[0]);
            }
        }
    }
}

} // namespace
