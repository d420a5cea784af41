// The request/reply transaction and the commands' frames, pinned down byte by
// byte against a scripted line.
#include "scripted_line.h"

#include "clock/clock.h"
#include "protocol/Comds.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Fixture whose line echoes each request and answers from line.replies; a test pushes the replies
// it wants before calling a command.
class TransactTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The name is the description the scripted device list reports; the ASSERT stops the test
        // if Open returns anything but 0.
        ASSERT_EQ(com.Open("Setup_Interface", 1200, 2), 0);
    }
    ScriptedLine line;
    VirtualClock clock;
    // Must stay declared after line and clock: members are built in declaration order, and this
    // initializer calls line.Table() and keeps clock.
    CComDs com{line.Table(), clock};
};

// Adds bytes modulo 256; a request checked with it must come to 0, e.g. 0x43 + 0xBD = 0x100, which
// wraps to 0.
std::uint8_t Sum(const Bytes& b)
{
    std::uint8_t s = 0;
    for (auto x : b)
        s = static_cast<std::uint8_t>(s + x);
    return s;
}

struct PressureCase {
    const char* name;
    bool echo;
    std::vector<Bytes> replies;  // earlier exchanges first; the last one is examined
    std::uint16_t expected;
};

class PressureReplyTest : public ::testing::TestWithParam<PressureCase> {};

TEST_P(PressureReplyTest, ResultCode)
{
    const auto& c = GetParam();
    ScriptedLine line;
    // Without echo the line returns only the scripted bytes, so such cases supply any echo
    // themselves, as the flipped-bit case does.
    line.echo = c.echo;
    for (const auto& r : c.replies)
        line.replies.push_back(r);
    VirtualClock clock;
    CComDs com(line.Table(), clock);
    ASSERT_EQ(com.Open("Setup_Interface", 1200, 2), 0);
    std::uint16_t pressure = 0;
    std::uint8_t states = 0;
    std::uint16_t result = 0;
    // ScriptedLine pops one reply per write, so one call is made per scripted reply and only the
    // last call's code is compared.
    for (std::size_t i = 0; i < c.replies.size(); ++i)
        result = com.ReadPressureAndOutputs(pressure, states);
    // With no replies the loop never runs; this single call covers a line that stays silent.
    if (c.replies.empty())
        result = com.ReadPressureAndOutputs(pressure, states);
    EXPECT_EQ(result, c.expected) << c.name;
}

// Header 0x06, pressure 0x1234 low byte first, states 0x10, status 0; these sum to 0x5C, so Frame
// appends 0xA4.
const Bytes kGoodC = Frame({0x06, 0x34, 0x12, 0x10, 0x00});

// Codes below: 0 for a full reply, 244 when nothing arrives, 245 for the echo alone, 242 for a bad
// sum or foreign bytes, 241 for a short reply whose bytes sum to 0 (0x06 + 0xFA = 0x100), and a
// nonzero status byte returned as the result.
INSTANTIATE_TEST_SUITE_P(Codes, PressureReplyTest, ::testing::Values(
    PressureCase{"full reply", true, {kGoodC}, 0},
    PressureCase{"nothing at all", false, {}, 244},
    PressureCase{"echo only", true, {Bytes{}}, 245},
    PressureCase{"bad checksum, status 0", true, {Bytes{0x06, 0x34, 0x12, 0x10, 0x00, 0x00}}, 242},
    PressureCase{"status wins over a bad checksum", true, {Bytes{0x06, 0x34, 0x12, 0x10, 0x09, 0x00}}, 9},
    // The earlier full reply's checksum byte must not complete this one.
    PressureCase{"one byte short after a full reply", true,
                 {kGoodC, Bytes(kGoodC.begin(), kGoodC.end() - 1)}, 242},
    PressureCase{"one byte short, own bytes sum to 0", true, {Bytes{0x06, 0xFA, 0x00, 0x00, 0x00}}, 241},
    PressureCase{"refusal carries its status", true, {Frame({0x06, 0x05})}, 5},
    // What comes back first must be our own request.
    PressureCase{"line held low: zeros only", false, {Bytes(8, 0x00)}, 242},
    PressureCase{"zeros as long as the echo", false, {Bytes{0x00, 0x00}}, 242},
    PressureCase{"echo with a flipped bit", false, {[] {
                     // The request is 0x43, 0xBD; 0xBC differs in its lowest bit, and the valid
                     // reply after it does not rescue the exchange.
                     Bytes b = {0x43, 0xBC};
                     b.insert(b.end(), kGoodC.begin(), kGoodC.end());
                     return b;
                 }()}, 242},
    PressureCase{"first echo byte only, and wrong", false, {Bytes{0x42}}, 242}));

