// One table of adapter behaviours, run against every provider with the
// simulated sensor behind it: the simulator itself, the vendor library
// through the run-time loader (its stand-in serving the simulator), and
// libftdi1 over the stand-in USB bus (an FT232R with the simulator behind
// its UART). What the adapter class and the layers above see must not
// depend on which one serves.
#include "usb_standin.h"

#include "adapter/Cftdi_mrt.h"
#include "adapter/adapter_list.h"
#include "adapter/provider.h"
#include "adapter/trace_table.h"
#include "clock/clock.h"
#include "session/core/sensor_session.h"
#include "sim/sim_provider.h"
#include "sim/sim_zorm42.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <array>
#include <regex>

namespace {

// The three ways a D2XX table reaches the simulated sensor. Each value is one provider for the
// suites below.
enum class Path { Simulator, VendorLibrary, Libftdi };

// Gives each parameterized test name its provider part.
std::string Name(const testing::TestParamInfo<Path>& info)
{
    switch (info.param) {
    case Path::Simulator:
        return "Simulator";
    case Path::VendorLibrary:
        return "VendorLibrary";
    case Path::Libftdi:
        return "Libftdi";
    }
    return "Unknown";
}

// Framing codes as the adapter's Open takes them: 8 data bits, stop code 0, parity 2 for even and
// 0 for none. The simulator's log must show exactly these numbers, as in {1200, 8, 0, 2}.
constexpr std::uint8_t kWord = 8, kOneStop = 0, kEven = 2, kNone = 0;
// A four-byte request starting with '$'; the tests compare the echo byte for byte against it.
const std::array<std::uint8_t, 4> kRequest = {'$', 0x00, 0x7F, 0x5D};

class AdapterBehaviour : public testing::TestWithParam<Path> {
protected:
    void SetUp() override
    {
        // Each test gets a new simulated sensor on the fixture's clock, so faults and line state
        // do not carry over between tests.
        device = std::make_shared<sim::SimZorm42>(clock);
        simTable = sim::MakeSimulatedTable(device);
        // Built after simTable, because every path serves that same table.
        table = TableFor(GetParam());
        ASSERT_NE(table, nullptr);
    }

    void TearDown() override
    {
        // The table is dropped first. Then the USB bus is detached, and the vendor library gets
        // null so it goes back to its built-in devices.
        table.reset();
        usb_standin::Detach();
        if (serve != nullptr)
            serve(nullptr);
    }

    std::shared_ptr<const d2xx::D2xxTable> TableFor(Path path)
    {
        switch (path) {
        case Path::Simulator:
            return simTable;
        case Path::VendorLibrary: {
#ifdef FAKE_FTD2XX_PATH
            // The provider loads the library through the run-time loader. A second dlopen of the
            // same path gives this test a handle for fake_ftd2xx_serve, which routes every
            // exported FT_ call to simTable.
            auto vendor = LoadVendorD2xx(FAKE_FTD2XX_PATH);
            void* library = dlopen(FAKE_FTD2XX_PATH, RTLD_NOW);
            serve = library ? reinterpret_cast<void (*)(const void*)>(dlsym(library, "fake_ftd2xx_serve")) : nullptr;
            // Without the library or its serve function the table is null, and SetUp's ASSERT_NE
            // fails.
            if (serve == nullptr)
                return nullptr;
            serve(simTable.get());
            return vendor;
#else
            return nullptr;
#endif
        }
        case Path::Libftdi:
            // The USB bus gets the simulator and the clock, and the libftdi provider talks to that
            // bus.
            usb_standin::Attach(simTable, clock);
            return MakeLibftdiD2xx(clock);
        }
        return nullptr;
    }

    // Opens at 1200 baud 8E1, by default the setup adapter by description; returns the adapter's
    // code, 0 on success.
    std::uint16_t OpenSensorLine(CFTDI_MRT& adapter, const AdapterSelector& which = "Setup_Interface")
    {
        return adapter.Open(which, 1200, kWord, kOneStop, kEven);
    }

    // Waits on the clock until `count` bytes wait in the queue (at most 200 ms).
    std::uint32_t WaitFor(CFTDI_MRT& adapter, std::uint32_t count)
    {
        // Polls once per virtual millisecond and stops on a nonzero code or once count bytes wait.
        // After 200 polls it returns the last count seen; the 4-byte echo at 1200 8E1 needs about
        // 37.
        std::uint32_t waiting = 0;
        for (int ms = 0; ms < 200; ++ms) {
            if (adapter.GetRxCount(waiting) != 0 || waiting >= count)
                break;
            clock.SleepMs(1);
        }
        return waiting;
    }

