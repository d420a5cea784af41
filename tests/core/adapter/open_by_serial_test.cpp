// Opening one adapter of several by its FTDI serial number, against the
// simulated station (the sensor's adapter "ZR42A001" behind two others).
#include "clock/clock.h"
#include "firmware/core/Flashloader.h"
#include "protocol/Comds.h"
#include "sim/sim_provider.h"

#include <gtest/gtest.h>

namespace {

struct Station {
    Station()
    {
        sim::SimProfile profile;
        profile.extraAdapters = {"Setup_Interface", "FT232R USB UART"};  // serials FTX00001, FTX00002
        device = std::make_shared<sim::SimZorm42>(clock, profile);
        table = sim::MakeSimulatedTable(device);
    }
    VirtualClock clock{0};
    std::shared_ptr<sim::SimZorm42> device;
    std::shared_ptr<d2xx::D2xxTable> table;
};

TEST(AdapterBySerial, OpensTheAdapterWithThatSerialOnly)
{
    struct Case {
        const char* name;
        AdapterSelector adapter;
        std::uint16_t openResult;
        bool sensorAnswers;
    };
    const Case cases[] = {
        {"the sensor's adapter", AdapterSelector::BySerial("ZR42A001"), 0, true},
        {"another adapter", AdapterSelector::BySerial("FTX00001"), 0, false},
        {"unknown serial", AdapterSelector::BySerial("ZR42A002"), 225, false},
        {"a description is no serial", AdapterSelector::BySerial("Setup_Interface"), 225, false},
        {"case matters", AdapterSelector::BySerial("zr42a001"), 225, false},
        // By description the first "Setup_Interface" in the list wins, and
        // on this station that is not the sensor's adapter.
        {"by description", AdapterSelector("Setup_Interface"), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Station station;
        CComDs comDs(station.table, station.clock);
        ASSERT_EQ(comDs.Open(c.adapter, 1200, 2), c.openResult);
        EXPECT_EQ(station.device->AdapterOpen(), c.sensorAnswers);
        if (c.openResult != 0)
            continue;
        int type = 1;
        std::uint16_t version = 0;
        std::uint8_t extension = 0;
        EXPECT_EQ(comDs.Connect(0, type, version, extension) == 0, c.sensorAnswers);
        comDs.Close();
    }
}

TEST(AdapterBySerial, TheBootloaderOpensBySerialToo)
{
    Station station;
    CFlashloader loader(station.table, station.clock);
    ASSERT_EQ(loader.Open(AdapterSelector::BySerial("ZR42A001"), 1200), 0);
    EXPECT_TRUE(station.device->AdapterOpen());
}

} // namespace
