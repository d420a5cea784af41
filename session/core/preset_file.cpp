#include "session/core/preset_file.h"

#include "session/core/parse_number.h"
#include "session/core/pressure.h"
#include "shell/core/ini_store.h"
#include "shell/core/native_file.h"
#include "shell/core/program_settings.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string_view>
#include <system_error>

namespace {

constexpr const char* kSection = "Configuration";
constexpr const char* kModeWords[] = {"Hysterese_NO", "Hysterese_NC", "Window_NO", "Window_NC"};

struct OutputKeys {
    const char* mode;
    const char* sp;
    const char* rp;
    const char* ds;
    const char* dr;
};
constexpr OutputKeys kKeys[kOutputCount] = {
    {"SwitchMode1", "SP1", "rP1", "dS1", "dr1"},
    {"SwitchMode2", "SP2", "rP2", "dS2", "dr2"},
};

// General form, up to 15 significant digits, the user's separator.
std::string FormatFloat(double v, const std::string& separator)
{
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    if (ec != std::errc())
        return std::string();
    std::string s(buf, end);
    const auto dot = s.find('.');
    if (dot != std::string::npos)
        s.replace(dot, 1, separator);
    return s;
}

// Read back with the same separator only; a "." under another separator
// makes the value unreadable, as does any other syntax error.
bool ParseFloat(const std::string& text, const std::string& separator, double& v)
{
    if (separator.empty())
        return false;
    if (separator == ".")
        return ParseDecimal(text, '.', v);
    if (text.find('.') != std::string::npos)
        return false;
    const auto at = text.find(separator);
    if (at == std::string::npos)
        return ParseDecimal(text, '.', v);
    const std::string t = text.substr(0, at) + '.' + text.substr(at + separator.size());
    return ParseDecimal(t, '.', v);
}

// Decimal, or hexadecimal after 0x / 0X, with an optional sign and blanks
// around it; nothing else. Values beyond 64 bits are unreadable.
bool ParseInteger(const std::string& text, long long& v)
{
    std::string_view s(text);
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    if (s.empty() || s[0] == '+' || s[0] == '-')
        return false;
    unsigned long long u = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), u, base);
    if (ec != std::errc() || end != s.data() + s.size())
        return false;
    if (u > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
        return false;
    v = negative ? -static_cast<long long>(u) : static_cast<long long>(u);
    return true;
}

double LoadPoint(const IniStore& ini, const char* key, const std::string& separator,
                 UnitConversion toDisplayed)
{
    double v = 0.0;
    if (!ParseFloat(ini.Get(kSection, key), separator, v))
        return kNoPoint;
    return ConvertPoint(v, toDisplayed);
}

// A delay that does not fit 16 bits is not wrapped into one: it is no value.
std::uint16_t LoadDelay(const IniStore& ini, const char* key)
{
    long long v = 0;
    if (!ParseInteger(ini.Get(kSection, key), v) || v < 0 || v > 0xFFFF)
        return kNoDelay;
    return static_cast<std::uint16_t>(v);
}

std::string PointText(double v, const std::string& separator)
{
    return v == kNoPoint ? std::string() : FormatFloat(v, separator);
}

std::string DelayText(std::uint16_t v)
{
    return v == kNoDelay ? std::string() : std::to_string(v);
}

bool FileExists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::exists(PathFromUtf8(path), ec);
}

// Starts from the file's present contents so its other sections and keys
// stay. A file that exists but cannot be opened for reading is refused, so
// its contents are not lost. One that opens but is not an INI file of ours
// (binary, oversized) is replaced: the user picked it and agreed to
// overwrite it.
bool LoadForUpdate(const std::string& path, IniStore& ini)
{
    if (ini.Load(path) || !FileExists(path))
        return true;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(PathFromUtf8(path), ec))
        return false;
    std::ifstream probe(PathFromUtf8(path), std::ios::binary);
    return probe.is_open();
}

} // namespace

std::string PresetModeWord(std::uint8_t mode)
{
    return mode < 4 ? kModeWords[mode] : std::string();
}

std::uint8_t PresetModeFromWord(const std::string& word)
{
    for (std::uint8_t m = 0; m < 4; ++m) {
        if (word == kModeWords[m])
            return m;
    }
    return kNoMode;
}

bool LoadPreset(const std::string& path, const std::string& decimalSeparator,
                PressureUnit displayedUnit, OutputPair& outputs)
{
    IniStore ini;
    if (!ini.Load(path))
        return false;
    const std::optional<PressureUnit> unit = UnitFromName(ini.Get(kSection, "PressureUnit"));
    if (!unit)
        return false;
    const UnitConversion toDisplayed = ConversionBetween(*unit, displayedUnit);

    OutputPair loaded;
    for (const OutputIndex o : kOutputs) {
        const OutputKeys& k = kKeys[o.Slot()];
        SwitchSettings& s = loaded[o.Slot()];
        s.mode = PresetModeFromWord(ini.Get(kSection, k.mode));
        s.switchPoint = LoadPoint(ini, k.sp, decimalSeparator, toDisplayed);
        s.resetPoint = LoadPoint(ini, k.rp, decimalSeparator, toDisplayed);
        s.switchDelay = LoadDelay(ini, k.ds);
        s.resetDelay = LoadDelay(ini, k.dr);
    }
    outputs = loaded;
    return true;
}

bool SavePreset(const std::string& path, PressureUnit unit,
                const OutputPair& outputs, const std::string& decimalSeparator)
{
    IniStore ini;
    if (!LoadForUpdate(path, ini))
        return false;
    ini.Set(kSection, "PressureUnit", std::string(UnitName(unit)));
    for (const OutputIndex o : kOutputs) {
        const OutputKeys& k = kKeys[o.Slot()];
        const SwitchSettings& s = outputs[o.Slot()];
        ini.Set(kSection, k.mode, PresetModeWord(s.mode));
        ini.Set(kSection, k.sp, PointText(s.switchPoint, decimalSeparator));
        ini.Set(kSection, k.rp, PointText(s.resetPoint, decimalSeparator));
        ini.Set(kSection, k.ds, DelayText(s.switchDelay));
        ini.Set(kSection, k.dr, DelayText(s.resetDelay));
    }
    return ini.SaveAtomic(path);
}

bool StorePresetPath(const std::string& iniPath, const std::string& presetPath)
{
    return StoreProgramSettings(iniPath, {{kKeyPresetPath, presetPath}});
}