    // Virtual time that SleepMs advances, so waits cost no real time and line timings come out
    // exact.
    VirtualClock clock;
    std::shared_ptr<sim::SimZorm42> device;
    std::shared_ptr<d2xx::D2xxTable> simTable;
    std::shared_ptr<const d2xx::D2xxTable> table;
    void (*serve)(const void*) = nullptr;
};

TEST_P(AdapterBehaviour, OpensByDescriptionAndBySerial)
{
    struct Case {
        AdapterSelector which;
        std::uint16_t code;
    };
    // Each selector with the code Open must give: 0 opens, and 225 for a description or serial
    // that matches nothing exactly.
    const Case cases[] = {
        {"Setup_Interface", 0},
        {AdapterSelector::BySerial("ZR42A001"), 0},
        {"setup_interface", 225},                     // letter case counts
        {AdapterSelector::BySerial("ZR42A999"), 225},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.which.text);
        CFTDI_MRT adapter(table);
        EXPECT_EQ(OpenSensorLine(adapter, c.which), c.code);
        EXPECT_EQ(adapter.IsOpen(), c.code == 0);
        if (adapter.IsOpen()) {
            EXPECT_EQ(adapter.Close(), 0);
        }
    }
    // Every provider lists only the setup adapter, with the simulator's description and serial.
    const std::vector<ListedAdapter> listed = ListAdapters(table.get());
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].description, "Setup_Interface");
    EXPECT_EQ(listed[0].serial, "ZR42A001");
}

TEST_P(AdapterBehaviour, LineSettingsReachTheWire)
{
    CFTDI_MRT adapter(table);
    ASSERT_EQ(OpenSensorLine(adapter), 0);
    ASSERT_EQ(adapter.Write(kRequest.data(), 1), 0);
    ASSERT_FALSE(device->WriteLog().empty());
    // The simulator logs each write with the line settings in force, so this checks what reached
    // the device and not only the adapter object.
    EXPECT_EQ(device->WriteLog().back().line, (sim::LineSettings{1200, 8, 0, 2}));

    ASSERT_EQ(adapter.SetLineParameters(4800, kWord, kOneStop, kNone), 0);
    ASSERT_EQ(adapter.Write(kRequest.data(), 1), 0);
    EXPECT_EQ(device->WriteLog().back().line, (sim::LineSettings{4800, 8, 0, 0}));
    // 1000 baud is refused with 227, while 1200 and 4800 are taken.
    EXPECT_EQ(adapter.SetLineParameters(1000, kWord, kOneStop, kNone), 227);
    EXPECT_EQ(adapter.Close(), 0);
}

TEST_P(AdapterBehaviour, ModemLinesAndCbusLevels)
{
    CFTDI_MRT adapter(table);
    ASSERT_EQ(OpenSensorLine(adapter), 0);
    EXPECT_EQ(adapter.SetDtr(), 0);
    EXPECT_TRUE(device->Dtr());
    EXPECT_EQ(adapter.SetRts(), 0);
    EXPECT_EQ(adapter.ClrRts(), 0);
    EXPECT_EQ(adapter.ClrDtr(), 0);
    EXPECT_FALSE(device->Dtr());

    // These levels give mask 0x44 and mode 0x20. Changing the fourth argument to 1 gives mask
    // 0x40, and CBUS off gives mode 0x00.
    EXPECT_EQ(adapter.SetCbusPins(true, 2, 2, 0, 2), 0);
    EXPECT_EQ(device->LastBitMask(), 0x44);
    EXPECT_EQ(device->LastBitMode(), 0x20);
    EXPECT_EQ(adapter.SetCbusPins(true, 2, 2, 1, 2), 0);
    EXPECT_EQ(device->LastBitMask(), 0x40);
    EXPECT_EQ(adapter.SetCbusPins(false, 0, 0, 0, 0), 0);
    EXPECT_EQ(device->LastBitMode(), 0x00);
    EXPECT_EQ(adapter.Close(), 0);
}

