// The production record: CSV rows appended and forced to disk, serials
// remembered across runs, a cut-off row not spoiling the next one.
#include "session/core/production_log.h"
#include "tests/line_ends.h"

#include "tests/core/file_size_limit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Reads the file in binary mode and runs the text through PlainLineEnds before returning it, so
// the expected texts below can use bare "\n" line ends.
std::string ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return PlainLineEnds(s.str());
}

// Gives each test its own folder in the temp directory, named after the test and removed in
// TearDown, so no test sees a log that another test or run left behind.
struct LogFile : ::testing::Test {
    void SetUp() override
    {
        dir = fs::temp_directory_path() /
              (std::string("zorm42_log_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removing the folder first means an earlier run that died before TearDown cannot make the
        // log already exist, which would change whether a header gets written.
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = dir / "line.csv";
    }
    void TearDown() override { fs::remove_all(dir); }

    // Only the serial, result and message vary. Time, type, firmware, unit and the ten setting
    // values are fixed, and the expected CSV text in NewLogGetsTheHeaderAndOneLinePerRow spells
    // these same values out.
    static ProductionRow Row(const std::string& serial, const std::string& result, const std::string& message = {})
    {
        return {"2026-12-12T21:00:00", serial, "RM32", "v1.04r0", result, "bar",
                {"Hysterese_NO", "5.0", "4.5", "2000", "100", "Window_NO", "8.0", "2.0", "500", "500"}, message};
    }

    fs::path dir;
    fs::path path;
};

// Each case is checked both ways. CsvField leaves plain and empty text bare, quotes text with a
// comma or semicolon, doubles inner quotes and turns line breaks into spaces. SplitCsvLine must
// then get the text back as the middle one of three fields. For example, "first line\nsecond
// line\n" becomes "first line second line", with no trailing space for the last line end.
TEST(CsvFields, QuoteOnlyWhatNeedsItAndKeepRowsOnOneLine)
{
    struct Case {
        std::string text, field;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"5,5", "\"5,5\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"first line\nsecond line\n", "first line second line"},
        {"a;b", "\"a;b\""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CsvField(c.text), c.field);
        const std::vector<std::string> back = SplitCsvLine("x," + c.field + ",y");
        ASSERT_EQ(back.size(), 3u);
        // A text with a line break cannot come back unchanged, because the field never held the
        // break; the only such case is the two-line one, so its flattened form is expected.
        EXPECT_EQ(back[1], c.text.find('\n') == std::string::npos ? c.text : "first line second line");
    }
}

TEST_F(LogFile, NewLogGetsTheHeaderAndOneLinePerRow)
{
    ProductionLog log;
    ASSERT_TRUE(log.Open(path.string()));
    ASSERT_TRUE(log.Append(Row("12.345678.9ABC", "ok")));
    ASSERT_TRUE(log.Append(Row("12.345678.9ABD", "refused", "Schaltpunkt, Rückschaltpunkt\nzu nah.")));
    // The header comes first only because the file is new. A row with an empty message ends in a
    // bare trailing comma. The message that holds a comma and a line break is quoted and flattened
    // onto its row.
    EXPECT_EQ(ReadAll(path),
              "time,serial,type,firmware,result,unit,mode1,sp1,rp1,ds1,dr1,mode2,sp2,rp2,ds2,dr2,message\n"
              "2026-12-12T21:00:00,12.345678.9ABC,RM32,v1.04r0,ok,bar,Hysterese_NO,5.0,4.5,2000,100,"
              "Window_NO,8.0,2.0,500,500,\n"
              "2026-12-12T21:00:00,12.345678.9ABD,RM32,v1.04r0,refused,bar,Hysterese_NO,5.0,4.5,2000,100,"
              "Window_NO,8.0,2.0,500,500,\"Schaltpunkt, Rückschaltpunkt zu nah.\"\n");
    EXPECT_TRUE(log.Contains("12.345678.9ABD"));
    EXPECT_FALSE(log.Contains("12.345678.9ABE"));
}

TEST_F(LogFile, ALaterRunKnowsTheSerialsAndAddsNoSecondHeader)
{
    {
        ProductionLog first;
        ASSERT_TRUE(first.Open(path.string()));
        ASSERT_TRUE(first.Append(Row("12.345678.9ABC", "ok")));
    }
    ProductionLog second;
    ASSERT_TRUE(second.Open(path.string()));
    EXPECT_TRUE(second.Contains("12.345678.9ABC"));
    // "serial" appears only as a header column name, so not finding it shows that reading serials
    // back skips the header line.
    EXPECT_FALSE(second.Contains("serial"));  // the header is no row
    ASSERT_TRUE(second.Append(Row("12.345678.9ABD", "ok")));
    const std::string text = ReadAll(path);
    EXPECT_EQ(text.find("time,"), 0u);
    EXPECT_EQ(text.find("time,", 1), std::string::npos);
    // Three line ends means the header plus two rows. Together with the single "time," this shows
    // the reopened log added no header.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
}

// The hand-written file ends in a row without a line end. Open must still find that row's serial,
// and Append must begin the new row on a fresh line instead of joining it to "RM3".
TEST_F(LogFile, ARowCutOffByAPowerFailureKeepsItsOwnLine)
{
    {
        std::ofstream out(path, std::ios::binary);
        out << "time,serial\n2026-12-12T20:59:00,12.345678.9ABB,RM3";  // no line end
    }
    ProductionLog log;
    ASSERT_TRUE(log.Open(path.string()));
    EXPECT_TRUE(log.Contains("12.345678.9ABB"));
    ASSERT_TRUE(log.Append(Row("12.345678.9ABC", "ok")));
    const std::string text = ReadAll(path);
    EXPECT_NE(text.find("RM3\n2026-12-12T21:00:00,12.345678.9ABC,"), std::string::npos);
}

TEST_F(LogFile, AFolderThatCannotHoldTheLogIsReported)
{
    ProductionLog log;
    // Open fails when the parent folder does not exist, and an Append on a log whose Open failed
    // returns false as well.
    EXPECT_FALSE(log.Open((dir / "missing" / "line.csv").string()));
    EXPECT_FALSE(log.Append(Row("12.345678.9ABC", "ok")));
}

TEST_F(LogFile, ARowThatDoesNotFitIsNotLeftHalfWritten)
{
#ifdef _WIN32
    // FileSizeLimit stands in for a full disk, and no such limit is available on Windows, so the
    // test is skipped there.
    GTEST_SKIP() << "no file size limit to stand in for a full disk";
#else
    ProductionLog log;
    ASSERT_TRUE(log.Open(path.string()));
    ASSERT_TRUE(log.Append(Row("12.345678.9ABA", "ok")));
    const std::string before = ReadAll(path);
    {
        // Room for a piece of the next row only.
        const FileSizeLimit fullDisk(before.size() + 40);
        // The limit leaves 40 bytes past the current end, fewer than one row needs, so only part
        // of the row could be written. Append must return false and the file must stay byte for
        // byte as it was.
        EXPECT_FALSE(log.Append(Row("12.345678.9ABB", "ok")));
    }
    EXPECT_EQ(ReadAll(path), before);
    // The refused row leaves a reason in LastError, and its serial is not remembered as logged.
    EXPECT_FALSE(log.LastError().empty());
    EXPECT_FALSE(log.Contains("12.345678.9ABB"));
    // With room again the next row follows on a line of its own.
    ASSERT_TRUE(log.Append(Row("12.345678.9ABC", "ok")));
    const std::string after = ReadAll(path);
    // Once the limit is gone, the old text stays intact and the new row starts exactly where it
    // ended. The three line ends are the header, the first row and this row, with nothing left
    // over from the refused one.
    EXPECT_EQ(after.substr(0, before.size()), before);
    EXPECT_EQ(after.substr(before.size(), 20), "2026-12-12T21:00:00,");
    EXPECT_EQ(std::count(after.begin(), after.end(), '\n'), 3);
#endif
}

} // namespace
