// Preset files: the written form, round trips in both units and separators,
// lenient single values, refused files, and saves that never damage a file.
#include "session/core/preset_file.h"
#include "shell/core/native_file.h"

#include "tests/core/remove_tree.h"
#include "tests/line_ends.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class PresetFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder name holds the process id and the test's name, so concurrent runs and tests
        // do not share files; RemoveTree first clears leftovers, read-only ones included.
        dir = fs::temp_directory_path()
              / ("preset_test_" + std::to_string(::getpid()) + "_"
                 + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        RemoveTree(dir);
        fs::create_directories(dir);
        path = (dir / "p.ycnf").string();
    }
    void TearDown() override { RemoveTree(dir); }
    // Binary mode writes the text byte for byte; the path goes through PathFromUtf8 so UTF-8 names
    // reach the file system.
    static void Write(const std::string& p, const std::string& text)
    {
        std::ofstream f(PathFromUtf8(p), std::ios::binary);
        f << text;
    }
    static std::string Read(const std::string& p)
    {
        std::ifstream f(p, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        // The text passes through PlainLineEnds before comparison, so the expected texts below use
        // \n.
        return PlainLineEnds(s.str());
    }
    // Edge values: modes 0 and 3, a negative reset point, delays of 0 and 65000, and a point with
    // eight decimals.
    static OutputPair Sample()
    {
        OutputPair o;
        o[0] = SwitchSettings{0, 5.0, 4.5, 2000, 100};
        o[1] = SwitchSettings{3, 72.51886885, -1.25, 0, 65000};
        return o;
    }
    // A pair that differs everywhere from what a load gives, to see it replaced.
    static OutputPair Stale()
    {
        OutputPair o;
        o[0] = o[1] = SwitchSettings{1, 9.0, 8.0, 7, 6};
        return o;
    }
    fs::path dir;
    std::string path;
};

// Exact comparison, field by field, labelled with the case that failed.
void ExpectSame(const SwitchSettings& a, const SwitchSettings& b, const std::string& what)
{
    EXPECT_EQ(a.mode, b.mode) << what;
    EXPECT_EQ(a.switchPoint, b.switchPoint) << what;
    EXPECT_EQ(a.resetPoint, b.resetPoint) << what;
    EXPECT_EQ(a.switchDelay, b.switchDelay) << what;
    EXPECT_EQ(a.resetDelay, b.resetDelay) << what;
}

TEST_F(PresetFileTest, WritesElevenKeysInOrderWithTheGivenSeparator)
{
    ASSERT_TRUE(SavePreset(path, PressureUnit::Bar, Sample(), ","));
    // ',' replaces the decimal point (4,5); whole values carry no decimals (SP1=5); modes 0 and 3
    // are written as Hysterese_NO and Window_NC.
    EXPECT_EQ(Read(path), "[Configuration]\n"
                          "PressureUnit=bar\n"
                          "SwitchMode1=Hysterese_NO\nSP1=5\nrP1=4,5\ndS1=2000\ndr1=100\n"
                          "SwitchMode2=Window_NC\nSP2=72,51886885\nrP2=-1,25\ndS2=0\ndr2=65000\n");
}

TEST_F(PresetFileTest, RoundTripsInBothUnitsAndSeparators)
{
    const struct {
        PressureUnit unit;
        const char* separator;
    } cases[] = {{PressureUnit::Bar, "."}, {PressureUnit::Bar, ","}, {PressureUnit::Psi, "."}, {PressureUnit::Psi, ","}};
    for (const auto& c : cases) {
        const std::string what = std::string(UnitName(c.unit)) + " " + c.separator;
        ASSERT_TRUE(SavePreset(path, c.unit, Sample(), c.separator)) << what;
        // Starting from Stale turns any field the load fails to set into a mismatch.
        OutputPair loaded = Stale();
        ASSERT_TRUE(LoadPreset(path, c.separator, c.unit, loaded)) << what;
        ExpectSame(loaded[0], Sample()[0], what);
        ExpectSame(loaded[1], Sample()[1], what);
    }
}

TEST_F(PresetFileTest, FifteenSignificantDigits)
{
    OutputPair o;
    o[0].switchPoint = 4.998699038588216; // 16 digits
    o[0].resetPoint = 1e-7;
    ASSERT_TRUE(SavePreset(path, PressureUnit::Bar, o, "."));
    const std::string text = Read(path);
    // 4.998699038588216 is cut to 15 significant digits, the dropped 6 rounding the last 1 up to
    // 2.
    EXPECT_NE(text.find("SP1=4.99869903858822\n"), std::string::npos) << text;
    OutputPair loaded;
    ASSERT_TRUE(LoadPreset(path, ".", PressureUnit::Bar, loaded));
    // The load gives the rounded value, not the original.
    EXPECT_EQ(loaded[0].switchPoint, 4.99869903858822);
    EXPECT_EQ(loaded[0].resetPoint, 1e-7);
}