// A short reply is judged on what it brought, never on what an earlier
// exchange left in the reply buffer: a 'C' reply whose output states (0x11)
// sit where the '$' reply has its status must not come back as status 17.
struct StaleCase {
    const char* name;
    Bytes shortVersionReply;
    std::uint16_t expected;
};

class StaleReplyTest : public ::testing::TestWithParam<StaleCase> {};

TEST_P(StaleReplyTest, EarlierBytesNeverCount)
{
    const auto& c = GetParam();
    ScriptedLine line;
    // A full 'C' reply carrying states 0x11; the short '$' reply answers the next write.
    line.replies.push_back(Frame({0x06, 0x34, 0x12, 0x11, 0x00}));
    line.replies.push_back(c.shortVersionReply);
    VirtualClock clock;
    CComDs com(line.Table(), clock);
    ASSERT_EQ(com.Open("Setup_Interface", 1200, 2), 0);
    std::uint16_t pressure = 0;
    std::uint8_t states = 0;
    // Asserting that the first exchange succeeded leaves the second as the only source of the code
    // checked below.
    ASSERT_EQ(com.ReadPressureAndOutputs(pressure, states), 0);
    ASSERT_EQ(states, 0x11);
    // Sentinels: any value decoded from the refused reply would overwrite them.
    std::uint16_t version = 0x5555;
    std::uint8_t extension = 0x55;
    EXPECT_EQ(com.ReadVersion(version, extension), c.expected) << c.name;
    EXPECT_EQ(version, 0x5555) << "nothing decoded from a failed reply";
}

// 0x06 + 0x34 = 0x3A is not 0, giving 242; 0x06 + 0xFA wraps to 0, giving 241, the same split as
// in the 'C' cases.
INSTANTIATE_TEST_SUITE_P(Codes, StaleReplyTest, ::testing::Values(
    StaleCase{"two bytes, sum not 0", Bytes{0x06, 0x34}, 242},
    StaleCase{"two bytes that sum to 0", Bytes{0x06, 0xFA}, 241}));

TEST_F(TransactTest, FullReplyDecodesLowByteFirst)
{
    line.replies.push_back(kGoodC);
    std::uint16_t pressure = 0;
    std::uint8_t states = 0;
    ASSERT_EQ(com.ReadPressureAndOutputs(pressure, states), 0);
    EXPECT_EQ(pressure, 0x1234);
    EXPECT_EQ(states, 0x10);
    // 'C' is 0x43 and 0xBD brings the request to 0x100; the reply bytes 0x34, 0x12 were read as
    // 0x1234.
    EXPECT_EQ(line.writes.back(), (Bytes{0x43, 0xBD}));
}

TEST_F(TransactTest, OneCTransactionTakesItsPrescribedWaits)
{
    line.replies.push_back(kGoodC);
    std::uint16_t pressure = 0;
    std::uint8_t states = 0;
    const auto start = clock.NowUs();
    ASSERT_EQ(com.ReadPressureAndOutputs(pressure, states), 0);
    // Elapsed virtual time must be exactly 10 ms plus 8 × 15 ms = 130 000 µs; eight is the number
    // of bytes the line returns here, two of echo and six of reply.
    EXPECT_EQ(clock.NowUs() - start, (10 + 8 * 15) * 1000);
}

TEST_F(TransactTest, MemoryRefusalReturnsStatusAndZeroStatusIsNotSuccess)
{
    std::uint8_t dest[11] = {};
    // Refusal frame: header and status 7, no data bytes.
    line.replies.push_back(Frame({0x06, 0x07}));
    EXPECT_EQ(com.ReadMemory(0, 0x90, dest, 11), 7);
    // A refusal frame with status 0 carries none of the bytes asked for.
    line.replies.push_back(Frame({0x06, 0x00}));
    EXPECT_EQ(com.ReadMemory(0, 0x90, dest, 11), 241);
}

