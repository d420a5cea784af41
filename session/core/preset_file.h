#pragma once
// Preset files (*.ycnf): the settings of both switching outputs in INI form,
// section "Configuration", eleven keys in a fixed order. Points are written
// in the displayed unit with the user's decimal separator, delays in ms.
#include "session/core/memory_map.h"
#include "session/core/pressure.h"
#include "session/core/switch_settings.h"

#include <array>
#include <cstdint>
#include <string>

using OutputPair = std::array<SwitchSettings, kOutputCount>;

// Reads a preset. False for a file that cannot be read or whose
// PressureUnit is not exactly "bar" or "psi"; `outputs` is then untouched.
// Otherwise both outputs are replaced: single values that are missing or
// unreadable load as "no value", delays outside 0..65535 too. Points are
// converted from the file's unit into `displayedUnit`.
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