TEST_F(PresetFileTest, NothingReadSavesEmptyValuesAndLoadsThemBack)
{
    ASSERT_TRUE(SavePreset(path, PressureUnit::Psi, OutputPair{}, "."));
    // Default settings save every value as empty text.
    EXPECT_EQ(Read(path), "[Configuration]\nPressureUnit=psi\n"
                          "SwitchMode1=\nSP1=\nrP1=\ndS1=\ndr1=\n"
                          "SwitchMode2=\nSP2=\nrP2=\ndS2=\ndr2=\n");
    OutputPair loaded = Stale();
    ASSERT_TRUE(LoadPreset(path, ".", PressureUnit::Psi, loaded));
    // Empty values load back as defaults, replacing every one of Stale's values.
    ExpectSame(loaded[0], SwitchSettings{}, "output 1");
    ExpectSame(loaded[1], SwitchSettings{}, "output 2");
}

TEST_F(PresetFileTest, PointsAreConvertedIntoTheDisplayedUnit)
{
    Write(path, "[Configuration]\nPressureUnit=bar\nSP1=5\nrP1=\nSP2=1\n");
    OutputPair loaded;
    ASSERT_TRUE(LoadPreset(path, ".", PressureUnit::Psi, loaded));
    // 5 bar at 14.50377377 psi per bar; SP2=1 gives that factor itself.
    EXPECT_DOUBLE_EQ(loaded[0].switchPoint, 72.51886885);
    EXPECT_EQ(loaded[0].resetPoint, kNoPoint); // the marker is not converted
    EXPECT_DOUBLE_EQ(loaded[1].switchPoint, 14.50377377);

    Write(path, "[Configuration]\nPressureUnit=psi\nSP1=72.5\n");
    ASSERT_TRUE(LoadPreset(path, ".", PressureUnit::Bar, loaded));
    // 72.5 psi divided by the same factor.
    EXPECT_NEAR(loaded[0].switchPoint, 4.998699038588216, 1e-15);
}

TEST_F(PresetFileTest, SingleValuesLoadLeniently)
{
    struct Case {
        const char* line;
        SwitchSettings expected; // output 1
    };
    const SwitchSettings none{};
    // Copies the defaults and applies one change, so each case names only the field it sets.
    auto with = [&](auto change) { SwitchSettings s = none; change(s); return s; };
    // Each line is loaded from a file of its own. Mode words must match in case with no trailing
    // blank, while key names may differ in case; delays take decimal or 0x hex up to 65534; a
    // value that fails leaves the field at its default, not at Stale's.
    const Case cases[] = {
        {"SwitchMode1=window_no", none},
        {"SwitchMode1=Window_NO ", none},
        {"SwitchMode1=Window_NO", with([](SwitchSettings& s) { s.mode = 2; })},
        {"switchmode1=Hysterese_NC", with([](SwitchSettings& s) { s.mode = 1; })},
        {"dS1=0x10", with([](SwitchSettings& s) { s.switchDelay = 16; })},
        {"dS1=0XfF", with([](SwitchSettings& s) { s.switchDelay = 255; })},
        {"dS1=65535", none},
        {"dS1=65534", with([](SwitchSettings& s) { s.switchDelay = 65534; })},
        {"dS1=65536", none}, // not wrapped to 0
        {"dS1=-1", none},
        {"dS1=12.5", none},
        {"dS1=99999999999999999999999", none},
        {"dr1=0x", none},
        {"dr1= 7 ", with([](SwitchSettings& s) { s.resetDelay = 7; })},
        {"dr1=7 ms", none},
        {"SP1=2,5", with([](SwitchSettings& s) { s.switchPoint = 2.5; })}, // "," under "." settings
        {"SP1=2,5.1", none},
        {"SP1=1.000,5", none}, // no thousands separator
        {"SP1=1e999", none},
        {"SP1=abc", none},
        {"SP1=-3e1", with([](SwitchSettings& s) { s.switchPoint = -30.0; })},
        {"rP1=0", with([](SwitchSettings& s) { s.resetPoint = 0.0; })},
    };
    for (const auto& c : cases) {
        Write(path, std::string("[Configuration]\nPressureUnit=bar\n") + c.line + "\n");
        OutputPair loaded = Stale();
        ASSERT_TRUE(LoadPreset(path, ".", PressureUnit::Bar, loaded)) << c.line;
        ExpectSame(loaded[0], c.expected, c.line);
        ExpectSame(loaded[1], none, c.line);
    }
}

