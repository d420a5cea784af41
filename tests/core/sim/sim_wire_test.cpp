// The simulated adapter's wire seen through the raw D2XX-style table: byte
// timing on the virtual clock, read time-outs, raw refusals, unplugging.
#include "sim_rig.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace d2xx;

// The raw table on an opened, woken sensor at 1200 8E1 (PNP).
struct SimRawLine : ::testing::Test {
    void SetUp() override
    {
        char description[] = "Setup_Interface";
        ASSERT_EQ(t->OpenEx(description, FT_OPEN_BY_DESCRIPTION, &h), FT_OK);
        ASSERT_EQ(t->SetBaudRate(h, 1200), FT_OK);
        ASSERT_EQ(t->SetDataCharacteristics(h, 8, 0, 2), FT_OK);
        ASSERT_EQ(t->SetTimeouts(h, 150, 100), FT_OK);
        ASSERT_EQ(t->SetBitMode(h, 0x44, 0x20), FT_OK);
        t->SetDtr(h);
        t->SetRts(h);
        t->ClrRts(h);
        rig.clock.AdvanceUs(500'000);
    }
    DWORD Waiting()
    {
        DWORD rx = 0, tx = 0, ev = 0;
        EXPECT_EQ(t->GetStatus(h, &rx, &tx, &ev), FT_OK);
        return rx;
    }
    std::vector<std::uint8_t> Exchange(std::vector<std::uint8_t> request, DWORD expected)
    {
        DWORD written = 0;
        EXPECT_EQ(t->Write(h, request.data(), static_cast<DWORD>(request.size()), &written), FT_OK);
        std::vector<std::uint8_t> reply(expected);
        DWORD got = 0;
        EXPECT_EQ(t->Read(h, reply.data(), expected, &got), FT_OK);
        reply.resize(got);
        return reply;
    }

    SimRig rig;
    std::shared_ptr<D2xxTable> t = rig.table;
    FT_HANDLE h = nullptr;
};

TEST_F(SimRawLine, EchoArrivesAtTheSpeedOfTheFrame)
{
    // 1200 baud 8E1: 11 bits, 9166 us a byte; 8N1 at 4800: 10 bits, 2083 us.
    const std::uint8_t bytes[2] = {0x00, 0x00};  // not a command: echo only
    DWORD written = 0;
    ASSERT_EQ(t->Write(h, bytes, 2, &written), FT_OK);
    EXPECT_EQ(Waiting(), 0u);
    rig.clock.AdvanceUs(9166);
    EXPECT_EQ(Waiting(), 1u);
    rig.clock.AdvanceUs(18333 - 9166 - 1);
    EXPECT_EQ(Waiting(), 1u);
    rig.clock.AdvanceUs(1);
    EXPECT_EQ(Waiting(), 2u);

    ASSERT_EQ(t->SetBaudRate(h, 4800), FT_OK);
    ASSERT_EQ(t->SetDataCharacteristics(h, 8, 0, 0), FT_OK);
    const std::int64_t start = rig.clock.NowUs();
    ASSERT_EQ(t->Write(h, bytes, 2, &written), FT_OK);
    std::uint8_t in[8] = {};
    DWORD got = 0;
    ASSERT_EQ(t->Read(h, in, 4, &got), FT_OK);  // two queued, two on the way
    EXPECT_EQ(got, 4u);
    EXPECT_EQ(rig.clock.NowUs() - start, 4166);  // returns as soon as the last one is in
}

TEST_F(SimRawLine, ReadReturnsFewerBytesAfterItsTimeOut)
{
    const std::int64_t start = rig.clock.NowUs();
    const std::vector<std::uint8_t> reply = Exchange({0x24, 0xDC}, 10);  // "$" gives 2 + 5
    EXPECT_EQ(reply.size(), 7u);
    EXPECT_EQ(rig.clock.NowUs() - start, 150'000);
    EXPECT_EQ(reply, (std::vector<std::uint8_t>{0x24, 0xDC, 0x06, 0x40, 0x10, 0x00, 0xAA}));
}

// No answer comes quicker than a device could give it: line time of the echo,
// the turnaround, for ")" and "A" the EEPROM write, then the answer's bytes.
// The same stretch counts as the line's busy time.
TEST_F(SimRawLine, AnswersTakeTheTimeOfTheLineAndTheDevice)
{
    ASSERT_EQ(t->SetTimeouts(h, 1000, 100), FT_OK);  // the read waits for the whole answer
    const auto line = [](std::int64_t bytes) { return bytes * 11'000'000 / 1200; };
    const sim::SimProfile profile;
    std::vector<std::uint8_t> write = {0x29, 0x01, 0x00, 0x17, 0x70, 0x15, 0x7C, 0x07, 0xD0, 0x00, 0x64};
    std::uint8_t sum = 0;
    for (std::uint8_t b : write)
        sum = static_cast<std::uint8_t>(sum + b);
    write.push_back(static_cast<std::uint8_t>(0x100 - sum));
    struct Case {
        const char* name;
        std::vector<std::uint8_t> request;
        std::int64_t answerBytes;
        std::int64_t deviceUs;
    };
    const Case cases[] = {
        {"C", {0x43, 0xBD}, 6, profile.turnaroundUs},
        {") writes 9 bytes", write, 3, profile.turnaroundUs + 9 * profile.eepromWriteUsPerByte},
        {"A writes 2 bytes", {0x41, 0xBF}, 3, profile.turnaroundUs + 2 * profile.eepromWriteUsPerByte},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int64_t start = rig.clock.NowUs();
        const std::int64_t busy = rig.device->LineBusyUs();
        const auto n = static_cast<std::int64_t>(c.request.size());
        ASSERT_EQ(Exchange(c.request, static_cast<DWORD>(n + c.answerBytes)).size(), std::size_t(n + c.answerBytes));
        const std::int64_t expected = line(n) + c.deviceUs + line(c.answerBytes);
        EXPECT_EQ(rig.clock.NowUs() - start, expected);
        EXPECT_EQ(rig.device->LineBusyUs() - busy, expected);
        rig.clock.AdvanceUs(100'000);
    }
}

// Requests the program never sends (it refuses them first) still get the
// sensor's own refusal: header 0x15, status, checksum.
TEST_F(SimRawLine, RefusesBadRequestsWithItsStatusBytes)
{
    struct Case {
        const char* name;
        std::vector<std::uint8_t> request;
        std::uint8_t status;
    };
    const Case cases[] = {
        {"bad request checksum", {0x24, 0xDD}, 0x02},
        {"read past the EEPROM", {0x25, 0x0C, 0xF5, 0x01, 0xD9}, 0x03},
        {"read 17 bytes", {0x25, 0x11, 0x00, 0x00, 0xCA}, 0x03},
        {"read past area 2", {0x26, 0x09, 0x78, 0x00, 0x59}, 0x03},
        {"output 3", {0x29, 0x03, 0x00, 0x17, 0x70, 0x15, 0x7C, 0x07, 0xD0, 0x00, 0x64, 0x81}, 0x04},
        {"delay 65001", {0x29, 0x01, 0x00, 0x17, 0x70, 0x15, 0x7C, 0xFD, 0xE9, 0x00, 0x64, 0x74}, 0x06},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::uint8_t sum = 0;
        for (std::uint8_t b : c.request)
            sum = static_cast<std::uint8_t>(sum + b);
        ASSERT_EQ(sum == 0, c.status != 0x02) << "test request checksum";
        const std::vector<std::uint8_t> reply = Exchange(c.request, static_cast<DWORD>(c.request.size() + 3));
        ASSERT_EQ(reply.size(), c.request.size() + 3);
        EXPECT_EQ(reply[c.request.size()], 0x15);
        EXPECT_EQ(reply[c.request.size() + 1], c.status);
        EXPECT_EQ(static_cast<std::uint8_t>(0x15 + c.status + reply.back()), 0);
    }
}

TEST(SimWire, UnpluggedAdapterFailsEveryCallFromThenOn)
{
    SimRig rig;
    ASSERT_EQ(rig.OpenAndConnect(), 0);
    rig.device->Faults().unplugged = true;
    std::uint16_t pressure = 0;
    std::uint8_t states = 0;
    EXPECT_EQ(rig.comDs.ReadPressureAndOutputs(pressure, states), 246);
    std::uint32_t waiting = 0;
    EXPECT_EQ(rig.comDs.Adapter()->GetRxCount(waiting), 233);
    EXPECT_EQ(rig.comDs.Adapter()->Close(), 233);

    // Plugged in again, the old handle stays dead; a new open works.
    rig.device->Faults().unplugged = false;
    EXPECT_EQ(rig.comDs.Adapter()->GetRxCount(waiting), 233);
    EXPECT_EQ(rig.OpenAndConnect(), 0);
}

TEST(SimWire, ListsAndOpensOnlyTheExactDescription)
{
    sim::SimProfile profile;
    profile.adapterDescription = "setup_interface";
    profile.extraAdapters = {"FT232R USB UART"};
    SimRig rig(profile);
    EXPECT_EQ(rig.comDs.Open("Setup_Interface", 1200, 2), 225);
    EXPECT_EQ(rig.comDs.Open("FT232R USB UART", 1200, 2), 0);  // listed, opens, nothing attached
    rig.comDs.Close();
    rig.device->Faults().renameAdapter = "Setup_Interface";
    EXPECT_EQ(rig.comDs.Open("Setup_Interface", 1200, 2), 0);
    rig.comDs.Close();

    SimRig good;
    good.device->Faults().alreadyOpen = true;
    EXPECT_EQ(good.comDs.Open("Setup_Interface", 1200, 2), 226);
    good.device->Faults().alreadyOpen = false;
    EXPECT_EQ(good.comDs.Open("Setup_Interface", 1200, 2), 0);
    CComDs second(good.table, good.clock);  // a second program on the same adapter
    EXPECT_EQ(second.Open("Setup_Interface", 1200, 2), 226);
}

} // namespace
