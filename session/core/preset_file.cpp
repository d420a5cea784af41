/*
 * Reads and writes preset files as the eleven keys of one INI section, and records the last preset
 * path in the program settings. ReadPreset loads the store and requires an exact unit name. A
 * ValueReader then pulls each output's mode, points and delays in key order, converts points into
 * the displayed unit and collects unreadable values as problems. SavePreset goes the other way:
 * LoadForUpdate keeps the existing file's other contents, the unit and the ten output keys are set
 * with the no-value markers written as empty texts, and the store is saved in one step. Reading
 * and writing share the key table and mode words, so a change to either affects both directions.
 */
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
// A word's index is its stored mode; PresetModeWord and PresetModeFromWord both use positions 0 to
// 3 of this table.
constexpr const char* kModeWords[] = {"Hysterese_NO", "Hysterese_NC", "Window_NO", "Window_NC"};

struct OutputKeys {
    const char* mode;
    const char* sp;
    const char* rp;
    const char* ds;
    const char* dr;
};
// One row per output, indexed by OutputIndex::Slot(); ReadPreset, SavePreset and PresetKey all
// take their keys from here.
constexpr OutputKeys kKeys[kOutputCount] = {
    {"SwitchMode1", "SP1", "rP1", "dS1", "dr1"},
    {"SwitchMode2", "SP2", "rP2", "dS2", "dr2"},
};

// General form, up to 15 significant digits, the user's separator.
std::string FormatFloat(double v, const std::string& separator)
{
    char buf[64];
    // General form with precision 15 keeps plain values short: 2.5 gives "2.5", and 1e20 gives
    // "1e+20".
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    if (ec != std::errc())
        return std::string();
    std::string s(buf, end);
    const auto dot = s.find('.');
    // Only the first "." is replaced, so with separator "," the text "2.5" becomes "2,5".
    if (dot != std::string::npos)
        s.replace(dot, 1, separator);
    return s;
}

// Decimal, or hexadecimal after 0x / 0X, with an optional sign and blanks
// around it; nothing else. Values beyond 64 bits are unreadable.
bool ParseInteger(const std::string& text, long long& v)
{
    std::string_view s(text);
    // Only blanks are trimmed; a tab or line break around the number makes it unreadable.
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
    // "0x" alone is too short to count as a prefix, so it is parsed as decimal and fails at the x.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    // Rejects an empty remainder and a second sign, as in "--5" or "-0x-5".
    if (s.empty() || s[0] == '+' || s[0] == '-')
        return false;
    unsigned long long u = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), u, base);
    // The whole remainder must be digits of the base: " -0x1F " trims to "-0x1F" and gives -31,
    // while "12ms" is refused.
    if (ec != std::errc() || end != s.data() + s.size())
        return false;
    // Magnitudes are limited to the long long maximum so the negation below cannot overflow; the
    // most negative long long is therefore refused.
    if (u > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
        return false;
    v = negative ? -static_cast<long long>(u) : static_cast<long long>(u);
    return true;
}

// Collects what the file holds for the points and delays, and what in it
// cannot be read.
class ValueReader {
public:
    // Holds references to the store, the separator and the problem list, so it must not outlive
    // them. Each failing value is appended as it is read, so the list follows the order of the
    // calls.
    ValueReader(const IniStore& ini, const std::string& separator, UnitConversion toDisplayed,
                std::vector<PresetValueProblem>& problems)
        : ini_(ini), separator_(separator), toDisplayed_(toDisplayed), problems_(problems)
    {
    }

    std::uint8_t Mode(const char* key) const
    {
        const std::string text = ini_.Get(kSection, key);
        const std::uint8_t mode = PresetModeFromWord(text);
        // An empty or absent key is simply no mode; only a written word other than the four counts
        // as a problem.
        if (mode == kNoMode && !text.empty())
            problems_.push_back({PresetValueProblem::Kind::NotAModeWord, key, text});
        return mode;
    }

    double Point(const char* key) const
    {
        const std::string text = ini_.Get(kSection, key);
        double v = 0.0;
        // Empty means absent, not a problem, and the no-value marker is returned unconverted.
        if (text.empty())
            return kNoPoint;
        if (!ParseFileDecimal(text, separator_, v)) {
            problems_.push_back({PresetValueProblem::Kind::NotANumber, key, text});
            return kNoPoint;
        }
        // The parsed value goes from the file's unit into the displayed one: "2" in a bar file
        // with psi displayed becomes 29.00754754.
        return ConvertPoint(v, toDisplayed_);
    }

    // A delay that does not fit 16 bits is not wrapped into one: it is no value.
    std::uint16_t Delay(const char* key) const
    {
        const std::string text = ini_.Get(kSection, key);
        long long v = 0;
        if (text.empty())
            return kNoDelay;
        if (!ParseInteger(text, v)) {
            problems_.push_back({PresetValueProblem::Kind::NotANumber, key, text});
            return kNoDelay;
        }
        // A readable delay that is negative or too large is OutOfRange, not NotANumber: "-1" and
        // "70000" both land here.
        if (v < 0 || v > 0xFFFF) {
            problems_.push_back({PresetValueProblem::Kind::OutOfRange, key, text});
            return kNoDelay;
        }
        return static_cast<std::uint16_t>(v);
    }

private:
    const IniStore& ini_;
    const std::string& separator_;
    UnitConversion toDisplayed_;
    std::vector<PresetValueProblem>& problems_;
};