// A preset saved under German settings ("2,5") and one saved under C or
// English settings ("2.5") read alike under every separator, also under a
// separator that is neither.
TEST_F(PresetFileTest, EitherSeparatorReadsTheSameUnderEverySetting)
{
    const char* writtenWith[] = {".", ",", "\xD9\xAB"};  // the last: Arabic decimal separator
    const char* readWith[] = {".", ",", "\xD9\xAB"};
    for (const char* written : writtenWith) {
        ASSERT_TRUE(SavePreset(path, PressureUnit::Bar, Sample(), written));
        for (const char* reading : readWith) {
            const std::string what = std::string("written with ") + written + ", read with " + reading;
            // Files written with '.' or ',' are read under every separator; one written with the
            // third is read only under that same separator.
            const bool foreign = std::string(written) != "." && std::string(written) != ",";
            if (foreign && std::string(reading) != written)
                continue;  // only its own settings know that separator
            OutputPair loaded;
            ASSERT_TRUE(LoadPreset(path, reading, PressureUnit::Bar, loaded)) << what;
            ExpectSame(loaded[0], Sample()[0], what);
            ExpectSame(loaded[1], Sample()[1], what);
        }
    }
}

TEST_F(PresetFileTest, ValuesThatCannotBeReadAreNamedWithTheirText)
{
    Write(path, "[Configuration]\nPressureUnit=bar\nSwitchMode1=window_no\nSP1=6;5\nrP1=\n"
                "dS1=70000\ndr1=12ms\nSP2=1,5\n");
    // ReadPreset lists each unreadable value with its key and raw text in file order, and still
    // reads the rest: SP2's 1,5 becomes 1.5.
    const PresetContents c = ReadPreset(path, ".", PressureUnit::Bar);
    ASSERT_EQ(c.error, PresetFileError::None);
    using K = PresetValueProblem::Kind;
    EXPECT_EQ(c.problems, (std::vector<PresetValueProblem>{{K::NotAModeWord, "SwitchMode1", "window_no"},
                                                            {K::NotANumber, "SP1", "6;5"},
                                                            {K::OutOfRange, "dS1", "70000"},
                                                            {K::NotANumber, "dr1", "12ms"}}));
    // Output 1 got only bad or empty values, so it stays at defaults.
    EXPECT_EQ(c.outputs[0], SwitchSettings{});
    EXPECT_EQ(c.outputs[1].switchPoint, 1.5);

    EXPECT_EQ(ReadPreset((dir / "none.ycnf").string(), ".", PressureUnit::Bar).error, PresetFileError::Missing);
    // A folder is reported Unreadable; PressureUnit=Bar in capitals gives NoUnit.
    EXPECT_EQ(ReadPreset(dir.string(), ".", PressureUnit::Bar).error, PresetFileError::Unreadable);
    Write(path, "[Configuration]\nPressureUnit=Bar\n");
    EXPECT_EQ(ReadPreset(path, ".", PressureUnit::Bar).error, PresetFileError::NoUnit);
}

TEST_F(PresetFileTest, RefusedFilesChangeNothing)
{
    // "huge" is 30 MiB of ';' after a valid header; "binary" holds a NUL and 0xFF, its length
    // given so the NUL is kept.
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"unit in capitals", "[Configuration]\nPressureUnit=Bar\nSP1=1\n"},
        {"unit with a blank", "[Configuration]\nPressureUnit= bar\nSP1=1\n"},
        {"no unit", "[Configuration]\nSP1=1\n"},
        {"no section", "PressureUnit=bar\nSP1=1\n"},
        {"other section only", "[Other]\nPressureUnit=bar\n"},
        {"binary", std::string("[Configuration]\nPressureUnit=bar\n\0\xFF", 34)},
        {"huge", "[Configuration]\nPressureUnit=bar\n" + std::string(30u << 20, ';')},
        {"empty", ""},
    };
    // Each refused file must leave loaded as Stale set it.
    for (const auto& c : cases) {
        Write(path, c.content);
        OutputPair loaded = Stale();
        EXPECT_FALSE(LoadPreset(path, ".", PressureUnit::Bar, loaded)) << c.name;
        ExpectSame(loaded[0], Stale()[0], c.name);
    }
    OutputPair loaded = Stale();
    // A missing file and a folder are refused alike.
    EXPECT_FALSE(LoadPreset((dir / "missing.ycnf").string(), ".", PressureUnit::Bar, loaded));
    EXPECT_FALSE(LoadPreset(dir.string(), ".", PressureUnit::Bar, loaded));
}

