// The adapter class's result codes against a scripted D2XX table: which
// library calls are made, in which order, and what each failure turns into.
#include "fake_d2xx.h"

#include "adapter/Cftdi_mrt.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>

namespace {

using namespace d2xx;
// Used wherever a test only needs a library call to fail.
constexpr FT_STATUS kFail = FT_IO_ERROR;

// ---------------------------------------------------------------------------
// Opening: finding the adapter by its description and the line parameters.

struct OpenCase {
    const char* name;
    // May be null to keep the fake's defaults; the "Ok" case relies on those defaults holding a
    // "Setup_Interface" record.
    std::function<void(FakeD2xx&)> setUp;
    std::string wanted;
    std::uint32_t baud;
    std::uint8_t bits, stop, parity;
    std::uint16_t expected;
    // Whether IsOpen() holds after the call; failures in the line parameters come after the device
    // is opened, so they still leave it true.
    bool openAfterwards;
};

// Lets gtest print a case by its name instead of its raw bytes, which it cannot show for the
// std::function member.
void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

class OpenTest : public ::testing::TestWithParam<OpenCase> {};

TEST_P(OpenTest, ResultCodeAndHandle)
{
    const OpenCase& c = GetParam();
    FakeD2xx fake;
    if (c.setUp)
        c.setUp(fake);
    CFTDI_MRT adapter(fake.Table());
    EXPECT_EQ(adapter.OpenByDescription(c.wanted, c.baud, c.bits, c.stop, c.parity), c.expected);
    EXPECT_EQ(adapter.IsOpen(), c.openAfterwards);
}

// The returned set-up function captures the list by value, so it stays valid after the argument is
// gone.
const auto setup = [](std::vector<std::string> d) {
    return [d](FakeD2xx& f) { f.descriptions = d; };
};

// Codes seen here: 225 when no record matches or listing fails, 226 when opening or the reset
// fails, 227 for a rejected baud rate, 228 for a failed baud call, 229, 230 and 231 for a rejected
// word length, parity and stop setting, and 232 for a failed data characteristics call.
INSTANTIATE_TEST_SUITE_P(
    Adapter, OpenTest,
    ::testing::Values(
        OpenCase{"Ok", nullptr, "Setup_Interface", 1200, 8, 0, 2, 0, true},
        OpenCase{"FoundAfterOtherDevices", setup({"FT232R USB UART", "Setup_Interface"}), "Setup_Interface",
                 4800, 8, 0, 0, 0, true},
        OpenCase{"NoDevice", setup({}), "Setup_Interface", 1200, 8, 0, 2, 225, false},
        OpenCase{"OtherDescription", setup({"FT232R USB UART"}), "Setup_Interface", 1200, 8, 0, 2, 225, false},
        OpenCase{"DiffersInCase", setup({"setup_interface"}), "Setup_Interface", 1200, 8, 0, 2, 225, false},
        OpenCase{"LongerDescription", setup({"Setup_Interface2"}), "Setup_Interface", 1200, 8, 0, 2, 225, false},
        OpenCase{"ShorterDescription", setup({"Setup_Interfac"}), "Setup_Interface", 1200, 8, 0, 2, 225, false},
        OpenCase{"ListCountFails", [](FakeD2xx& f) { f.createStatus = kFail; }, "Setup_Interface", 1200, 8, 0,
                 2, 225, false},
        OpenCase{"ListFails", [](FakeD2xx& f) { f.listStatus = kFail; }, "Setup_Interface", 1200, 8, 0, 2, 225,
                 false},
        // A description field without terminator is compared within its
        // 64 bytes only.
        OpenCase{"UnterminatedFieldFullMatch", [](FakeD2xx& f) { f.unterminatedFill = 'A'; },
                 std::string(64, 'A'), 1200, 8, 0, 2, 0, true},
        OpenCase{"UnterminatedFieldLongerWanted", [](FakeD2xx& f) { f.unterminatedFill = 'A'; },
                 std::string(65, 'A'), 1200, 8, 0, 2, 225, false},
        OpenCase{"AlreadyInUse", [](FakeD2xx& f) { f.openStatuses = {FT_DEVICE_NOT_OPENED}; }, "Setup_Interface",
                 1200, 8, 0, 2, 226, false},
        OpenCase{"SecondMatchOpens",
                 [](FakeD2xx& f) {
                     // Two records match but the first OpenEx reports the device busy and the
                     // second succeeds, so the adapter must try later matches instead of stopping
                     // at the first.
                     f.descriptions = {"Setup_Interface", "Setup_Interface"};
                     f.openStatuses = {FT_DEVICE_NOT_OPENED, FT_OK};
                 },
                 "Setup_Interface", 1200, 8, 0, 2, 0, true},
        // Line parameter failures leave the device open with its handle set.
        OpenCase{"ResetFails", [](FakeD2xx& f) { f.resetStatus = kFail; }, "Setup_Interface", 1200, 8, 0, 2, 226,
                 true},
        OpenCase{"Baud1000", nullptr, "Setup_Interface", 1000, 8, 0, 2, 227, true},
        OpenCase{"SetBaudFails", [](FakeD2xx& f) { f.baudStatus = kFail; }, "Setup_Interface", 1200, 8, 0, 2, 228,
                 true},
        OpenCase{"WordLength9", nullptr, "Setup_Interface", 1200, 9, 0, 2, 229, true},
        OpenCase{"Parity3", nullptr, "Setup_Interface", 1200, 8, 0, 3, 230, true},
        OpenCase{"StopBits1", nullptr, "Setup_Interface", 1200, 8, 1, 2, 231, true},
        OpenCase{"DataCharacteristicsFail", [](FakeD2xx& f) { f.dataStatus = kFail; }, "Setup_Interface", 1200,
                 8, 0, 2, 232, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdapterOpen, MatchingRecordIsOpenedByDescription)
{
    FakeD2xx fake;
    fake.descriptions = {"FT232R USB UART", "Setup_Interface"};
    CFTDI_MRT adapter(fake.Table());
    ASSERT_EQ(adapter.OpenByDescription("Setup_Interface", 1200, 8, 0, 2), 0);
    // Only the matching record's description reaches OpenEx, not the first record listed.
    EXPECT_EQ(fake.openedWith, std::vector<std::string>{"Setup_Interface"});
    // The arguments of the open call are handed to the library unchanged.
    EXPECT_EQ(fake.lastBaud, 1200u);
    EXPECT_EQ(fake.lastBits, 8);
    EXPECT_EQ(fake.lastStop, 0);
    EXPECT_EQ(fake.lastParity, 2);
}

// The comparison is case sensitive, and a failed match returns 225 before any open attempt.
TEST(AdapterOpen, NoMatchNeverCallsOpenEx)
{
    FakeD2xx fake;
    fake.descriptions = {"setup_interface"};
    CFTDI_MRT adapter(fake.Table());
    EXPECT_EQ(adapter.OpenByDescription("Setup_Interface", 1200, 8, 0, 2), 225);
    EXPECT_EQ(fake.Count("OpenEx"), 0);
}

// ---------------------------------------------------------------------------
// Line parameters on an open device: checks in their order, before any
// library call.

struct LineCase {
    std::uint32_t baud;
    std::uint8_t bits, stop, parity;
    std::uint16_t expected;
};

void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.baud << " baud, " << int(c.bits) << " bits, stop " << int(c.stop) << ", parity " << int(c.parity);
}

class LineParameterTest : public ::testing::TestWithParam<LineCase> {};

// Every rejected value is refused before the device is touched, and the first failed check sets
// the code.
TEST_P(LineParameterTest, FirstFailedCheckWins)
{
    const LineCase& c = GetParam();
    FakeD2xx fake;
    CFTDI_MRT adapter(fake.Table());
    ASSERT_EQ(adapter.OpenByDescription("Setup_Interface", 1200, 8, 0, 2), 0);
    // Cleared so the check below sees only the calls made by SetLineParameters.
    fake.calls.clear();
    EXPECT_EQ(adapter.SetLineParameters(c.baud, c.bits, c.stop, c.parity), c.expected);
    if (c.expected != 0) {
        EXPECT_TRUE(fake.calls.empty()) << "a rejected value must not reach the device";
    } else {
        // The success path resets the device and then sets baud rate and data characteristics in
        // this order.
        EXPECT_EQ(fake.calls,
                  (std::vector<std::string>{"ResetDevice", "SetBaudRate", "SetDataCharacteristics"}));
    }
}

// Accepted here: baud 300, 14400 and 921600, 7 or 8 bits, stop 0 or 2, parity 0 to 2. The case
// 1000, 9, 1, 3 fails every check but gives 227, so the baud rate is checked first, then word
// length, parity and stop setting.
INSTANTIATE_TEST_SUITE_P(Adapter, LineParameterTest,
                         ::testing::Values(LineCase{300, 7, 2, 1, 0}, LineCase{921600, 8, 0, 0, 0},
                                           LineCase{14400, 8, 0, 2, 0}, LineCase{0, 8, 0, 2, 227},
                                           LineCase{1201, 8, 0, 2, 227}, LineCase{1843200, 8, 0, 2, 227},
                                           LineCase{1000, 9, 1, 3, 227}, LineCase{1200, 6, 1, 3, 229},
                                           LineCase{1200, 8, 1, 3, 230}, LineCase{1200, 8, 1, 2, 231},
                                           LineCase{1200, 8, 3, 0, 231}));

// ---------------------------------------------------------------------------
// Operations on an open adapter.

class OpenAdapter : public ::testing::Test {
protected:
    // The ASSERT aborts the test if opening fails, and clearing the calls leaves each test only
    // its own.
    void SetUp() override
    {
        ASSERT_EQ(adapter.OpenByDescription("Setup_Interface", 1200, 8, 0, 2), 0);
        fake.calls.clear();
    }
    FakeD2xx fake;
    // Members are initialised in declaration order, so fake must stay above adapter for Table() to
    // be ready.
    CFTDI_MRT adapter{fake.Table()};
};

TEST_F(OpenAdapter, TimeoutsArePassedReadThenWrite)
{
    // The read timeout comes first; a failed call gives 232, the same code as a failed data
    // characteristics call.
    EXPECT_EQ(adapter.SetTimeouts(150, 100), 0);
    EXPECT_EQ(fake.lastReadTimeout, 150u);
    EXPECT_EQ(fake.lastWriteTimeout, 100u);
    fake.timeoutsStatus = kFail;
    EXPECT_EQ(adapter.SetTimeouts(600, 100), 232);
}

// On failure GetRxCount returns 233 and resets the count to 0 instead of keeping the old value.
TEST_F(OpenAdapter, RxCount)
{
    fake.rx = {1, 2, 3};
    std::uint32_t n = 99;
    EXPECT_EQ(adapter.GetRxCount(n), 0);
    EXPECT_EQ(n, 3u);
    fake.statusStatus = kFail;
    EXPECT_EQ(adapter.GetRxCount(n), 233);
    EXPECT_EQ(n, 0u);
}

// With nothing waiting, Read returns at once without calling the library's Read, so it never waits
// out a timeout.
TEST_F(OpenAdapter, ReadWithNothingWaitingReturnsAtOnce)
{
    std::uint8_t buf[8];
    std::uint32_t got = 77;
    EXPECT_EQ(adapter.Read(buf, 8, got), 0);
    EXPECT_EQ(got, 0u);
    EXPECT_EQ(fake.Count("Read"), 0);
}

TEST_F(OpenAdapter, ReadTakesWhatArrived)
{
    fake.rx = {0x24, 0x01};
    std::uint8_t buf[8] = {};
    std::uint32_t got = 0;
    EXPECT_EQ(adapter.Read(buf, 8, got), 0);
    EXPECT_EQ(got, 2u);
    EXPECT_EQ(buf[0], 0x24);
    EXPECT_EQ(buf[1], 0x01);
    // Read asks for the queue length first and then reads.
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"GetStatus", "Read"}));
}

