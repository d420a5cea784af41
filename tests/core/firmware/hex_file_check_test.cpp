// The strict check of firmware files and the re-cutting of their data into
// 16-byte records.
#include "firmware/core/hex_file_check.h"

#include "hex_test_files.h"

#include <gtest/gtest.h>

using hextest::Bytes;
using hextest::EndRecord;
using hextest::Record;

namespace {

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
    return record.substr(0, record.size() - 2) + checksum;
}

struct CheckCase {
    const char* name;
    std::string content;
    HexFault fault;
    std::uint64_t line;  // of the faulty record
};

class HexFileCheckTest : public ::testing::TestWithParam<CheckCase> {};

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
    CheckCase{"no end record", kR0 + "\n" + kR1 + "\n", HexFault::None, 0},
    CheckCase{"empty file", "", HexFault::None, 0},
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
    CheckCase{"descending", kR1 + "\n" + kR0 + "\n" + kEnd, HexFault::AddressGap, 2},
    CheckCase{"past 64 KiB", Record(0xFFF8, Counting(16)) + "\n" + kEnd, HexFault::AddressGap, 1},
    CheckCase{"record after the end", kR0 + "\n" + kEnd + "\n\n" + kR1 + "\n", HexFault::DataAfterEnd, 4},
    CheckCase{"a second end record", kR0 + "\n" + kEnd + "\n" + kEnd + "\n", HexFault::DataAfterEnd, 3}));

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
    for (int f = 1; f <= static_cast<int>(HexFault::DataAfterEnd); ++f)
        EXPECT_EQ(HexFaultTextId(static_cast<HexFault>(f)), kHexCheckLineTextId + f);
}

// The lengths of the records HexChunks gives, up to and including the 0.
std::vector<int> ChunkLengths(const std::string& content, Bytes* data = nullptr)
{
    hextest::TempDir dir;
    HexChunks chunks;
    EXPECT_TRUE(chunks.Open(dir.Write("fw.hex", content)));
    std::vector<int> lengths;
    for (int guard = 0; guard < 10000; ++guard) {
        const HexRecord r = chunks.Next();
        lengths.push_back(r.length);
        if (data)
            data->insert(data->end(), r.data.begin(), r.data.begin() + r.length);
        if (r.length == 0)
            break;
    }
    return lengths;
}

TEST(HexChunks, DataGoOutInSixteenByteRecordsWhateverTheFileUses)
{
    const Bytes image = hextest::RandomBytes(200, 3);
    const std::vector<int> expected = {16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 8, 0};
    for (const std::size_t perRecord : {std::size_t{16}, std::size_t{32}, std::size_t{7}, std::size_t{255}}) {
        SCOPED_TRACE(perRecord);
        Bytes data;
        EXPECT_EQ(ChunkLengths(Record(0, {0, 0}, 0x04) + "\n" + hextest::HexFile(image, perRecord), &data), expected);
        EXPECT_EQ(data, image);
    }
    EXPECT_EQ(ChunkLengths(hextest::HexFile(Counting(32))), (std::vector<int>{16, 16, 0}));
    EXPECT_EQ(ChunkLengths(kEnd), (std::vector<int>{0}));
    EXPECT_EQ(ChunkLengths(""), (std::vector<int>{0}));
}

TEST(HexChunks, ReadsNothingAfterTheEndRecord)
{
    // A file that fails the check after its end record still gives its data:
    // the check, not the sending pass, judges what follows.
    const std::string text = hextest::HexFile(Counting(20));
    hextest::TempDir dir;
    HexChunks chunks;
    ASSERT_TRUE(chunks.Open(dir.Write("fw.hex", text + "garbage\n")));
    EXPECT_EQ(chunks.Next().length, 16);
    EXPECT_EQ(chunks.Next().length, 4);
    EXPECT_EQ(chunks.Next().length, 0);
    EXPECT_EQ(chunks.Fault(), HexFault::None);
    EXPECT_EQ(chunks.BytesConsumed(), text.size());
}

} // namespace
