#include "firmware/core/hex_record_reader.h"

#include "hex_test_files.h"

#include <gtest/gtest.h>

using hextest::Bytes;

namespace {

// All records of a file, up to (not including) the first zero-length one.
std::vector<Bytes> ReadAll(const std::string& path)
{
    HexRecordReader reader;
    EXPECT_TRUE(reader.Open(path));
    std::vector<Bytes> records;
    for (;;) {
        const HexRecord r = reader.Next();
        if (r.length == 0)
            break;
        records.emplace_back(r.data.begin(), r.data.begin() + r.length);
    }
    return records;
}

} // namespace

TEST(HexRecordReader, PairsAreReadLeniently)
{
    struct Case {
        const char* word;
        std::size_t pos;
        std::uint8_t value;
    } cases[] = {
        {"A5", 0, 0xA5}, {"a5", 0, 0xA5}, {"fF", 0, 0xFF},
        {"G1", 0, 0x00},  // first not a digit: 0
        {"1G", 0, 0x01},  // second not a digit: the first alone
        {"+1", 0, 0x00},  // no sign, no prefix
        {"1", 0, 0x01},   // second past the end
        {"", 0, 0x00},    // wholly past the end
        {"ABC", 2, 0x0C},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HexRecordReader::PairValue(c.word, c.pos), c.value) << c.word << " @" << c.pos;
}

TEST(HexRecordReader, UsesOnlyLengthAndDataFields)
{
    hextest::TempDir dir;
    // Wrong checksum, odd start character, unusual type, address gap: all ignored.
    const std::string path = dir.Write("a.hex",
        ":0400000012A51380FF\n"
        "X0299990FBEEF00\n"
        ":0300000001\n");   // length 3 but data missing: absent fields give 0
    const std::vector<Bytes> records = ReadAll(path);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], (Bytes{0x12, 0xA5, 0x13, 0x80}));
    EXPECT_EQ(records[1], (Bytes{0xBE, 0xEF}));
    EXPECT_EQ(records[2], (Bytes{0x01, 0x00, 0x00}));
}

TEST(HexRecordReader, LineEndsBlankLinesAndCaseReadTheSame)
{
    hextest::TempDir dir;
    const Bytes image = hextest::RandomBytes(100, 7);
    const std::string plain = hextest::HexFile(image);
    std::string lower = plain;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string crlfBlank = hextest::HexFile(image, 16, "\r\n\r\n \t\r\n");

    const auto expected = ReadAll(dir.Write("plain.hex", plain));
    ASSERT_EQ(expected.size(), 7u);
    EXPECT_EQ(ReadAll(dir.Write("lower.hex", lower)), expected);
    EXPECT_EQ(ReadAll(dir.Write("crlf.hex", "\r\n\r\n" + crlfBlank)), expected);
}

TEST(HexRecordReader, LongWordsAreReadInFull)
{
    hextest::TempDir dir;
    const Bytes big = hextest::RandomBytes(255, 3);
    const Bytes small = {1, 2, 3};
    // A 255-byte record (521 characters), then a 1,000-character garbage word
    // whose length field says 0x10, then a normal record: each is one record
    // and nothing of a long word spills into the next.
    const std::string garbage = ":10" + std::string(997, '7');
    const std::string path = dir.Write("long.hex",
        hextest::Record(0, big) + "\n" + garbage + "\n" + hextest::Record(0, small) + "\n");
    const auto records = ReadAll(path);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], big);
    EXPECT_EQ(records[1], Bytes(16, 0x77));
    EXPECT_EQ(records[2], small);
}

TEST(HexRecordReader, EndOfFileEndsTheData)
{
    hextest::TempDir dir;
    // No end record and no line feed after the last word.
    HexRecordReader reader;
    ASSERT_TRUE(reader.Open(dir.Write("noend.hex", hextest::Record(0, Bytes(16, 0x42)))));
    EXPECT_EQ(reader.Next().length, 16);
    EXPECT_EQ(reader.Next().length, 0);
    EXPECT_EQ(reader.Next().length, 0);
    EXPECT_EQ(reader.BytesConsumed(), reader.FileSize());
}

TEST(HexRecordReader, UnopenableFilesAreRefused)
{
    hextest::TempDir dir;
    HexRecordReader reader;
    EXPECT_FALSE(reader.Open(""));
    EXPECT_FALSE(reader.Open((dir.Path() / "missing.hex").string()));
    EXPECT_FALSE(reader.Open(dir.Path().string()));  // a folder
    EXPECT_FALSE(reader.IsOpen());
    EXPECT_EQ(reader.Next().length, 0);  // reading an unopened reader is harmless
}

TEST(HexRecordReader, BinaryAndHugeFilesNeitherCrashNorHang)
{
    hextest::TempDir dir;
    std::string binary;
    for (const std::uint8_t b : hextest::RandomBytes(64 * 1024, 11))
        binary.push_back(static_cast<char>(b));
    // 10 MB without a single whitespace: one enormous word.
    const std::string huge(10 * 1024 * 1024, 'F');

    for (const std::string& content : {binary, huge}) {
        HexRecordReader reader;
        ASSERT_TRUE(reader.Open(dir.Write("f.bin", content)));
        // Drain the whole file, zero-length records included.
        int calls = 0;
        while (reader.BytesConsumed() < reader.FileSize() && calls < 1'000'000) {
            reader.Next();
            ++calls;
        }
        EXPECT_EQ(reader.BytesConsumed(), content.size());
    }
}