// Four bytes at 1200 baud 8E1 take 36.7 ms on the line; the echo is not
// there before, and not much later either (a latency period at most).
TEST_P(AdapterBehaviour, EchoComesAtTheSpeedOfTheLine)
{
    CFTDI_MRT adapter(table);
    ASSERT_EQ(OpenSensorLine(adapter), 0);
    ASSERT_EQ(adapter.SetTimeouts(150, 100), 0);
    // 4 bytes × 11 bits ÷ 1200 baud = 36 667 us. The bounds of 36 600 and 40 000 allow for
    // rounding and one latency period.
    const std::int64_t start = clock.NowUs();
    ASSERT_EQ(adapter.Write(kRequest.data(), 4), 0);
    std::uint32_t waiting = 0;
    // No virtual time has passed since the write, so the whole echo cannot be there yet.
    ASSERT_EQ(adapter.GetRxCount(waiting), 0);
    EXPECT_LT(waiting, 4u);
    EXPECT_EQ(WaitFor(adapter, 4), 4u);
    const std::int64_t elapsed = clock.NowUs() - start;
    EXPECT_GE(elapsed, 36'600);
    EXPECT_LE(elapsed, 40'000);
    std::array<std::uint8_t, 4> echo{};
    std::uint32_t got = 0;
    ASSERT_EQ(adapter.Read(echo.data(), 4, got), 0);
    EXPECT_EQ(got, 4u);
    EXPECT_EQ(echo, kRequest);
    EXPECT_EQ(adapter.Close(), 0);
}

TEST_P(AdapterBehaviour, TheSensorAnswersThroughIt)
{
    SensorSession session(table, clock);
    const ConnectOutcome c = session.Connect();
    ASSERT_TRUE(c.ok());
    EXPECT_EQ(session.Data().serialText, "12.345678.9ABC");
    EXPECT_TRUE(session.ReadLive().ok());
    session.End();
    // Ending the session drops DTR, the line these tests watch for the sensor's supply.
    EXPECT_FALSE(device->Dtr());
}

// The window quitting while connected closes the adapter without ending the
// session first; a session object dropped while connected the same.
TEST_P(AdapterBehaviour, QuittingWhileConnectedLeavesTheSensorUnpowered)
{
    {
        SensorSession session(table, clock);
        ASSERT_TRUE(session.Connect().ok());
        ASSERT_TRUE(device->Dtr());
        session.Close();
        EXPECT_FALSE(device->Dtr());
    }
    {
        SensorSession session(table, clock);
        ASSERT_TRUE(session.Connect().ok());
        ASSERT_TRUE(device->Dtr());
    }
    // The second session left scope still connected, so its destruction alone must have dropped
    // DTR.
    EXPECT_FALSE(device->Dtr());
}

TEST_P(AdapterBehaviour, UnplugFailsEveryCallUntilReopened)
{
    {
        CFTDI_MRT adapter(table);
        ASSERT_EQ(OpenSensorLine(adapter), 0);
        // From here the old handle fails every call: the write gives 235, the status query and
        // close give 233, and a new open gives 225.
        device->Faults().unplugged = true;
        EXPECT_EQ(adapter.Write(kRequest.data(), 4), 235);
        std::uint32_t waiting = 0;
        EXPECT_EQ(adapter.GetRxCount(waiting), 233);
        EXPECT_EQ(adapter.Close(), 233);
        CFTDI_MRT other(table);
        EXPECT_EQ(OpenSensorLine(other), 225);
    }
    // Plugged in again, a new adapter object opens normally.
    device->Faults().unplugged = false;
    CFTDI_MRT again(table);
    EXPECT_EQ(OpenSensorLine(again), 0);
    EXPECT_EQ(again.Close(), 0);
}

TEST_P(AdapterBehaviour, BusyWhileAnotherHoldsIt)
{
    CFTDI_MRT first(table);
    ASSERT_EQ(OpenSensorLine(first), 0);
    CFTDI_MRT second(table);
    // A second open gives 226 while the first holds the adapter; once the first closes, the same
    // object opens.
    EXPECT_EQ(OpenSensorLine(second), 226);
    EXPECT_EQ(first.Close(), 0);
    EXPECT_EQ(OpenSensorLine(second), 0);
    EXPECT_EQ(second.Close(), 0);
}

// Whatever ends the session, the sensor is left without supply.
TEST_P(AdapterBehaviour, CloseDropsTheLines)
{
    {
        CFTDI_MRT adapter(table);
        ASSERT_EQ(OpenSensorLine(adapter), 0);
        ASSERT_EQ(adapter.SetCbusPins(true, 2, 2, 0, 2), 0);
        ASSERT_EQ(adapter.SetDtr(), 0);
        ASSERT_TRUE(device->Dtr());
        EXPECT_EQ(adapter.Close(), 0);
        EXPECT_FALSE(device->Dtr());
    }
    {
        // Dropped while connected (the program ends): the same.
        CFTDI_MRT adapter(table);
        ASSERT_EQ(OpenSensorLine(adapter), 0);
        ASSERT_EQ(adapter.SetDtr(), 0);
    }
    // Destroying the adapter without calling Close drops DTR as well.
    EXPECT_FALSE(device->Dtr());
}

// --verbose: the same calls give the same trace lines, whoever serves.
TEST_P(AdapterBehaviour, TraceHasTheSameFormThroughEveryProvider)
{
    std::vector<std::string> lines;
    // Wraps whichever provider serves and collects each call's trace line, ignoring its timestamp.
    auto traced = TraceD2xxTable(table, clock, [&](std::int64_t, const std::string& l) { lines.push_back(l); });
    CFTDI_MRT adapter(traced);
    ASSERT_EQ(OpenSensorLine(adapter), 0);
    ASSERT_EQ(adapter.Write(kRequest.data(), 4), 0);
    WaitFor(adapter, 4);
    std::array<std::uint8_t, 4> echo{};
    std::uint32_t got = 0;
    ASSERT_EQ(adapter.Read(echo.data(), 4, got), 0);
    ASSERT_EQ(adapter.Close(), 0);

    const std::vector<std::string> expected = {
        "FT_CreateDeviceInfoList -> FT_OK, 1 devices",
        "FT_GetDeviceInfoList -> FT_OK: \"Setup_Interface\" \"ZR42A001\"",
        "FT_ResetDevice -> FT_OK",
        "FT_SetBaudRate 1200 -> FT_OK",
        "FT_SetDataCharacteristics bits 8, stop 0, parity 2 -> FT_OK",
        "FT_Write 4: 24 00 7F 5D -> FT_OK, 4 written",
        "FT_Read 4 -> FT_OK, 4 read: 24 00 7F 5D",
        "FT_Close -> FT_OK",
    };
    // Each expected line may appear anywhere in the trace, so extra calls such as WaitFor's status
    // queries do not disturb the check.
    for (const std::string& e : expected)
        EXPECT_NE(std::find(lines.begin(), lines.end(), e), lines.end()) << e;
    // The parenthesised part of the OpenEx line is left open: any text matches.
    const std::regex open("FT_OpenEx \"Setup_Interface\" by description \\(.+\\) -> FT_OK");
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return std::regex_match(l, open); }));
}

