// The connect probe and whole exchanges against the simulated sensor on the
// virtual clock.
#include "clock/clock.h"
#include "protocol/Comds.h"
#include "sim/sim_provider.h"
#include "sim/sim_zorm42.h"

#include <gtest/gtest.h>

namespace {

// Members are built in declaration order, so the clock comes before device and com, which both
// take it. Moving clock below them would hand them an unconstructed clock.
struct Bench {
    explicit Bench(sim::SimProfile profile = {})
        : device(std::make_shared<sim::SimZorm42>(clock, std::move(profile))),
          com(sim::MakeSimulatedTable(device), clock)
    {
    }
    // If the open fails, its nonzero result is returned and Connect is never called. The type
    // argument is both input and output of Connect.
    std::uint16_t OpenAndConnect(int& type, int forced = 0)
    {
        const auto open = com.Open("Setup_Interface", CComDs::kBaudRate, CComDs::kParityEven);
        if (open != 0)
            return open;
        return com.Connect(forced, type, version, extension);
    }
    VirtualClock clock;
    std::shared_ptr<sim::SimZorm42> device;
    CComDs com;
    // Connect fills these on success; the tests expect them to stay 0 when every probe failed.
    std::uint16_t version = 0;
    std::uint8_t extension = 0;
};

sim::SimProfile WithOutputType(int outputType)
{
    sim::SimProfile p;
    p.outputType = outputType;
    return p;
}

struct ConnectCase {
    const char* name;
    int sensorType;     // 0: no sensor answers
    int startType;
    int forced;
    std::uint16_t result;
    int typeAfter;
    // The number of version probes the simulated device received during connect.
    int probes;
};

class ConnectTest : public ::testing::TestWithParam<ConnectCase> {};

TEST_P(ConnectTest, ProbesAndTypeAfterwards)
{
    const auto& c = GetParam();
    // With no sensor, the profile still gets a valid output type (1), and noAnswer keeps the
    // device silent.
    Bench b(WithOutputType(c.sensorType == 0 ? 1 : c.sensorType));
    b.device->Faults().noAnswer = (c.sensorType == 0);
    int type = c.startType;
    EXPECT_EQ(b.OpenAndConnect(type, c.forced), c.result) << c.name;
    EXPECT_EQ(type, c.typeAfter) << c.name;
    EXPECT_EQ(b.device->VersionProbes(), c.probes) << c.name;
    if (c.result == 0) {
        EXPECT_EQ(b.version, 0x1040);
        EXPECT_EQ(b.extension, 0x01);
        EXPECT_TRUE(b.device->Dtr());
    } else {
        EXPECT_FALSE(b.device->Dtr()) << "a failed connect lowers DTR again";
        EXPECT_EQ(b.version, 0) << "version untouched when every probe failed";
    }
}

// Read from the cases: Connect tries ten probes with the start type, then ten with the other type
// unless a type is forced. So a wrong start type succeeds on probe 11, no sensor ends with 245
// after 20 probes with the type switched, and a forced type stops after 10 probes with its type
// kept.
INSTANTIATE_TEST_SUITE_P(Sensors, ConnectTest, ::testing::Values(
    ConnectCase{"PNP sensor, PNP first", 1, 1, 0, 0, 1, 1},
    ConnectCase{"NPN sensor, NPN first", 2, 2, 0, 0, 2, 1},
    ConnectCase{"PNP setting, NPN sensor", 2, 1, 0, 0, 2, 11},
    ConnectCase{"NPN setting, PNP sensor", 1, 2, 0, 0, 1, 11},
    ConnectCase{"no sensor", 0, 1, 0, 245, 2, 20},
    ConnectCase{"no sensor, NPN first", 0, 2, 0, 245, 1, 20},
    ConnectCase{"forced type does not switch", 2, 1, 1, 245, 1, 10}));

TEST(ConnectTiming, LineSequenceAndFirstProbe)
{
    Bench b;
    int type = 1;
    const auto start = b.clock.NowUs();
    ASSERT_EQ(b.OpenAndConnect(type), 0);
    // 150 + 400 ms line sequence, 100 ms before the probe, "$" (10 + 7 x 15)
    // and "1" (10 + 6 x 15): nothing waits longer than prescribed.
    EXPECT_EQ(b.clock.NowUs() - start, (650 + 115 + 100) * 1000);
    EXPECT_EQ(b.device->LastBitMode(), 0x20);
    EXPECT_EQ(b.device->LastBitMask(), 0x44);
}

TEST(ConnectTiming, OneCTransactionOnTheWire)
{
    Bench b;
    int type = 1;
    ASSERT_EQ(b.OpenAndConnect(type), 0);
    std::uint16_t pressure = 0;
    std::uint8_t states = 0;
    const auto start = b.clock.NowUs();
    ASSERT_EQ(b.com.ReadPressureAndOutputs(pressure, states), 0);
    // The bytes are all there after 8 x 15 ms, so the read returns at once.
    EXPECT_EQ(b.clock.NowUs() - start, (10 + 8 * 15) * 1000);
    EXPECT_GE(pressure, 1000);
    EXPECT_LE(pressure, 11000);
    const auto& sent = b.device->WriteLog().back();
    EXPECT_EQ(sent.bytes, (std::vector<std::uint8_t>{0x43, 0xBD}));
    EXPECT_EQ(sent.line, (sim::LineSettings{1200, 8, 0, 2}));
}

TEST(SensorExchange, IdentityReadsComeBackAsStored)
{
    Bench b;
    int type = 1;
    ASSERT_EQ(b.OpenAndConnect(type), 0);
    std::uint8_t buf[16] = {};
    // The reads are checked against the simulator's own EEPROM and block contents, so any byte
    // lost or reordered in the exchange shows up as a mismatch.
    ASSERT_EQ(b.com.ReadMemory(0, 0x02, buf, 6), 0);
    EXPECT_EQ(std::vector<std::uint8_t>(buf, buf + 6), b.device->ReadEeprom(0x02, 6));
    ASSERT_EQ(b.com.ReadMemory(0, 0x0C, buf, 4), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), 4), "RM32");
    ASSERT_EQ(b.com.ReadMemory(0, 0x90, buf, 11), 0);
    const auto block = b.device->Block(0x90);
    EXPECT_EQ(std::vector<std::uint8_t>(buf, buf + 11), std::vector<std::uint8_t>(block.begin(), block.end()));
}