TEST_F(PresetFileTest, OddButReadableFilesLoad)
{
    // Names in any case, duplicate keys (the last wins), lines without "=",
    // a non-ASCII path (in UTF-8, as the program names files).
    const std::string odd = Utf8FromPath(dir / PathFromUtf8("Schaltpunkte_\xC3\xA4\xC3\xB6.ycnf"));
    // Junk before the section is ignored; section and keys match in any case, and of sp1=1 and
    // SP1=2 the later wins.
    Write(odd, "garbage line\n[CONFIGURATION]\npressureunit=psi\nsp1=1\nSP1=2\nno equals\n");
    OutputPair loaded;
    ASSERT_TRUE(LoadPreset(odd, ".", PressureUnit::Psi, loaded));
    EXPECT_EQ(loaded[0].switchPoint, 2.0);
}

TEST_F(PresetFileTest, SavingKeepsForeignSectionsAndKeys)
{
    Write(path, "[Notes]\nby=hand\n\n[Configuration]\nComment=mine\nSP1=1\n");
    ASSERT_TRUE(SavePreset(path, PressureUnit::Bar, Sample(), "."));
    const std::string text = Read(path);
    // The existing SP1 is rewritten in place and the missing keys follow it; rfind at 0 checks
    // only the prefix.
    EXPECT_EQ(text.rfind("[Notes]\nby=hand\n\n[Configuration]\nComment=mine\nSP1=5\n"
                         "PressureUnit=bar\nSwitchMode1=Hysterese_NO\nrP1=4.5\n",
                         0),
              0u)
        << text;
}

TEST_F(PresetFileTest, FailedSavesLeaveTheOldFileWhole)
{
    const std::string old = "[Configuration]\nPressureUnit=bar\nSP1=1\n";
    Write(path, old);
    // A read-only file: the save must fail and leave the old text.
    fs::permissions(path, fs::perms::owner_read, fs::perm_options::replace);
    EXPECT_FALSE(SavePreset(path, PressureUnit::Bar, Sample(), "."));
    EXPECT_EQ(Read(path), old);

    EXPECT_FALSE(SavePreset((dir / "no" / "such.ycnf").string(), PressureUnit::Bar, Sample(), "."));
    // A save into a missing folder fails without creating it.
    EXPECT_FALSE(fs::exists(dir / "no"));
    EXPECT_FALSE(SavePreset(dir.string(), PressureUnit::Bar, Sample(), ".")); // a folder
}

TEST_F(PresetFileTest, StorePresetPathKeepsTheProgramSettings)
{
    const std::string ini = (dir / "zorm42-configurator.ini").string();
    Write(ini, "[Configurator]\nPrUnit=psi\nPathPresets=C:\\\n");
    ASSERT_TRUE(StorePresetPath(ini, "/home/u/\xC3\xA4.ycnf"));
    // Only PathPresets changes; PrUnit is kept and the UTF-8 path is written as given.
    EXPECT_EQ(Read(ini), "[Configurator]\nPrUnit=psi\nPathPresets=/home/u/\xC3\xA4.ycnf\n");
    // No folder, no file: false.
    EXPECT_FALSE(StorePresetPath((dir / "none" / "x.ini").string(), "p"));

    // A settings file that is not one is not replaced by a single key.
    const std::string binary("[Configurator]\n\0\x01", 16);
    Write(ini, binary);
    EXPECT_FALSE(StorePresetPath(ini, "p"));
    // A file that is not INI text is refused and left byte for byte.
    EXPECT_EQ(Read(ini), binary);
}

TEST_F(PresetFileTest, SavingOverAFileThatIsNoIniReplacesIt)
{
    Write(path, std::string("\0\x01\x02", 3));
    // Unlike StorePresetPath, SavePreset replaces a file that is not INI text with a fresh preset.
    ASSERT_TRUE(SavePreset(path, PressureUnit::Bar, OutputPair{}, "."));
    EXPECT_EQ(Read(path).rfind("[Configuration]\nPressureUnit=bar\n", 0), 0u);
}

} // namespace
