#pragma once
// Preset files (*.ycnf): the settings of both switching outputs in INI form,
// section "Configuration", eleven keys in a fixed order. Points are written
// in the displayed unit with the user's decimal separator and read with
// either separator, delays in ms.
#include "session/core/memory_map.h"
#include "session/core/pressure.h"
#include "session/core/switch_settings.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

using OutputPair = std::array<SwitchSettings, kOutputCount>;

// Why a preset file could not be used at all.
enum class PresetFileError {
    None,
    Missing,     // no such file
    Unreadable,  // exists, but cannot be read or is no INI file
    NoUnit,      // PressureUnit is not exactly "bar" or "psi" (or absent)
};

// A single value that is written in the file but cannot be read; it loads
// as "no value" (an empty value is no problem, it is simply absent).
struct PresetValueProblem {
    enum class Kind {
        NotANumber,    // a point or delay that is no number
        NotAModeWord,  // a switching-function word other than the four
        OutOfRange,    // a delay outside 0..65535
    };
    Kind kind = Kind::NotANumber;
    std::string key;   // as the file names it: "SP1", "dS2", "SwitchMode1"
    std::string text;  // the value exactly as written

    bool operator==(const PresetValueProblem&) const = default;
};

struct PresetContents {
    PresetFileError error = PresetFileError::None;
    OutputPair outputs{};                       // when error is None
    std::vector<PresetValueProblem> problems;   // in the order of the keys
};

// The fields of one output in a preset file.
enum class PresetField { Mode, SwitchPoint, ResetPoint, SwitchDelay, ResetDelay };
// The key of a field of an output: "SwitchMode1", "SP1", "rP1", "dS1", "dr1", ...
std::string PresetKey(OutputIndex o, PresetField f);

// Reads a preset: both outputs, points converted from the file's unit into
// `displayedUnit`, with what could not be read.
PresetContents ReadPreset(const std::string& path, const std::string& decimalSeparator,
                          PressureUnit displayedUnit);

// Reads a preset. False for a file that cannot be read or whose
// PressureUnit is not exactly "bar" or "psi"; `outputs` is then untouched.
// Otherwise both outputs are replaced: single values that are missing or
// unreadable load as "no value", delays outside 0..65535 too. Points are
// converted from the file's unit into `displayedUnit`. `decimalSeparator`
// is the user's (a point reads with "." or "," whatever it is).
bool LoadPreset(const std::string& path, const std::string& decimalSeparator,
                PressureUnit displayedUnit, OutputPair& outputs);

// Writes the eleven keys, keeping other sections and keys of an existing
// file; an existing file that is no INI file at all (binary, oversized) is
// replaced. The file is replaced in one step: on failure (false) the old file
// stays as it was.
bool SavePreset(const std::string& path, PressureUnit unit,
                const OutputPair& outputs, const std::string& decimalSeparator);

// Remembers the last preset file in the program settings file (section
// "Configurator", key "PathPresets"), keeping everything else in it. A
// settings file that exists but cannot be read is left alone (false).
bool StorePresetPath(const std::string& iniPath, const std::string& presetPath);

// The switching-function words of the file; "" for no mode.
std::string PresetModeWord(std::uint8_t mode);
// The mode of a word, compared exactly; 0xFF for anything else.
std::uint8_t PresetModeFromWord(const std::string& word);
