#include "shell/core/program_settings.h"

#include "shell/core/ini_store.h"
#include "shell/core/native_file.h"
#include "shell/core/small_file.h"

#include <cstdlib>
#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif
#include <filesystem>
#include <system_error>

std::string IniPathForExecutable(const std::string& executablePath)
{
    const auto slash = executablePath.find_last_of("/\\");
    const std::size_t nameStart = (slash == std::string::npos) ? 0 : slash + 1;
    const auto dot = executablePath.rfind('.');
    if (dot != std::string::npos && dot > nameStart)
        return executablePath.substr(0, dot) + ".ini";
    return executablePath + ".ini";
}

namespace {

// An environment variable in UTF-8, like every path of the program. The
// narrow getenv of Windows gives the ANSI code page, which garbles a user
// folder named in another script.
std::string Variable(const char* name)
{
#ifdef _WIN32
    const std::wstring wideName = std::filesystem::path(name).wstring();
    const wchar_t* value = ::_wgetenv(wideName.c_str());
    return value ? Utf8FromPath(std::filesystem::path(value)) : std::string();
#else
    const char* value = std::getenv(name);
    return std::string(value ? value : "");
#endif
}

} // namespace

SettingsEnvironment SystemSettingsEnvironment()
{
    return SettingsEnvironment{
        FolderIsWritable,
        [](const char* name) {
            std::string text = Variable(name);
#ifndef _WIN32
            // Without HOME (a service, a bare su) the account's home folder.
            if (text.empty() && std::string(name) == "HOME")
                if (const passwd* account = getpwuid(getuid()); account && account->pw_dir)
                    text = account->pw_dir;
#endif
            return text;
        },
        [](const std::string& folder) {
            std::error_code ec;
            std::filesystem::create_directories(PathFromUtf8(folder), ec);
        },
    };
}

namespace {

#ifdef _WIN32
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

bool IsAbsolute(const std::string& path)
{
#ifdef _WIN32
    return path.size() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/');
#else
    return !path.empty() && path[0] == '/';
#endif
}

// The user's configuration folder, "" when none is known. Relative values
// are ignored, as the XDG rules ask.
std::string UserConfigFolder(const SettingsEnvironment& environment)
{
#ifdef _WIN32
    const std::string appData = environment.variable("APPDATA");
    return IsAbsolute(appData) ? appData : std::string();
#else
    const std::string xdg = environment.variable("XDG_CONFIG_HOME");
    if (IsAbsolute(xdg))
        return xdg;
    const std::string home = environment.variable("HOME");
    return IsAbsolute(home) ? home + "/.config" : std::string();
#endif
}

} // namespace

std::string SettingsPathForExecutable(const std::string& executablePath, const SettingsEnvironment& environment)
{
    const std::string beside = IniPathForExecutable(executablePath);
    const auto slash = executablePath.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? "." : executablePath.substr(0, slash + 1);
    // Asked first in any case: only a writable folder can keep the file.
    if (environment.folderWritable(folder) && !IsSystemFolder(folder))
        return beside;
    std::string config = UserConfigFolder(environment);
    if (config.empty())
        return beside;
    // A new user may not have the folder yet; saving needs it (saving never
    // creates folders, so a settings path naming a missing one fails).
    environment.makeFolder(config);
    if (config.back() != '/' && config.back() != kSeparator)
        config += kSeparator;
    return config + kUserSettingsFileName;
}

bool IsSystemFolder(const std::string& folder)
{
#ifdef _WIN32
    // Program Files is not writable for a user; that check decides there.
    (void)folder;
    return false;
#else
    return folder.rfind("/usr/", 0) == 0 || folder == "/usr";
#endif
}

ProgramSettings LoadProgramSettings(const std::string& iniPath)
{
    ProgramSettings s;
    IniStore ini;
    if (!ini.Load(iniPath))
        return s;
    s.firmwareFile = ini.Get(kSettingsSection, kKeyFirmwareFile, s.firmwareFile);
    s.presetPath = ini.Get(kSettingsSection, kKeyPresetPath, s.presetPath);
    s.programMode = ini.Get(kSettingsSection, kKeyMode, s.programMode);
    s.currentUnit = ini.Get(kSettingsSection, kKeyUnit, s.currentUnit);
    s.outputType = ini.Get(kSettingsSection, kKeyType, s.outputType);
    s.adapter = ini.Get(kSettingsSection, kKeyAdapter, s.adapter);
    s.exchange = ini.Get(kSettingsSection, kKeyExchange, s.exchange);
    s.windowGeometry = ini.Get(kSettingsSection, kKeyWindowGeometry, s.windowGeometry);
    s.windowMaximized = ini.Get(kSettingsSection, kKeyWindowMaximized, s.windowMaximized);
    return s;
}

bool StoreProgramSettings(const std::string& iniPath,
                          std::initializer_list<std::pair<const char*, std::string>> values)
{
    IniStore ini;
    std::error_code ec;
    // Anything that exists but is not a settings file we could read stays
    // untouched.
    if (!ini.Load(iniPath) && std::filesystem::exists(PathFromUtf8(iniPath), ec))
        return false;
    for (const auto& [key, value] : values)
        ini.Set(kSettingsSection, key, value);
    return ini.SaveAtomic(iniPath);
}

bool SaveUnitAndType(const std::string& iniPath, const std::string& unit, const std::string& type)
{
    return StoreProgramSettings(iniPath, {{kKeyUnit, unit}, {kKeyType, type}});
}

bool ShowsFirmwarePage(const std::string& programMode)
{
    return programMode == "BRXspecial" || programMode == "FirmwareDownload";
}

bool SelectsSimulator(const std::string& adapterValue)
{
    return adapterValue == "Simulator";
}

bool SelectsFastExchange(const std::string& exchangeValue)
{
    return exchangeValue == "Fast";
}

namespace {
bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t CountCharacters(const std::string& s)
{
    std::size_t n = 0;
    for (char c : s)
        if (!IsContinuationByte(c))
            ++n;
    return n;
}
} // namespace

std::string FirmwarePathDisplayText(const std::string& path)
{
    constexpr std::size_t kWhole = 60;
    constexpr std::size_t kTail = 57;
    if (CountCharacters(path) <= kWhole)
        return path;
    // Walk back over kTail characters from the end.
    std::size_t pos = path.size();
    std::size_t taken = 0;
    while (pos > 0 && taken < kTail) {
        --pos;
        if (!IsContinuationByte(path[pos]))
            ++taken;
    }
    return "..." + path.substr(pos);
}