// A failed read and a failed status query both give 236.
TEST_F(OpenAdapter, ReadFailures)
{
    std::uint8_t buf[4];
    std::uint32_t got = 0;
    fake.rx = {1};
    fake.readStatus = kFail;
    EXPECT_EQ(adapter.Read(buf, 4, got), 236);

    // A failed status query is a failed read, not an idle line.
    fake.readStatus = FT_OK;
    fake.statusStatus = kFail;
    fake.calls.clear();
    EXPECT_EQ(adapter.Read(buf, 4, got), 236);
    EXPECT_EQ(got, 0u);
    EXPECT_EQ(fake.Count("Read"), 0);
}

// The fake claims more bytes than requested; the adapter still reports at most the 2 asked for.
TEST_F(OpenAdapter, ReadNeverReportsMoreThanAsked)
{
    fake.rx = {1, 2};
    fake.readExtra = 1000;
    std::uint8_t buf[2];
    std::uint32_t got = 0;
    EXPECT_EQ(adapter.Read(buf, 2, got), 0);
    EXPECT_EQ(got, 2u);
}

// A short write, 4 of 5 bytes here, is a failure with 235 just as a failed call is.
TEST_F(OpenAdapter, Write)
{
    const std::uint8_t five[5] = {'%', 3, 0x90, 0, 0};
    EXPECT_EQ(adapter.Write(five, 5), 0);
    fake.writeShortBy = 1;
    EXPECT_EQ(adapter.Write(five, 5), 235);
    fake.writeShortBy = 0;
    fake.writeStatus = kFail;
    EXPECT_EQ(adapter.Write(five, 5), 235);
}

