// The program settings file as plain logic: key rules and what saving keeps.
#include "shell/core/file_filter.h"
#include "shell/core/program_settings.h"
#include "tests/line_ends.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class ProgramSettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The random seed and the test name keep each test's folder apart from other tests and
        // other runs.
        folder = std::filesystem::temp_directory_path()
                 / ("zorm42-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-"
                    + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clearing the folder first means leftovers from an aborted run cannot change what a test
        // loads.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Only the path is set here; the file exists only once a test writes it.
        path = (folder / "zorm42-configurator.ini").string();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Binary mode writes each \n exactly as given, so the loader sees the exact bytes the test
    // chose.
    void Write(const std::string& s) { std::ofstream(path, std::ios::binary) << s; }
    std::string Read()
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        // The text goes through PlainLineEnds before it is returned, so the expected strings can
        // be written with \n alone.
        return PlainLineEnds(ss.str());
    }

    std::filesystem::path folder;
    std::string path;
};

TEST_F(ProgramSettingsFile, DefaultsAndExactValues)
{
    ProgramSettings s = LoadProgramSettings(path);  // no file
    EXPECT_EQ(s.firmwareFile, "C:\\r7t_v1_00r0.hex");
    EXPECT_EQ(s.presetPath, "C:\\");
    EXPECT_EQ(s.programMode, "Normal");
    EXPECT_EQ(s.currentUnit, "bar");
    EXPECT_EQ(s.outputType, "PNP");
    EXPECT_FALSE(SelectsSimulator(s.adapter));
    EXPECT_FALSE(std::filesystem::exists(path));

    // The section and key names are spelled in other cases than on save, yet they are still read.
    // Values, by contrast, are matched exactly, as the SelectsSimulator checks show.
    Write("[CONFIGURATOR]\nadapter=Simulator\nTYPE=npn\nPathPresets=/home/t/presets\n");
    s = LoadProgramSettings(path);
    EXPECT_TRUE(SelectsSimulator(s.adapter));
    EXPECT_EQ(s.outputType, "npn");  // kept as written; only "NPN" means NPN
    EXPECT_EQ(s.presetPath, "/home/t/presets");
    EXPECT_FALSE(SelectsSimulator("simulator"));
    EXPECT_FALSE(SelectsSimulator("Simulator "));
    EXPECT_TRUE(ShowsFirmwarePage("FirmwareDownload"));
    EXPECT_TRUE(ShowsFirmwarePage("BRXspecial"));
    EXPECT_FALSE(ShowsFirmwarePage("Firmwaredownload"));
}

TEST_F(ProgramSettingsFile, OnlyExactlyFastSelectsFastExchanges)
{
    EXPECT_FALSE(SelectsFastExchange(LoadProgramSettings(path).exchange));  // no file
    Write("[Configurator]\nExchange=Fast\n");
    EXPECT_TRUE(SelectsFastExchange(LoadProgramSettings(path).exchange));
    Write("[Configurator]\nExchange=fast\n");
    EXPECT_FALSE(SelectsFastExchange(LoadProgramSettings(path).exchange));
    for (const char* other : {"FAST", "Fast ", " Fast", "Classic", ""})
        EXPECT_FALSE(SelectsFastExchange(other)) << other;
}

TEST_F(ProgramSettingsFile, SavingKeepsEverythingElse)
{
    Write("[Other]\nx=1\n[Configurator]\nFWFile=/fw.hex\nPrUnit=PSI\nAdapter=Simulator\n");
    ASSERT_TRUE(SaveUnitAndType(path, "bar", "NPN"));
    // PrUnit is replaced in place, Type is appended at the end of its section, and the other
    // section and keys survive. A blank line is added before [Configurator].
    EXPECT_EQ(Read(), "[Other]\nx=1\n\n[Configurator]\nFWFile=/fw.hex\nPrUnit=bar\nAdapter=Simulator\nType=NPN\n");
}

TEST_F(ProgramSettingsFile, UnreadableFilesAreNotReplaced)
{
    // The explicit length 30 keeps the 26 text bytes plus the bytes 0, 1, 2 and the literal's
    // closing 0, which a C string would cut off at the first NUL.
    const std::string binary("[Configurator]\nPrUnit=psi\n\0\x01\x02", 30);
    Write(binary);
    EXPECT_EQ(LoadProgramSettings(path).currentUnit, "bar");
    EXPECT_FALSE(SaveUnitAndType(path, "bar", "PNP"));
    EXPECT_EQ(Read(), binary);

    // An empty file counts as readable, so saving into it builds the section from nothing.
    Write("");
    EXPECT_TRUE(SaveUnitAndType(path, "psi", "PNP"));
    EXPECT_EQ(Read(), "[Configurator]\nPrUnit=psi\nType=PNP\n");

    // Saving does not create missing folders; it fails instead.
    EXPECT_FALSE(SaveUnitAndType((folder / "missing" / "x.ini").string(), "bar", "PNP"));
}

// Only the last path component loses its extension. Dots in folder names are ignored, and a name
// beginning with a dot gets .ini appended.
TEST(ProgramSettingsPath, ExtensionReplacedOrAppended)
{
    struct Case {
        const char* exe;
        const char* ini;
    } cases[] = {
        {"/usr/bin/zorm42-configurator", "/usr/bin/zorm42-configurator.ini"},
        {"/opt/zorm42.d/zorm42-configurator", "/opt/zorm42.d/zorm42-configurator.ini"},
        {"C:\\Programme\\Velmor\\ZORM42.exe", "C:\\Programme\\Velmor\\ZORM42.ini"},
        {"/home/a.b/.hidden", "/home/a.b/.hidden.ini"},
        {"relative", "relative.ini"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IniPathForExecutable(c.exe), c.ini);
}

TEST(FirmwarePathText, SixtyCharactersWholeThenTail)
{
    const std::string sixty(60, 'a');
    EXPECT_EQ(FirmwarePathDisplayText(sixty), sixty);
    const std::string sixtyOne = "b" + sixty;
    // A path of 61 characters becomes "..." followed by its last 57 characters, so the result
    // stays at 60 characters.
    EXPECT_EQ(FirmwarePathDisplayText(sixtyOne), "..." + sixty.substr(3));
    EXPECT_EQ(FirmwarePathDisplayText(""), "");
    std::string umlauts;  // 61 characters of two bytes each
    for (int i = 0; i < 61; ++i)
        umlauts += "\xc3\xa4";
    // Characters are counted, not bytes: dropping 4 two-byte characters removes 8 bytes, which
    // leaves 57 characters after the dots.
    EXPECT_EQ(FirmwarePathDisplayText(umlauts), "..." + umlauts.substr(8));
}

TEST(FileFilter, PairsBecomeQtFilters)
{
    // Descriptions that already end in their pattern are kept as they are, and the pairs are
    // joined with ";;". Otherwise the patterns are appended in parentheses, with semicolons turned
    // into spaces.
    EXPECT_EQ(QtNameFilters("R7T Firmware (*.hex)|*.hex|Alle Dateien (*.*)|*.*"),
              "R7T Firmware (*.hex);;Alle Dateien (*.*)");
    EXPECT_EQ(QtNameFilters("Konfiguration|*.ycnf;*.ini"), "Konfiguration (*.ycnf *.ini)");
    EXPECT_EQ(QtNameFilters(""), "");
}

} // namespace