// What only the USB path has: a close sends nothing to the chip, so the
// provider must have told it to drop its lines and leave CBUS bit-bang;
// and a device that may not be opened shows up without its strings.
class LibftdiPath : public AdapterBehaviour {};

TEST_P(LibftdiPath, TheChipIsLeftWithoutLinesAndBitBang)
{
    CFTDI_MRT adapter(table);
    ASSERT_EQ(OpenSensorLine(adapter), 0);
    ASSERT_EQ(adapter.SetCbusPins(true, 2, 2, 0, 2), 0);
    ASSERT_EQ(adapter.SetDtr(), 0);
    ASSERT_EQ(adapter.SetRts(), 0);
    // While the adapter is open, the chip on the bus holds CBUS mode 0x20, 1200 baud and a latency
    // of 1 ms.
    EXPECT_EQ(usb_standin::Chip("ZR42A001").bitMode, 0x20);
    EXPECT_EQ(usb_standin::Chip("ZR42A001").baud, 1200u);
    EXPECT_EQ(usb_standin::Chip("ZR42A001").latencyMs, 1);
    EXPECT_EQ(adapter.Close(), 0);
    const usb_standin::ChipState chip = usb_standin::Chip("ZR42A001");
    EXPECT_FALSE(chip.dtr);
    EXPECT_FALSE(chip.rts);
    // After Close the chip has DTR and RTS low and bit mode 0, and no handle is left open on the
    // bus.
    EXPECT_EQ(chip.bitMode, 0x00);
    EXPECT_EQ(usb_standin::OpenHandles(), 0);
}

TEST_P(LibftdiPath, WhyTheAdapterCouldNotBeOpened)
{
    // With access denied, the open gives 225, the same code as no match, and DiagnoseAdapterOpen
    // tells the cases apart from the listing.
    usb_standin::SetAccessDenied(true);
    CFTDI_MRT denied(table);
    const std::uint16_t code = OpenSensorLine(denied);
    EXPECT_EQ(code, 225);
    EXPECT_EQ(DiagnoseAdapterOpen(ListAdapters(table.get()), "Setup_Interface", code), AdapterTrouble::NoPermission);
    usb_standin::SetAccessDenied(false);

    CFTDI_MRT holder(table);
    ASSERT_EQ(OpenSensorLine(holder), 0);
    CFTDI_MRT second(table);
    // While holder keeps the adapter, the second open's code and the listing give Busy.
    EXPECT_EQ(DiagnoseAdapterOpen(ListAdapters(table.get()), "Setup_Interface", OpenSensorLine(second)),
              AdapterTrouble::Busy);
    EXPECT_EQ(holder.Close(), 0);

    // With the simulator's noAdapter fault, the diagnosis becomes NoDevice.
    device->Faults().noAdapter = true;
    CFTDI_MRT none(table);
    EXPECT_EQ(DiagnoseAdapterOpen(ListAdapters(table.get()), "Setup_Interface", OpenSensorLine(none)),
              AdapterTrouble::NoDevice);
}

// The USB-only checks run on the libftdi path alone.
INSTANTIATE_TEST_SUITE_P(UsbOnly, LibftdiPath, testing::Values(Path::Libftdi), Name);

// Every shared behaviour runs three times, once per provider.
INSTANTIATE_TEST_SUITE_P(EveryProvider, AdapterBehaviour,
                         testing::Values(Path::Simulator, Path::VendorLibrary, Path::Libftdi), Name);

} // namespace