// DrainInput reads until the queue is empty or the limit is reached: 10 bytes go entirely, while
// 5000 bytes with a limit of 4096 leave 904.
TEST_F(OpenAdapter, DrainInputEmptiesTheQueueButGivesUpOnABabblingLine)
{
    fake.rx.assign(10, 0x55);
    adapter.DrainInput(4096);
    EXPECT_TRUE(fake.rx.empty());

    fake.rx.assign(5000, 0x55);
    adapter.DrainInput(4096);
    EXPECT_EQ(fake.rx.size(), 5000u - 4096u);

    // A read that fails ends the drain instead of spinning on the same byte.
    fake.readStatus = kFail;
    fake.calls.clear();
    adapter.DrainInput(4096);
    // A single Read is made before the drain stops.
    EXPECT_EQ(fake.Count("Read"), 1);
}

// Close queries the status before closing, and the adapter then counts as closed.
TEST_F(OpenAdapter, Close)
{
    EXPECT_EQ(adapter.Close(), 0);
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"GetStatus", "Close"}));
    EXPECT_FALSE(adapter.IsOpen());
}

TEST_F(OpenAdapter, CloseFails)
{
    fake.closeStatus = kFail;
    EXPECT_EQ(adapter.Close(), 234);
}

// A failed status query gives 233 and Close is never called on the library.
TEST_F(OpenAdapter, CloseStopsWhenTheStatusQueryFails)
{
    fake.statusStatus = kFail;
    EXPECT_EQ(adapter.Close(), 233);
    EXPECT_EQ(fake.calls, std::vector<std::string>{"GetStatus"});
}