std::string PointText(double v, const std::string& separator)
{
    // The no-value marker is written as an empty value, which Point reads back as kNoPoint, so a
    // missing point survives a save and a load.
    return v == kNoPoint ? std::string() : FormatFloat(v, separator);
}

std::string DelayText(std::uint16_t v)
{
    // Likewise kNoDelay becomes "", and Delay turns "" back into kNoDelay.
    return v == kNoDelay ? std::string() : std::to_string(v);
}

bool FileExists(const std::string& path)
{
    std::error_code ec;
    // With the error_code overload, a failing check counts as absent instead of throwing.
    return std::filesystem::exists(PathFromUtf8(path), ec);
}

// Starts from the file's present contents so its other sections and keys
// stay. A file that exists but cannot be opened for reading is refused, so
// its contents are not lost. One that opens but is not an INI file of ours
// (binary, oversized) is replaced: the user picked it and agreed to
// overwrite it.
bool LoadForUpdate(const std::string& path, IniStore& ini)
{
    // A successful load keeps the existing contents; when nothing exists at the path, saving
    // starts from the empty store and creates the file.
    if (ini.Load(path) || !FileExists(path))
        return true;
    std::error_code ec;
    // Anything at the path that is not a regular file, such as a directory, is refused.
    if (!std::filesystem::is_regular_file(PathFromUtf8(path), ec))
        return false;
    std::ifstream probe(PathFromUtf8(path), std::ios::binary);
    // A regular file that opens but did not load as INI is overwritten; one that cannot be opened
    // is refused.
    return probe.is_open();
}

} // namespace

std::string PresetModeWord(std::uint8_t mode)
{
    // Modes 4 and above, kNoMode included, give "", which is written as an empty key.
    return mode < 4 ? kModeWords[mode] : std::string();
}

std::uint8_t PresetModeFromWord(const std::string& word)
{
    for (std::uint8_t m = 0; m < 4; ++m) {
        // The comparison is exact: "window_no" or " Window_NO" give kNoMode.
        if (word == kModeWords[m])
            return m;
    }
    return kNoMode;
}

std::string PresetKey(OutputIndex o, PresetField f)
{
    const OutputKeys& k = kKeys[o.Slot()];
    switch (f) {
    case PresetField::Mode:
        return k.mode;
    case PresetField::SwitchPoint:
        return k.sp;
    case PresetField::ResetPoint:
        return k.rp;
    case PresetField::SwitchDelay:
        return k.ds;
    case PresetField::ResetDelay:
        return k.dr;
    }
    // Reached only for a value outside the enumerators.
    return std::string();
}

PresetContents ReadPreset(const std::string& path, const std::string& decimalSeparator,
                          PressureUnit displayedUnit)
{
    PresetContents contents;
    IniStore ini;
    if (!ini.Load(path)) {
        // A failed load is Missing when nothing is at the path and Unreadable otherwise; no values
        // are read in either case.
        contents.error = FileExists(path) ? PresetFileError::Unreadable : PresetFileError::Missing;
        return contents;
    }
    // An absent key reads as empty and fails here, just like "Bar" or "bar ".
    const std::optional<PressureUnit> unit = UnitFromName(ini.Get(kSection, "PressureUnit"));
    if (!unit) {
        contents.error = PresetFileError::NoUnit;
        return contents;
    }
    // One conversion serves the whole file: a bar file with psi displayed gives BarToPsi for every
    // point.
    const ValueReader read(ini, decimalSeparator, ConversionBetween(*unit, displayedUnit), contents.problems);
    for (const OutputIndex o : kOutputs) {
        const OutputKeys& k = kKeys[o.Slot()];
        SwitchSettings& s = contents.outputs[o.Slot()];
        s.mode = read.Mode(k.mode);
        s.switchPoint = read.Point(k.sp);
        s.resetPoint = read.Point(k.rp);
        s.switchDelay = read.Delay(k.ds);
        s.resetDelay = read.Delay(k.dr);
    }
    return contents;
}

bool LoadPreset(const std::string& path, const std::string& decimalSeparator,
                PressureUnit displayedUnit, OutputPair& outputs)
{
    const PresetContents contents = ReadPreset(path, decimalSeparator, displayedUnit);
    // Problems are dropped here; unreadable single values already load as no value, and only a
    // file-level error leaves outputs untouched.
    if (contents.error != PresetFileError::None)
        return false;
    outputs = contents.outputs;
    return true;
}

bool SavePreset(const std::string& path, PressureUnit unit,
                const OutputPair& outputs, const std::string& decimalSeparator)
{
    IniStore ini;
    if (!LoadForUpdate(path, ini))
        return false;
    // Points are written as given, without conversion, so `unit` must be the unit they are held
    // in.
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
    // The keys set above exist only in memory until this save; its result is the function's
    // result.
    return ini.SaveAtomic(path);
}

bool StorePresetPath(const std::string& iniPath, const std::string& presetPath)
{
    // Only the preset path key is passed; keeping the rest of the settings file is left to
    // StoreProgramSettings.
    return StoreProgramSettings(iniPath, {{kKeyPresetPath, presetPath}});
}
