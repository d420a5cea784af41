// The strict check of firmware files and the image they leave.
#include "firmware/core/hex_file_check.h"

#include "hex_test_files.h"

#include <gtest/gtest.h>

#include <filesystem>

using hextest::Bytes;
using hextest::EndRecord;
using hextest::Record;

namespace {

// The bytes start, start+1, and so on, wrapping through the cast. For example, Counting(3, 254)
// gives FE FF 00.
Bytes Counting(std::size_t count, std::uint8_t start = 0)
{
    Bytes b(count);
    for (std::size_t i = 0; i < count; ++i)
        b[i] = static_cast<std::uint8_t>(start + i);
    return b;
}

// A record with its checksum byte replaced.
std::string WithChecksum(const std::string& record, const char* checksum)
{
    // Drops the record's last two characters, which are its checksum digits.
    return record.substr(0, record.size() - 2) + checksum;
}

// A file's text and the fault and line the check must report for it.
struct CheckCase {
    const char* name;
    std::string content;
    HexFault fault;
    // This is 0 for the files that pass.
    std::uint64_t line;  // of the faulty record
};

class HexFileCheckTest : public ::testing::TestWithParam<CheckCase> {};

// Every case must open. Passed must be true exactly when the expected fault is None.
TEST_P(HexFileCheckTest, FaultAndLine)
{
    const auto& c = GetParam();
    hextest::TempDir dir;
    const HexCheck check = CheckHexFile(dir.Write("fw.hex", c.content));
    EXPECT_TRUE(check.opened);
    EXPECT_EQ(check.fault, c.fault) << c.name;
    EXPECT_EQ(check.line, c.line) << c.name;
    EXPECT_EQ(check.Passed(), c.fault == HexFault::None);
}

// kR0 holds bytes 0..15 at 0x0000 and kR1 holds bytes 16..31 at 0x0010, so the two are contiguous
// from address 0.
const std::string kR0 = Record(0x0000, Counting(16));
const std::string kR1 = Record(0x0010, Counting(16, 16));
const std::string kEnd = EndRecord();

INSTANTIATE_TEST_SUITE_P(Files, HexFileCheckTest, ::testing::Values(
    CheckCase{"16-byte records", hextest::HexFile(Counting(100)), HexFault::None, 0},
    CheckCase{"as srec_cat writes it", hextest::SrecCatFile(Counting(100)), HexFault::None, 0},
    CheckCase{"short records at section ends", Record(0, Counting(10)) + "\n" + Record(10, Counting(16)) + "\n" +
                  Record(26, Counting(3)) + "\n" + Record(29, {}) + "\n" + kEnd + "\n", HexFault::None, 0},
    CheckCase{"segment records of value 0, start records", Record(0, {0, 0}, 0x02) + "\n" + kR0 + "\n" +
                  Record(0, {0, 0, 1, 2}, 0x03) + "\n" + kEnd, HexFault::None, 0},
    CheckCase{"CRLF and blank lines", "\r\n" + hextest::HexFile(Counting(40), 16, "\r\n\r\n") +
                  "\r\n", HexFault::None, 0},
    CheckCase{"zero-length data record in the middle", kR0 + "\n" + Record(0x10, {}) + "\n" + kR1 + "\n" + kEnd,
                  HexFault::None, 0},
    CheckCase{"no end record (cut at a record boundary)", kR0 + "\n" + kR1 + "\n", HexFault::NoEndRecord, 2},
    CheckCase{"empty file", "", HexFault::NoData, 1},
    CheckCase{"only blank lines", "\n\r\n \t\n", HexFault::NoData, 1},
    CheckCase{"only the end record", "\n" + kEnd + "\n", HexFault::NoData, 2},
    CheckCase{"only address records and the end", Record(0, {0, 0}, 0x04) + "\n" + kEnd, HexFault::NoData, 2},
    CheckCase{"data from 0x0100", Record(0x0100, Counting(16)) + "\n" + kEnd, HexFault::NotFromZero, 1},
    CheckCase{"zero-length data record first, elsewhere", Record(0x0100, {}) + "\n" + Record(0x0100, Counting(16)) +
                  "\n" + kEnd, HexFault::NotFromZero, 1},
    CheckCase{"zero-length data record at 0x0100, data from 0", Record(0x0100, {}) + "\n" + kR0 + "\n" + kEnd,
                  HexFault::NotFromZero, 1},
    CheckCase{"CR-only line ends, fault in record 4", kR0 + "\r" + kR1 + "\r" + Record(0x20, Counting(16)) + "\r" +
                  WithChecksum(Record(0x30, Counting(16)), "00") + "\r" + kEnd + "\r", HexFault::BadChecksum, 4},
    CheckCase{"CR, LF and CR LF mixed, fault in record 5", kR0 + "\r\n" + kR1 + "\n\r" + Record(0x20, {}) + "\r" +
                  WithChecksum(kEnd, "00"), HexFault::BadChecksum, 5},
    CheckCase{"no colon", kR0 + "\n" + kR1.substr(1) + "\n" + kEnd, HexFault::NoStartColon, 2},
    CheckCase{"semicolon", ";" + kR0.substr(1), HexFault::NoStartColon, 1},
    CheckCase{"letter beyond F", kR0 + "\n" + kR1.substr(0, 20) + "G" + kR1.substr(21), HexFault::BadCharacter, 2},
    CheckCase{"two records run together", kR0 + kR1 + "\n" + kEnd, HexFault::BadCharacter, 1},
    CheckCase{"one pair too many", kR0 + "00\n" + kEnd, HexFault::LengthMismatch, 1},
    CheckCase{"one digit missing", kR0.substr(0, kR0.size() - 1) + "\n" + kEnd, HexFault::LengthMismatch, 1},
    CheckCase{"shorter than a record frame", ":00\n", HexFault::LengthMismatch, 1},
    CheckCase{"1,000 digits", ":10" + std::string(997, '1') + "\n", HexFault::LengthMismatch, 1},
    CheckCase{"checksum off by one", kR0 + "\n\n" + WithChecksum(kR1, "00") + "\n", HexFault::BadChecksum, 3},
    CheckCase{"linear address 1", kR0 + "\n" + Record(0, {0, 1}, 0x04) + "\n" + kEnd, HexFault::UnsupportedType, 2},
    CheckCase{"segment address 0x1000", Record(0, {0x10, 0}, 0x02) + "\n" + kR0, HexFault::UnsupportedType, 1},
    CheckCase{"unknown type 06", Record(0, {1}, 0x06), HexFault::UnsupportedType, 1},
    CheckCase{"end record with data", kR0 + "\n" + Record(0, {1}, 0x01), HexFault::UnsupportedType, 2},
    CheckCase{"gap", kR0 + "\n" + Record(0x20, Counting(16)) + "\n" + kEnd, HexFault::AddressGap, 2},
    CheckCase{"same address twice", kR0 + "\n" + kR0 + "\n" + kEnd, HexFault::AddressGap, 2},
    CheckCase{"descending", kR0 + "\n" + kR1 + "\n" + kR0 + "\n" + kEnd, HexFault::AddressGap, 3},
    CheckCase{"overlapping", kR0 + "\n" + Record(0x08, Counting(16)) + "\n" + kEnd, HexFault::AddressGap, 2},
    CheckCase{"past 64 KiB", hextest::HexFile(Counting(0xFFF8)).substr(0, hextest::HexFile(Counting(0xFFF8)).size() -
                  kEnd.size() - 1) + Record(0xFFF8, Counting(16)) + "\n" + kEnd, HexFault::AddressGap, 4097},
    CheckCase{"record after the end", kR0 + "\n" + kEnd + "\n\n" + kR1 + "\n", HexFault::DataAfterEnd, 4},
    CheckCase{"a second end record", kR0 + "\n" + kEnd + "\n" + kEnd + "\n", HexFault::DataAfterEnd, 3}));

// An empty path, a missing file and a folder all leave opened false and fault None. Passed is
// still false, so only opened tells an unreadable file from a faulty one.
TEST(HexFileCheck, UnopenableFileIsNotAFault)
{
    hextest::TempDir dir;
    for (const std::string& path : {std::string(), (dir.Path() / "missing.hex").string(), dir.Path().string()}) {
        const HexCheck check = CheckHexFile(path);
        EXPECT_FALSE(check.opened) << path;
        EXPECT_EQ(check.fault, HexFault::None) << path;
        EXPECT_FALSE(check.Passed());
    }
}

TEST(HexFileCheck, EveryFaultHasItsOwnText)
{
    EXPECT_EQ(HexFaultTextId(HexFault::None), 0);
    // Each fault from 1 up to DataAfterEnd must map to the line text id plus its enum value, so
    // the faults have to stay consecutive with DataAfterEnd last.
    for (int f = 1; f <= static_cast<int>(HexFault::DataAfterEnd); ++f)
        EXPECT_EQ(HexFaultTextId(static_cast<HexFault>(f)), kHexCheckLineTextId + f);
    // Together with the loop, these fixed ids pin both kHexCheckLineTextId and the enum positions
    // of these three faults.
    EXPECT_EQ(HexFaultTextId(HexFault::NoEndRecord), 5740);
    EXPECT_EQ(HexFaultTextId(HexFault::NotFromZero), 5741);
    EXPECT_EQ(HexFaultTextId(HexFault::NoData), 5742);
}

TEST(HexFileCheck, ThePassedFileHoldsItsWholeImage)
{
    // Whatever record lengths and address records the file uses, the image is
    // its data bytes from address 0, and the count is of records with data.
    const Bytes image = hextest::RandomBytes(200, 3);
    hextest::TempDir dir;
    // 7 and 255 give records that do not line up with 16. For 200 bytes, 7 gives (200 + 6) / 7 =
    // 29 records and 255 gives a single one.
    for (const std::size_t perRecord : {std::size_t{16}, std::size_t{32}, std::size_t{7}, std::size_t{255}}) {
        SCOPED_TRACE(perRecord);
        // The leading 04 record carries no data, so it is not counted in records.
        const HexCheck check = CheckHexFile(dir.Write("fw.hex", Record(0, {0, 0}, 0x04) + "\n" +
                                                                    hextest::HexFile(image, perRecord)));
        ASSERT_TRUE(check.Passed());
        EXPECT_EQ(check.image.bytes, image);
        EXPECT_EQ(check.image.records, (image.size() + perRecord - 1) / perRecord);
    }
    // A failed file leaves no image behind.
    EXPECT_TRUE(CheckHexFile(dir.Write("bad.hex", kR0 + "\n")).image.bytes.empty());
}

TEST(HexFileCheck, ReadsNothingAfterItHasRead)
{
    // The image is what the file held when it was read: changing or removing
    // the file afterwards changes nothing of it.
    hextest::TempDir dir;
    const Bytes image = Counting(20);
    const std::string path = dir.Write("fw.hex", hextest::HexFile(image));
    const HexCheck check = CheckHexFile(path);
    // The file is overwritten with a bad file and then removed, and only after that is the earlier
    // result inspected.
    dir.Write("fw.hex", kR0 + "\n");
    std::filesystem::remove(path);
    EXPECT_TRUE(check.Passed());
    EXPECT_EQ(check.image.bytes, image);
}

} // namespace