// After a close, each operation returns its own failure code without any library call.
TEST_F(OpenAdapter, ClosedHandleIsNeverUsedAgain)
{
    ASSERT_EQ(adapter.Close(), 0);
    fake.calls.clear();
    const std::uint8_t b = 0;
    std::uint32_t n = 0;
    EXPECT_EQ(adapter.Close(), 233);
    EXPECT_EQ(adapter.Write(&b, 1), 235);
    EXPECT_EQ(adapter.GetRxCount(n), 233);
    EXPECT_EQ(adapter.SetDtr(), 234);
    EXPECT_TRUE(fake.calls.empty());
}

// The destructor closes a still-open adapter, and an adapter already closed is not closed a second
// time: the count goes from 1 to 2.
TEST(AdapterLifetime, DroppedOpenAdapterIsClosedOnce)
{
    FakeD2xx fake;
    {
        CFTDI_MRT adapter(fake.Table());
        ASSERT_EQ(adapter.OpenByDescription("Setup_Interface", 1200, 8, 0, 2), 0);
    }
    EXPECT_EQ(fake.Count("Close"), 1);
    {
        CFTDI_MRT adapter(fake.Table());
        ASSERT_EQ(adapter.OpenByDescription("Setup_Interface", 1200, 8, 0, 2), 0);
        ASSERT_EQ(adapter.Close(), 0);
    }
    EXPECT_EQ(fake.Count("Close"), 2);
}

