// Generated firmware images written as HEX files in every style a tool
// writes them, sent through the file check and the bootloader host to the
// simulated bootloader: its flash must equal the image, byte for byte. And
// the files that must be refused before anything goes out.
#include "firmware/core/Flashloader.h"

#include "clock/clock.h"
#include "hex_test_files.h"
#include "sim/sim_provider.h"
#include "sim/sim_zorm42.h"

#include <gtest/gtest.h>

#include <cctype>

using hextest::Bytes;
using hextest::Record;

namespace {

// Options for how Write lays out one image. The flags add records or change formatting, and none
// of them changes the data bytes a reader should end up with.
struct Style {
    // These are the data bytes per data record. The last record takes whatever is left, so an
    // image whose size is not a multiple of this ends in a short record.
    std::size_t perRecord = 16;
    bool addressRecords = false;  // 02 and 04 records of value 0 at the start and between data
    bool startRecords = false;    // 03 and 05 records before the end record
    bool crlf = false;
    bool lowerCase = false;
};

// Builds the trace label. For example, {32, true, false, true, false} gives "32-byte records,
// 02/04, CR LF".
std::string Describe(const Style& s)
{
    return std::to_string(s.perRecord) + "-byte records" + (s.addressRecords ? ", 02/04" : "") +
           (s.startRecords ? ", 03/05" : "") + (s.crlf ? ", CR LF" : ", LF") + (s.lowerCase ? ", lower case" : "");
}

std::string Write(const Bytes& image, const Style& s)
{
    const std::string eol = s.crlf ? "\r\n" : "\n";
    std::string text;
    // A 04 record and then a 02 record, both of value 0, so the upper address stays 0 and every
    // data record's 16-bit address is still its image offset.
    if (s.addressRecords)
        text += Record(0, {0, 0}, 0x04) + eol + Record(0, {0, 0}, 0x02) + eol;
    for (std::size_t at = 0; at < image.size(); at += s.perRecord) {
        const std::size_t n = std::min(s.perRecord, image.size() - at);
        // Repeats the 04 record before every seventh data record after the first. With 16-byte
        // records it lands before the records at offsets 112, 224, and so on.
        if (s.addressRecords && at > 0 && (at / s.perRecord) % 7 == 0)
            text += Record(0, {0, 0}, 0x04) + eol;
        // The address is the offset cut to 16 bits. This test never goes past 4096 bytes, so
        // nothing is lost.
        text += Record(static_cast<std::uint16_t>(at),
                       Bytes(image.begin() + static_cast<std::ptrdiff_t>(at),
                             image.begin() + static_cast<std::ptrdiff_t>(at + n))) + eol;
    }
    if (s.startRecords)
        text += Record(0, {0, 0, 0x12, 0x34}, 0x03) + eol + Record(0, {0, 0, 0, 0}, 0x05) + eol;
    text += hextest::EndRecord() + eol;
    // Lowers the whole text, so the hex digits of data and checksums change case while colons and
    // line ends stay as they are.
    if (s.lowerCase)
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// One simulated device and the flash loader that reaches it through the simulated table, sharing
// one virtual clock.
struct Rig {
    // The members are built in declaration order: clock, then device, then loader. The clock must
    // stay declared first because both the device and the loader take it here.
    Rig() : device(std::make_shared<sim::SimZorm42>(clock, sim::SimProfile{})), loader(sim::MakeSimulatedTable(device), clock)
    {
        loader.SetExchangeMode(ExchangeMode::Fast);
    }
    std::uint16_t Enter()
    {
        // A nonzero code from Open is returned as it is. Only when Open returns 0 is
        // EnterBootloader tried, and its code is returned instead.
        const std::uint16_t open = loader.Open("Setup_Interface", 1200);
        return open != 0 ? open : loader.EnterBootloader(0);
    }
    VirtualClock clock;
    std::shared_ptr<sim::SimZorm42> device;
    CFlashloader loader;
};

// Each size is programmed once, in a style picked from its position in the list, so every flag
// combination meets many sizes.
TEST(HexDifferential, EveryStyleAndSizeArrivesByteForByte)
{
    // The sizes around every record and block boundary up to 4 KiB, and a
    // spread of others; each size in a style of its own, all styles many times.
    std::vector<std::size_t> sizes;
    // For each edge this adds edge-1, edge and edge+1, keeping only values in 1..4096. That drops
    // 4097 and leaves 20 sizes.
    for (const std::size_t edge : {16u, 32u, 64u, 128u, 256u, 1024u, 4096u})
        for (const std::size_t d : {edge - 1, edge, edge + 1})
            if (d >= 1 && d <= 4096)
                sizes.push_back(d);
    // The fixed seed repeats the same 40 sizes on every run. 1 + gen() % 4096 keeps each size in
    // 1..4096.
    std::mt19937 gen(1234);
    for (int i = 0; i < 40; ++i)
        sizes.push_back(1 + gen() % 4096);
    sizes.push_back(1);
    sizes.push_back(2);

    hextest::TempDir dir;
    Rig rig;
    int n = 0;
    for (const std::size_t size : sizes) {
        // For n = 4 this gives 16-byte records, address records, no start records, LF and lower
        // case. The moduli 2, 3, 4, 5 and 7 cycle at different rates, so the 62 sizes see many
        // mixtures.
        const Style style{n % 2 ? 32u : 16u, n % 3 == 1, n % 4 == 2, n % 5 < 2, n % 7 >= 4};
        ++n;
        // n is already incremented and goes into the seed, so a size that occurs twice still gets
        // different bytes.
        const Bytes image = hextest::RandomBytes(size, static_cast<std::uint32_t>(size * 31 + n));
        SCOPED_TRACE(std::to_string(size) + " bytes, " + Describe(style));
        ASSERT_EQ(rig.Enter(), 0);
        EXPECT_EQ(rig.loader.ProgramHexFile(dir.Write("fw.hex", Write(image, style))), 0);
        EXPECT_TRUE(rig.device->ImageComplete());
        EXPECT_TRUE(rig.device->ProgrammedImage() == image);
        // Every CRC check the device made must have matched. The line also holds if the device
        // made no checks.
        EXPECT_EQ(rig.device->CrcMatches(), rig.device->CrcChecks());
        // Leaving after each image makes the next Enter start from a fresh bootloader session.
        rig.loader.LeaveBootloader();
    }
}

TEST(HexDifferential, FilesThatMustBeRefusedSendNothing)
{
    const Bytes image = hextest::RandomBytes(100, 77);
    // With default style this is seven 16-byte-or-shorter records, LF line ends, and the end
    // record.
    const std::string good = Write(image, {});
    const std::string r0 = Record(0, Bytes(image.begin(), image.begin() + 16));
    const std::string r1 = Record(16, Bytes(image.begin() + 16, image.begin() + 32));
    const std::string end = hextest::EndRecord();
    std::string badChecksum = good;
    // Skips the first record and its LF, then 10 characters into the second record. That is past
    // ':', length, address and type, onto the second digit of its first data byte. Swapping '0'
    // and '1' keeps the digit valid but breaks the checksum.
    badChecksum[r0.size() + 1 + 10] = badChecksum[r0.size() + 1 + 10] == '0' ? '1' : '0';
    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"empty file", ""},
        {"only the end record", end + "\n"},
        {"only blank lines", "\n\r\n\n"},
        {"no end record", good.substr(0, good.size() - end.size() - 1)},
        {"data from 0x0100", Record(0x100, Bytes(16, 1)) + "\n" + end + "\n"},
        {"zero-length data record first", Record(0x100, {}) + "\n" + good},
        {"bad checksum", badChecksum},
        {"gap", r0 + "\n" + Record(0x20, Bytes(16, 2)) + "\n" + end + "\n"},
        {"overlap", r0 + "\n" + Record(8, Bytes(16, 2)) + "\n" + end + "\n"},
        {"a record twice", r0 + "\n" + r1 + "\n" + r1 + "\n" + end + "\n"},
        {"data after the end record", good + r0 + "\n"},
        {"linear address 0x0001", Record(0, {0, 1}, 0x04) + "\n" + good},
    };
    hextest::TempDir dir;
    Rig rig;
    // Entered once for all cases, because none of them may reach the device.
    ASSERT_EQ(rig.Enter(), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The write log length before each case. Comparing it afterwards shows the refused file
        // sent nothing.
        const std::size_t before = rig.device->WriteLog().size();
        EXPECT_EQ(rig.loader.ProgramHexFile(dir.Write("fw.hex", c.content)), flash_code::FileUnreadable);
        EXPECT_NE(rig.loader.LastFileCheck().fault, HexFault::None);
        EXPECT_EQ(rig.device->WriteLog().size(), before);
    }
    // Even after all twelve files, no image was started on the device.
    EXPECT_FALSE(rig.device->ImageComplete());
    EXPECT_TRUE(rig.device->ProgrammedImage().empty());
}

} // namespace
