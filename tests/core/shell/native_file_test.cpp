// The files the program writes, in a folder whose name leaves ASCII (and,
// on Windows, is written with backslashes): settings, presets and the
// production log are found again, and their lines end the system's way.
#include "session/core/preset_file.h"
#include "session/core/production_log.h"
#include "shell/core/ini_store.h"
#include "shell/core/native_file.h"
#include "shell/core/program_settings.h"
#include "shell/core/small_file.h"
#include "tests/core/remove_tree.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class NativeFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Latin, Greek and Chinese letters: no single ANSI code page holds them all.
        dir = fs::temp_directory_path()
              / fs::path(u8"zorm42 Ölmühle Ω 压力 ")
                    .concat(::testing::UnitTest::GetInstance()->current_test_info()->name());
        RemoveTree(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { RemoveTree(dir); }

    // The program's name for a file in the folder (UTF-8, the system's separators).
    std::string File(const std::string& name) const { return Utf8FromPath(dir / PathFromUtf8(name)); }
    static std::string Raw(const std::string& file)
    {
        std::ifstream in(PathFromUtf8(file), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Every line ends with kLineEnd, and nothing else ends one.
    static void ExpectSystemLineEnds(const std::string& text)
    {
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.substr(text.size() - std::string(kLineEnd).size()), kLineEnd);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '\n')
                continue;
#ifdef _WIN32
            EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "LF alone at byte " << i;
#else
            EXPECT_FALSE(i > 0 && text[i - 1] == '\r') << "CR LF at byte " << i;
#endif
        }
    }

    fs::path dir;
};

TEST_F(NativeFiles, FolderNameOutsideAsciiAndSeparators)
{
#ifdef _WIN32
    EXPECT_NE(File("x").find('\\'), std::string::npos);
#endif
    EXPECT_TRUE(FolderIsWritable(Utf8FromPath(dir)));
    EXPECT_TRUE(ReplaceFileAtomically(File("a.txt"), "abc"));
    std::string back;
    EXPECT_TRUE(ReadSmallFile(File("a.txt"), back));
    EXPECT_EQ(back, "abc");
    // Nothing was written under a garbled name beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(NativeFiles, SettingsFileBesideTheExecutable)
{
    const std::string exe = File("zorm42-configurator.exe");
    const std::string ini = SettingsPathForExecutable(exe);
    EXPECT_EQ(ini, File("zorm42-configurator.ini"));
    ASSERT_TRUE(SaveUnitAndType(ini, "psi", "NPN"));
    const ProgramSettings s = LoadProgramSettings(ini);
    EXPECT_EQ(s.currentUnit, "psi");
    EXPECT_EQ(s.outputType, "NPN");
    EXPECT_TRUE(fs::exists(dir / "zorm42-configurator.ini"));
    ExpectSystemLineEnds(Raw(ini));
    // A second save goes through the existing file.
    ASSERT_TRUE(StorePresetPath(ini, File("p.ycnf")));
    EXPECT_EQ(LoadProgramSettings(ini).presetPath, File("p.ycnf"));
    ExpectSystemLineEnds(Raw(ini));
}

TEST_F(NativeFiles, PresetRoundTrip)
{
    OutputPair outputs;
    outputs[0] = SwitchSettings{0, 6.0, 5.0, 100, 200};
    outputs[1] = SwitchSettings{3, 9.0, 1.5, 0, 65000};
    const std::string preset = File("Prüfstand 2.ycnf");
    ASSERT_TRUE(SavePreset(preset, PressureUnit::Bar, outputs, ","));
    ExpectSystemLineEnds(Raw(preset));
    OutputPair back;
    ASSERT_TRUE(LoadPreset(preset, ",", PressureUnit::Bar, back));
    EXPECT_EQ(back, outputs);
}

TEST_F(NativeFiles, ProductionLogRemembersItsSerials)
{
    const std::string csv = File("Linie Süd.csv");
    {
        ProductionLog log;
        ASSERT_TRUE(log.Open(csv));
        ASSERT_TRUE(log.Append(ProductionRow{"2026-12-12T21:00:00", "12.345678.9ABC", "RM3", "1.00", "ok", "bar",
                                             {}, ""}));
    }
    ProductionLog again;
    ASSERT_TRUE(again.Open(csv));
    EXPECT_TRUE(again.Contains("12.345678.9ABC"));
    ExpectSystemLineEnds(Raw(csv));
}

#ifdef _WIN32
// The user's folder, named in a script the ANSI code page lacks, reaches the
// program intact.
TEST_F(NativeFiles, UserFolderFromTheEnvironment)
{
    const std::wstring saved = ::_wgetenv(L"APPDATA") ? ::_wgetenv(L"APPDATA") : L"";
    ASSERT_EQ(::_wputenv_s(L"APPDATA", dir.wstring().c_str()), 0);
    const std::string value = SystemSettingsEnvironment().variable("APPDATA");
    ::_wputenv_s(L"APPDATA", saved.c_str());
    EXPECT_EQ(value, Utf8FromPath(dir));
}
#endif

} // namespace