// ---------------------------------------------------------------------------
// DTR, RTS and the CBUS pins.

struct LineOp {
    const char* call;
    // A pointer to member lets one test body run for each of the four line calls.
    std::uint16_t (CFTDI_MRT::*op)();
};

void PrintTo(const LineOp& c, std::ostream* os) { *os << c.call; }

class LineOpTest : public ::testing::TestWithParam<LineOp> {};

// Closed gives 234 with no call, open gives 0 with exactly one call, and a failing call gives 238.
TEST_P(LineOpTest, Codes)
{
    const LineOp& c = GetParam();
    FakeD2xx fake;
    fake.descriptions = {};
    // An empty description list makes the open fail with 225, so this adapter stays closed.
    CFTDI_MRT closed(fake.Table());
    ASSERT_EQ(closed.OpenByDescription("Setup_Interface", 1200, 8, 0, 2), 225);
    EXPECT_EQ((closed.*c.op)(), 234);
    EXPECT_EQ(fake.Count(c.call), 0);

    // The same fake serves the second adapter, so its call counts continue from the first.
    fake.descriptions = {"Setup_Interface"};
    CFTDI_MRT open(fake.Table());
    ASSERT_EQ(open.OpenByDescription("Setup_Interface", 1200, 8, 0, 2), 0);
    EXPECT_EQ((open.*c.op)(), 0);
    EXPECT_EQ(fake.Count(c.call), 1);
    fake.lineStatus = kFail;
    EXPECT_EQ((open.*c.op)(), 238);
}

INSTANTIATE_TEST_SUITE_P(Adapter, LineOpTest,
                         ::testing::Values(LineOp{"SetDtr", &CFTDI_MRT::SetDtr}, LineOp{"ClrDtr", &CFTDI_MRT::ClrDtr},
                                           LineOp{"SetRts", &CFTDI_MRT::SetRts},
                                           LineOp{"ClrRts", &CFTDI_MRT::ClrRts}),
                         [](const auto& info) { return std::string(info.param.call); });

// One setting per CBUS pin, and the mask and mode the fake must receive.
struct CbusCase {
    bool enable;
    std::uint8_t p0, p1, p2, p3;
    std::uint8_t mask, mode;
};

void PrintTo(const CbusCase& c, std::ostream* os)
{
    *os << (c.enable ? "on " : "off ") << int(c.p0) << int(c.p1) << int(c.p2) << int(c.p3);
}

class CbusTest : public OpenAdapter, public ::testing::WithParamInterface<CbusCase> {};

TEST_P(CbusTest, MaskAndMode)
{
    const CbusCase& c = GetParam();
    EXPECT_EQ(adapter.SetCbusPins(c.enable, c.p0, c.p1, c.p2, c.p3), 0);
    EXPECT_EQ(fake.lastMask, c.mask);
    EXPECT_EQ(fake.lastMode, c.mode);
}