TEST_F(TransactTest, MemoryReadCopiesTheDataBytes)
{
    line.replies.push_back(Frame({0x06, 0xAA, 0xBB, 0xCC, 0x00}));
    std::uint8_t dest[3] = {};
    // Request: 0x25, count, address low then high, checksum; 0x25 + 0x03 + 0x50 + 0x01 = 0x79, and
    // 0x79 + 0x87 = 0x100.
    ASSERT_EQ(com.ReadMemory(0, 0x0150, dest, 3), 0);
    EXPECT_EQ(Bytes(dest, dest + 3), (Bytes{0xAA, 0xBB, 0xCC}));
    // Address goes low byte first.
    EXPECT_EQ(line.writes.back(), (Bytes{0x25, 0x03, 0x50, 0x01, 0x87}));
}

TEST_F(TransactTest, MemoryCountZeroExpectsEightBytesAndCopiesNothing)
{
    // No data: header, status 0 and checksum, which with the five-byte request echoed make the
    // eight bytes of the test name.
    line.replies.push_back(Frame({0x06, 0x00}));
    std::uint8_t dest[1] = {0x5A};
    const auto start = clock.NowUs();
    EXPECT_EQ(com.ReadMemory(0, 0x10, dest, 0), 0);
    // 0x5A surviving shows nothing was copied for count 0.
    EXPECT_EQ(dest[0], 0x5A);
    EXPECT_EQ(clock.NowUs() - start, (10 + 8 * 15) * 1000);
}

struct MemoryLimitCase {
    int area;
    std::uint16_t address;
    int count;
    std::uint16_t expected;  // 0: sent
    // First request byte expected when the request is sent: 0x25 for area 0, 0x26 for area 2.
    std::uint8_t command;
};

class MemoryLimitTest : public ::testing::TestWithParam<MemoryLimitCase> {};

TEST_P(MemoryLimitTest, CheckedBeforeAnythingIsSent)
{
    const auto& c = GetParam();
    ScriptedLine line;
    VirtualClock clock;
    CComDs com(line.Table(), clock);
    ASSERT_EQ(com.Open("Setup_Interface", 1200, 2), 0);
    // count + 2 zero bytes plus Frame's checksum, also 0 because 256 - 0 truncates to 0 in a byte;
    // it is consumed only if the request is sent.
    line.replies.push_back(Frame(Bytes(static_cast<std::size_t>(c.count) + 2, 0)));
    std::uint8_t dest[16] = {};
    EXPECT_EQ(com.ReadMemory(c.area, c.address, dest, c.count), c.expected);
    if (c.expected == 0) {
        ASSERT_EQ(line.writes.size(), 1u);
        EXPECT_EQ(line.writes[0][0], c.command);
        EXPECT_EQ(Sum(line.writes[0]), 0);
    } else {
        EXPECT_TRUE(line.writes.empty());
    }
}

// Each limit is bracketed: in area 0, address 500 with 12 bytes passes and 501 fails; count 16
// passes and 17 fails; in area 2, 120 + 8 passes and 121 + 8 fails; areas 1 and 3 give 247.
INSTANTIATE_TEST_SUITE_P(Limits, MemoryLimitTest, ::testing::Values(
    MemoryLimitCase{0, 500, 12, 0, 0x25},
    MemoryLimitCase{0, 501, 12, 243, 0},
    MemoryLimitCase{0, 0, 17, 243, 0},
    MemoryLimitCase{0, 0, 16, 0, 0x25},
    MemoryLimitCase{1, 0, 4, 247, 0},
    MemoryLimitCase{3, 0, 4, 247, 0},
    MemoryLimitCase{2, 120, 8, 0, 0x26},
    MemoryLimitCase{2, 121, 8, 243, 0}));

