// Which settings file the program uses: beside the executable when that
// folder is writable, else in the user's configuration folder.
#include "shell/core/program_settings.h"
#include "shell/core/small_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

struct LocationCase {
    const char* executable;
    bool folderWritable;
    std::map<std::string, std::string> variables;
    const char* expectedFolderAsked;
    const char* expectedPath;
    const char* expectedFolderMade;  // "" = none
};

class SettingsLocation : public ::testing::TestWithParam<LocationCase> {};

TEST_P(SettingsLocation, ChoosesTheFile)
{
    const LocationCase& c = GetParam();
    std::string asked;
    std::string made;
    const SettingsEnvironment environment{
        [&](const std::string& folder) {
            asked = folder;
            return c.folderWritable;
        },
        [&](const char* name) {
            const auto it = c.variables.find(name);
            return it == c.variables.end() ? std::string() : it->second;
        },
        [&](const std::string& folder) { made = folder; },
    };
    EXPECT_EQ(SettingsPathForExecutable(c.executable, environment), c.expectedPath);
    EXPECT_EQ(asked, c.expectedFolderAsked);
    EXPECT_EQ(made, c.expectedFolderMade);
}

#ifdef _WIN32
INSTANTIATE_TEST_SUITE_P(
    Windows, SettingsLocation,
    ::testing::Values(
        // Unpacked into a user's folder: beside the program, as always.
        LocationCase{"C:\\Users\\t\\zorm42\\zorm42-configurator.exe", true,
                     {{"APPDATA", "C:\\Users\\t\\AppData\\Roaming"}}, "C:\\Users\\t\\zorm42\\",
                     "C:\\Users\\t\\zorm42\\zorm42-configurator.ini", ""},
        // Installed under Program Files: the user's roaming folder.
        LocationCase{"C:\\Program Files\\zorm42\\zorm42-configurator.exe", false,
                     {{"APPDATA", "C:\\Users\\t\\AppData\\Roaming"}}, "C:\\Program Files\\zorm42\\",
                     "C:\\Users\\t\\AppData\\Roaming\\zorm42-configurator.ini",
                     "C:\\Users\\t\\AppData\\Roaming"},
        LocationCase{"C:\\Program Files\\zorm42\\zorm42-configurator.exe", false, {}, "C:\\Program Files\\zorm42\\",
                     "C:\\Program Files\\zorm42\\zorm42-configurator.ini", ""}));
#else
INSTANTIATE_TEST_SUITE_P(
    Posix, SettingsLocation,
    ::testing::Values(
        // Unpacked into a user's folder: beside the program, whatever the
        // environment says.
        LocationCase{"/home/t/zorm42/zorm42-configurator", true, {{"XDG_CONFIG_HOME", "/home/t/.cfg"}},
                     "/home/t/zorm42/", "/home/t/zorm42/zorm42-configurator.ini", ""},
        // Installed for all users: the XDG configuration folder.
        LocationCase{"/usr/lib/zorm42/zorm42-configurator", false,
                     {{"XDG_CONFIG_HOME", "/home/t/.cfg"}, {"HOME", "/home/t"}}, "/usr/lib/zorm42/",
                     "/home/t/.cfg/zorm42-configurator.ini", "/home/t/.cfg"},
        LocationCase{"/usr/lib/zorm42/zorm42-configurator", false, {{"XDG_CONFIG_HOME", "/home/t/.cfg/"}},
                     "/usr/lib/zorm42/", "/home/t/.cfg/zorm42-configurator.ini", "/home/t/.cfg/"},
        // No XDG_CONFIG_HOME, or a relative one, which the XDG rules ignore.
        LocationCase{"/usr/lib/zorm42/zorm42-configurator", false, {{"HOME", "/home/t"}}, "/usr/lib/zorm42/",
                     "/home/t/.config/zorm42-configurator.ini", "/home/t/.config"},
        LocationCase{"/usr/lib/zorm42/zorm42-configurator", false, {{"XDG_CONFIG_HOME", "cfg"}, {"HOME", "/home/t"}},
                     "/usr/lib/zorm42/", "/home/t/.config/zorm42-configurator.ini", "/home/t/.config"},
        // Installed under /usr and started by root, who may write there: the
        // user's folder all the same, so nothing is ever written under /usr.
        LocationCase{"/usr/lib/zorm42/zorm42-configurator", true, {{"HOME", "/root"}}, "/usr/lib/zorm42/",
                     "/root/.config/zorm42-configurator.ini", "/root/.config"},
        LocationCase{"/usr/local/lib/zorm42/zorm42-configurator", true, {{"XDG_CONFIG_HOME", "/home/t/.cfg"}},
                     "/usr/local/lib/zorm42/", "/home/t/.cfg/zorm42-configurator.ini", "/home/t/.cfg"},
        // Only /usr itself is the system's: a folder merely named like it is
        // a user's.
        LocationCase{"/usrdata/zorm42/zorm42-configurator", true, {{"HOME", "/root"}}, "/usrdata/zorm42/",
                     "/usrdata/zorm42/zorm42-configurator.ini", ""},
        LocationCase{"/home/t/usr/lib/zorm42/zorm42-configurator", true, {{"HOME", "/home/t"}},
                     "/home/t/usr/lib/zorm42/", "/home/t/usr/lib/zorm42/zorm42-configurator.ini", ""},
        // Nowhere else to go.
        LocationCase{"/usr/lib/zorm42/zorm42-configurator", false, {}, "/usr/lib/zorm42/",
                     "/usr/lib/zorm42/zorm42-configurator.ini", ""},
        // Started by a bare name: the current folder is the one asked about.
        LocationCase{"zorm42-configurator", true, {}, ".", "zorm42-configurator.ini", ""},
        LocationCase{"/zorm42-configurator", false, {{"HOME", "/root"}}, "/", "/root/.config/zorm42-configurator.ini",
                     "/root/.config"}));