// The high nibble of the mask marks output pins and the low nibble their levels: 0 drives high, 1
// drives low, any other value leaves the pin an input. So 9, 0, 255, 1 gives outputs on pins 1 and
// 3 (0xA0) with pin 1 high (0x02), 0xA2. Disabling sends mask 0 and mode 0 whatever the pin
// settings.
INSTANTIATE_TEST_SUITE_P(Adapter, CbusTest,
                         ::testing::Values(CbusCase{true, 2, 2, 0, 2, 0x44, 0x20},  // CBUS2 driven high
                                           CbusCase{true, 2, 2, 1, 2, 0x40, 0x20},  // CBUS2 driven low
                                           CbusCase{true, 2, 2, 2, 2, 0x00, 0x20},  // all inputs
                                           CbusCase{true, 0, 1, 0, 1, 0xF5, 0x20},
                                           CbusCase{true, 9, 0, 255, 1, 0xA2, 0x20},
                                           CbusCase{false, 0, 0, 0, 0, 0x00, 0x00},
                                           CbusCase{false, 1, 2, 0, 1, 0x00, 0x00}));

// A closed adapter gives 238 without calling SetBitMode, and a failing call gives 238 whether the
// pins are being enabled or disabled.
TEST(AdapterCbus, FailureCodes)
{
    FakeD2xx fake;
    fake.descriptions = {};
    CFTDI_MRT closed(fake.Table());
    closed.OpenByDescription("Setup_Interface", 1200, 8, 0, 2);
    EXPECT_EQ(closed.SetCbusPins(true, 2, 2, 0, 2), 238);
    EXPECT_EQ(fake.Count("SetBitMode"), 0);

    fake.descriptions = {"Setup_Interface"};
    fake.bitModeStatus = kFail;
    CFTDI_MRT open(fake.Table());
    ASSERT_EQ(open.OpenByDescription("Setup_Interface", 1200, 8, 0, 2), 0);
    EXPECT_EQ(open.SetCbusPins(true, 2, 2, 0, 2), 238);
    EXPECT_EQ(open.SetCbusPins(false, 2, 2, 2, 2), 238);
}

TEST(AdapterWrite, WithoutOpenAdapterFailsWithoutLibraryCall)
{
    FakeD2xx fake;
    fake.openStatuses = {kFail};
    CFTDI_MRT adapter(fake.Table());
    // Opening fails, so the adapter has no handle and Write must return 235 without reaching the
    // library.
    ASSERT_EQ(adapter.OpenByDescription("Setup_Interface", 1200, 8, 0, 2), 226);
    const std::uint8_t b[5] = {};
    EXPECT_EQ(adapter.Write(b, 5), 235);
    EXPECT_EQ(fake.Count("Write"), 0);
}

// ---------------------------------------------------------------------------
// A provider with a missing or throwing entry: the operation using it fails
// with its code, nothing crashes and nothing escapes.

enum class Step { Open, Timeouts, Dtr, Cbus, Write, RxCount, Read, Close };

struct BrokenEntryCase {
    const char* entry;
    // Either leaves the entry empty or makes it throw.
    std::function<void(D2xxTable&, bool)> breakIt;  // bool: throw instead of leaving it empty
    Step step;
    std::uint16_t expected;
};

void PrintTo(const BrokenEntryCase& c, std::ostream* os) { *os << c.entry; }

// The generic lambda takes any arguments, so one macro fits every entry whatever its signature.
#define BREAK_ENTRY(Name)                                                                      \
    [](D2xxTable& t, bool throws) {                                                            \
        if (throws)                                                                            \
            t.Name = [](auto...) -> FT_STATUS { throw std::runtime_error("provider failed"); }; \
        else                                                                                   \
            t.Name = nullptr;                                                                  \
    }

class BrokenEntryTest : public ::testing::TestWithParam<BrokenEntryCase> {};