TEST_F(TransactTest, WriteSwitchSettingsFrame)
{
    line.replies.push_back(Frame({0x06, 0x00}));
    EXPECT_EQ(com.WriteSwitchSettings(1, 2, 0x1234, 0x0FED, 65000, 7), 0);
    // 0x29, output 1 sent as 0x02, then 2, then each 16-bit value high byte first: 0x1234, 0x0FED,
    // 65000 = 0xFDE8, 7 = 0x0007.
    const Bytes expected{0x29, 0x02, 0x02, 0x12, 0x34, 0x0F, 0xED, 0xFD, 0xE8, 0x00, 0x07};
    ASSERT_EQ(line.writes.size(), 1u);
    EXPECT_EQ(Bytes(line.writes[0].begin(), line.writes[0].begin() + 11), expected);
    EXPECT_EQ(line.writes[0].size(), 12u);
    EXPECT_EQ(Sum(line.writes[0]), 0);
}

TEST_F(TransactTest, WriteSwitchSettingsRefusesBeforeSending)
{
    // Outputs 2 and -1 and delays of 65001 are refused with 243.
    EXPECT_EQ(com.WriteSwitchSettings(2, 0, 1, 1, 0, 0), 243);
    EXPECT_EQ(com.WriteSwitchSettings(-1, 0, 1, 1, 0, 0), 243);
    EXPECT_EQ(com.WriteSwitchSettings(0, 0, 1, 1, 65001, 0), 243);
    EXPECT_EQ(com.WriteSwitchSettings(0, 0, 1, 1, 0, 65001), 243);
    EXPECT_TRUE(line.writes.empty());
}

TEST_F(TransactTest, UpdateChecksumFlushesEvenWhenTheVariantIsRefused)
{
    // Leftover input; the first call must drain it even though it refuses variant 1 with 247.
    line.rx = {1, 2, 3};
    EXPECT_EQ(com.UpdateChecksum(1), 247);
    EXPECT_TRUE(line.rx.empty());
    EXPECT_TRUE(line.writes.empty());

    line.replies.push_back(Frame({0x06, 0x00}));
    EXPECT_EQ(com.UpdateChecksum(0), 0);
    // 0x41 + 0xBF = 0x100.
    EXPECT_EQ(line.writes.back(), (Bytes{0x41, 0xBF}));
}

TEST_F(TransactTest, ReadVersionKeepsGoingWhenExtensionIsRefused)
{
    // '$' reply: 0x40, 0x10 read low byte first as 0x1040.
    line.replies.push_back(Frame({0x06, 0x40, 0x10, 0x00}));
    line.replies.push_back(Frame({0x06, 0x03}));  // "1" refused
    std::uint16_t version = 0;
    std::uint8_t extension = 99;
    EXPECT_EQ(com.ReadVersion(version, extension), 0);
    EXPECT_EQ(version, 0x1040);
    // The extension is reset to 0 after the refusal, and the result stays 0.
    EXPECT_EQ(extension, 0);
    EXPECT_EQ(line.writes[0], (Bytes{0x24, 0xDC}));
    // The second request is '1' (0x31) with checksum 0xCF.
    EXPECT_EQ(line.writes[1], (Bytes{0x31, 0xCF}));
}

TEST_F(TransactTest, ChecksumMakesTheRequestSumToZero)
{
    // Bytes that already sum to 0 give a checksum of 0x00, not 0x100.
    line.replies.push_back(Frame({0x06, 0x00}));
    ASSERT_EQ(com.WriteSwitchSettings(0, 0xD6, 0, 0, 0, 0), 0);  // 0x29+0x01+0xD6 = 0x100
    EXPECT_EQ(line.writes.back().back(), 0x00);
}

TEST_F(TransactTest, FlushEndsWhenStatusQueryFails)
{
    line.rx = {1, 2, 3};
    // A fresh table still bound to this line; only the copy given to broken gets the failing
    // status query.
    auto table = line.Table();
    table->GetStatus = [](d2xx::FT_HANDLE, d2xx::DWORD*, d2xx::DWORD*, d2xx::DWORD*) { return d2xx::FT_IO_ERROR; };
    CComDs broken(table, clock);
    ASSERT_EQ(broken.Open("Setup_Interface", 1200, 2), 0);
    broken.FlushInput();  // must return, not spin
    // The three bytes remain, so nothing was read after the status query failed.
    EXPECT_EQ(line.rx.size(), 3u);
}

} // namespace