struct FaultCase {
    const char* name;
    void (*inject)(sim::SimFaults&);
    std::uint16_t result;
};

class SensorFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(SensorFaultTest, LiveRequestResult)
{
    const auto& c = GetParam();
    Bench b;
    int type = 1;
    ASSERT_EQ(b.OpenAndConnect(type), 0);
    // Faults are injected only after a healthy connect, so each result code belongs to the live
    // request alone.
    c.inject(b.device->Faults());
    std::uint16_t pressure = 0;
    std::uint8_t states = 0;
    EXPECT_EQ(b.com.ReadPressureAndOutputs(pressure, states), c.result) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Faults, SensorFaultTest, ::testing::Values(
    FaultCase{"unplugged", [](sim::SimFaults& f) { f.unplugged = true; }, 246},
    FaultCase{"short write", [](sim::SimFaults& f) { f.shortWrite = true; }, 246},
    FaultCase{"line silent", [](sim::SimFaults& f) { f.silentLine = true; }, 244},
    FaultCase{"no answer", [](sim::SimFaults& f) { f.noAnswer = true; }, 245},
    FaultCase{"bad checksum", [](sim::SimFaults& f) { f.badChecksum = true; }, 242},
    FaultCase{"refused", [](sim::SimFaults& f) { f.refuseWith = 0x33; }, 0x33}));

TEST(SensorExchange, OldFirmwareAnswersBNotC)
{
    sim::SimProfile p;
    p.firmwareVersion = 0x103F;
    Bench b(p);
    int type = 1;
    ASSERT_EQ(b.OpenAndConnect(type), 0);
    EXPECT_EQ(b.version, 0x103F);
    EXPECT_EQ(b.extension, 0);
    std::uint16_t pressure = 0;
    std::uint8_t states = 0;
    EXPECT_EQ(b.com.ReadPressureAndOutputs(pressure, states), 0x01);
    EXPECT_EQ(b.com.ReadPressure(pressure), 0);
}

// Each case uses a fresh Bench, so a fault set for one open cannot carry over into the other: no
// adapter gives 225 and a port already open gives 226.
TEST(AdapterOpen, ResultOfOpen)
{
    {
        Bench b;
        b.device->Faults().noAdapter = true;
        EXPECT_EQ(b.com.Open("Setup_Interface", 1200, 2), 225);
    }
    {
        Bench b;
        b.device->Faults().alreadyOpen = true;
        EXPECT_EQ(b.com.Open("Setup_Interface", 1200, 2), 226);
    }
}

} // namespace
