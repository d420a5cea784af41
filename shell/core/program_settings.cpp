#include "shell/core/program_settings.h"

#include "shell/core/ini_store.h"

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
    return s;
}

bool StoreProgramSettings(const std::string& iniPath,
                          std::initializer_list<std::pair<const char*, std::string>> values)
{
    IniStore ini;
    std::error_code ec;
    // Anything that exists but is not a settings file we could read stays
    // untouched.
    if (!ini.Load(iniPath) && std::filesystem::exists(iniPath, ec))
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