// Each case runs twice, once with an empty entry and once with a throwing one, and both must give
// the same code.
TEST_P(BrokenEntryTest, FailsWithItsCode)
{
    const BrokenEntryCase& c = GetParam();
    for (bool throws : {false, true}) {
        FakeD2xx fake;
        auto table = fake.Table();
        // The entry is broken before the adapter is built, so the adapter sees it from its first
        // call.
        c.breakIt(*table, throws);
        CFTDI_MRT adapter(table);
        std::map<Step, std::uint16_t> results;
        const std::uint8_t out[3] = {1, 2, 3};
        std::uint8_t in[3] = {};
        std::uint32_t n = 0;
        results[Step::Open] = adapter.OpenByDescription("Setup_Interface", 1200, 8, 0, 2);
        results[Step::Timeouts] = adapter.SetTimeouts(150, 100);
        results[Step::Dtr] = adapter.SetDtr();
        results[Step::Cbus] = adapter.SetCbusPins(true, 2, 2, 0, 2);
        results[Step::Write] = adapter.Write(out, 3);
        results[Step::RxCount] = adapter.GetRxCount(n);
        results[Step::Read] = adapter.Read(in, 3, n);
        results[Step::Close] = adapter.Close();
        EXPECT_EQ(results[c.step], c.expected) << (throws ? "throwing" : "empty");
        // std::map iterates in Step order; only the steps before the broken one are checked, since
        // later ones may fail as a result.
        for (const auto& [step, code] : results) {
            if (step < c.step) {
                EXPECT_EQ(code, 0) << "step " << static_cast<int>(step);
            }
        }
    }
}

// A broken GetStatus first shows in RxCount with 233, and a broken ResetDevice fails the open with
// 226, like a failed OpenEx.
INSTANTIATE_TEST_SUITE_P(
    Adapter, BrokenEntryTest,
    ::testing::Values(BrokenEntryCase{"CreateDeviceInfoList", BREAK_ENTRY(CreateDeviceInfoList), Step::Open, 225},
                      BrokenEntryCase{"GetDeviceInfoList", BREAK_ENTRY(GetDeviceInfoList), Step::Open, 225},
                      BrokenEntryCase{"OpenEx", BREAK_ENTRY(OpenEx), Step::Open, 226},
                      BrokenEntryCase{"ResetDevice", BREAK_ENTRY(ResetDevice), Step::Open, 226},
                      BrokenEntryCase{"SetBaudRate", BREAK_ENTRY(SetBaudRate), Step::Open, 228},
                      BrokenEntryCase{"SetDataCharacteristics", BREAK_ENTRY(SetDataCharacteristics), Step::Open, 232},
                      BrokenEntryCase{"SetTimeouts", BREAK_ENTRY(SetTimeouts), Step::Timeouts, 232},
                      BrokenEntryCase{"SetDtr", BREAK_ENTRY(SetDtr), Step::Dtr, 238},
                      BrokenEntryCase{"SetBitMode", BREAK_ENTRY(SetBitMode), Step::Cbus, 238},
                      BrokenEntryCase{"Write", BREAK_ENTRY(Write), Step::Write, 235},
                      BrokenEntryCase{"GetStatus", BREAK_ENTRY(GetStatus), Step::RxCount, 233},
                      BrokenEntryCase{"Read", BREAK_ENTRY(Read), Step::Read, 236},
                      BrokenEntryCase{"Close", BREAK_ENTRY(Close), Step::Close, 234}),
    [](const auto& info) { return std::string(info.param.entry); });

// With no table at all, each operation returns its usual failure code instead of crashing.
TEST(AdapterBrokenProvider, NoTableAtAll)
{
    CFTDI_MRT adapter(nullptr);
    EXPECT_EQ(adapter.OpenByDescription("Setup_Interface", 1200, 8, 0, 2), 225);
    const std::uint8_t b = 0;
    EXPECT_EQ(adapter.Write(&b, 1), 235);
    EXPECT_EQ(adapter.Close(), 233);
}

} // namespace