#endif

class SettingsFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path()
                 / ("zorm42-location-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-"
                    + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::permissions(folder / "locked", fs::perms::owner_all, ec);
        fs::remove_all(folder);
    }
    fs::path folder;
};

TEST_F(SettingsFolders, WritableFolderCheck)
{
    EXPECT_TRUE(FolderIsWritable(folder.string()));
    EXPECT_FALSE(FolderIsWritable((folder / "missing").string()));
    std::ofstream((folder / "file").string()) << "x";
    EXPECT_FALSE(FolderIsWritable((folder / "file").string()));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "no probe left behind";
#ifndef _WIN32
    // Root may write into any folder, so this part needs an ordinary user.
    if (::geteuid() != 0) {
        fs::create_directory(folder / "locked");
        ::chmod((folder / "locked").c_str(), 0555);
        EXPECT_FALSE(FolderIsWritable((folder / "locked").string()));
    }
#endif
}

// An installed copy: its folder cannot be written, so the settings go to the
// user's configuration folder, which is created when missing.
TEST_F(SettingsFolders, InstalledCopySavesIntoTheUserFolder)
{
    const fs::path programFolder = folder / "lib";
    fs::create_directories(programFolder);
    const fs::path userFolder = folder / "home" / "config";
    SettingsEnvironment installed = SystemSettingsEnvironment();
    installed.folderWritable = [](const std::string&) { return false; };
    installed.variable = [&](const char* name) {
        return std::string(name) == "XDG_CONFIG_HOME" || std::string(name) == "APPDATA" ? userFolder.string()
                                                                                          : std::string();
    };
    const std::string exe = (programFolder / "zorm42-configurator").string();
    const std::string ini = SettingsPathForExecutable(exe, installed);
    EXPECT_EQ(fs::path(ini), userFolder / kUserSettingsFileName);
    EXPECT_TRUE(fs::is_directory(userFolder)) << "made for the first save";
    EXPECT_FALSE(fs::exists(ini)) << "the file itself is not made at start";

    EXPECT_EQ(LoadProgramSettings(ini).currentUnit, "bar");
    ASSERT_TRUE(SaveUnitAndType(ini, "psi", "NPN"));
    const ProgramSettings back = LoadProgramSettings(ini);
    EXPECT_EQ(back.currentUnit, "psi");
    EXPECT_EQ(back.outputType, "NPN");
    EXPECT_TRUE(fs::is_empty(programFolder));

    // The same copy unpacked where it may write keeps its file beside it.
    EXPECT_EQ(SettingsPathForExecutable(exe), IniPathForExecutable(exe));
}

} // namespace
