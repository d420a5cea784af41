// The providers behind the adapter class: the vendor library through the
// run-time loader (played by a stand-in library), libftdi1 without any
// hardware, and the choice between them.
#include "adapter/Cftdi_mrt.h"
#include "adapter/provider.h"
#include "clock/clock.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

using namespace d2xx;

#ifdef FAKE_FTD2XX_PATH
TEST(VendorProvider, ServesTheAdapterThroughTheLoadedLibrary)
{
    auto table = LoadVendorD2xx(FAKE_FTD2XX_PATH);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->providerName, "D2XX library");

    CFTDI_MRT adapter(table);
    ASSERT_EQ(adapter.OpenByDescription("Setup_Interface", 1200, 8, 0, 2), 0);
    EXPECT_EQ(adapter.SetTimeouts(150, 100), 0);
    EXPECT_EQ(adapter.SetCbusPins(true, 2, 2, 0, 2), 0);
    EXPECT_EQ(adapter.SetDtr(), 0);

    const std::array<std::uint8_t, 4> request = {'$', 0x00, 0x7F, 0x5D};
    ASSERT_EQ(adapter.Write(request.data(), 4), 0);
    std::uint32_t waiting = 0;
    EXPECT_EQ(adapter.GetRxCount(waiting), 0);
    EXPECT_EQ(waiting, 4u);
    std::array<std::uint8_t, 4> echo{};
    std::uint32_t got = 0;
    EXPECT_EQ(adapter.Read(echo.data(), 4, got), 0);
    EXPECT_EQ(got, 4u);
    EXPECT_EQ(echo, request);

    // While this session holds the adapter, a second one cannot have it.
    CFTDI_MRT second(table);
    EXPECT_EQ(second.OpenByDescription("Setup_Interface", 1200, 8, 0, 2), 226);

    EXPECT_EQ(adapter.Close(), 0);
    CFTDI_MRT third(table);
    EXPECT_EQ(third.OpenByDescription("Setup_Interface", 1200, 8, 0, 2), 0);
    EXPECT_EQ(third.Close(), 0);
}

TEST(ProviderSelection, HardwarePrefersTheVendorLibrary)
{
    VirtualClock clock;
    EXPECT_EQ(SelectAdapterProvider(AdapterChoice::Hardware, clock, FAKE_FTD2XX_PATH).name(), "D2XX library");
}
#endif

#ifdef _WIN32
constexpr const char* kMissingLibrary = "does-not-exist.dll";
constexpr const char* kLibraryWithoutD2xx = "kernel32.dll";
#else
constexpr const char* kMissingLibrary = "libdoes-not-exist.so";
constexpr const char* kLibraryWithoutD2xx = "libc.so.6";
#endif

TEST(VendorProvider, MissingLibraryOrFunctionGivesNothing)
{
    EXPECT_EQ(LoadVendorD2xx(kMissingLibrary), nullptr);
    EXPECT_EQ(LoadVendorD2xx(""), nullptr);
    // A library that loads but lacks the D2XX functions.
    EXPECT_EQ(LoadVendorD2xx(kLibraryWithoutD2xx), nullptr);
}

#ifdef _WIN32
// The program's own choice on Windows: the vendor's FTD2XX.DLL, found by the
// loader beside the program (here the stand-in), else no provider at all.
TEST(ProviderSelection, WindowsFindsTheVendorLibraryBesideTheProgram)
{
    VirtualClock clock;
    EXPECT_EQ(SelectAdapterProvider(AdapterChoice::Hardware, clock).name(), "D2XX library");
    const AdapterProvider none = SelectAdapterProvider(AdapterChoice::Hardware, clock, kMissingLibrary);
    EXPECT_EQ(none.table, nullptr);
    CFTDI_MRT adapter(none.table);
    EXPECT_NE(adapter.OpenByDescription("Setup_Interface", 1200, 8, 0, 2), 0);
}
#endif

TEST(ProviderSelection, SimulatorServesTheSimulatedSensor)
{
    VirtualClock clock;
    const AdapterProvider p = SelectAdapterProvider(AdapterChoice::Simulator, clock);
    ASSERT_NE(p.table, nullptr);
    EXPECT_EQ(p.name(), "simulated ZORM42");
    EXPECT_NE(p.simulator, nullptr);
}

// libftdi1 is the Linux fallback; Windows builds have only the vendor library.
#ifdef ZORM42_HAVE_LIBFTDI1
TEST(ProviderSelection, HardwareFallsBackToLibftdi)
{
    VirtualClock clock;
    const AdapterProvider p = SelectAdapterProvider(AdapterChoice::Hardware, clock, kMissingLibrary);
    ASSERT_NE(p.table, nullptr);
    EXPECT_EQ(p.name(), "libftdi1");
    EXPECT_EQ(p.simulator, nullptr);
}

// No adapter is attached on a build machine: the libftdi1 provider must
// report that plainly, and never touch a handle it did not give out.
TEST(LibftdiProvider, WithoutTheAdapter)
{
    VirtualClock clock;
    auto table = MakeLibftdiD2xx(clock);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->providerName, "libftdi1");

    DWORD count = 12345;
    EXPECT_EQ(table->CreateDeviceInfoList(&count), FT_OK);
    EXPECT_NE(count, 12345u);

    CFTDI_MRT adapter(table);
    EXPECT_EQ(adapter.OpenByDescription("ZORM42 adapter that is not attached", 1200, 8, 0, 2), 225);
    EXPECT_FALSE(adapter.IsOpen());

    int notOurs = 0;
    FT_HANDLE h = &notOurs;
    DWORD a = 0, b = 0, c = 0;
    std::uint8_t buf[4] = {};
    EXPECT_EQ(table->ResetDevice(h), FT_INVALID_HANDLE);
    EXPECT_EQ(table->SetBaudRate(h, 1200), FT_INVALID_HANDLE);
    EXPECT_EQ(table->SetDataCharacteristics(h, 8, 0, 2), FT_INVALID_HANDLE);
    EXPECT_EQ(table->SetTimeouts(h, 150, 100), FT_INVALID_HANDLE);
    EXPECT_EQ(table->GetStatus(h, &a, &b, &c), FT_INVALID_HANDLE);
    EXPECT_EQ(table->Read(h, buf, 4, &a), FT_INVALID_HANDLE);
    EXPECT_EQ(table->Write(h, buf, 4, &a), FT_INVALID_HANDLE);
    EXPECT_EQ(table->SetDtr(h), FT_INVALID_HANDLE);
    EXPECT_EQ(table->ClrRts(h), FT_INVALID_HANDLE);
    EXPECT_EQ(table->SetBitMode(h, 0x44, 0x20), FT_INVALID_HANDLE);
    EXPECT_EQ(table->Close(h), FT_INVALID_HANDLE);
}
#endif

} // namespace
