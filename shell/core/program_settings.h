#pragma once
// The program settings file: an INI file beside the executable (or, where
// that folder cannot be written, in the user's configuration folder),
// section "Configurator". Values are compared exactly; a missing file, key or
// an unreadable file gives the defaults, and nothing is ever reported.
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

inline constexpr const char* kSettingsSection = "Configurator";
inline constexpr const char* kKeyFirmwareFile = "FWFile";
inline constexpr const char* kKeyPresetPath = "PathPresets";
inline constexpr const char* kKeyMode = "Mode";
inline constexpr const char* kKeyUnit = "PrUnit";
inline constexpr const char* kKeyType = "Type";
// Our own key: "Simulator" serves the built-in simulated sensor instead of
// a real setup adapter.
inline constexpr const char* kKeyAdapter = "Adapter";
// Our own key: "Fast" ends each sensor and bootloader exchange as soon as its
// answer is complete instead of after the fixed wait.
inline constexpr const char* kKeyExchange = "Exchange";
// Our own keys: where the window was and how large ("x,y,width,height" of
// its client area in logical pixels), and "1" when it was maximised. Written
// only once the window was moved, resized or maximised, or when the file
// holds them already.
inline constexpr const char* kKeyWindowGeometry = "WindowGeometry";
inline constexpr const char* kKeyWindowMaximized = "WindowMaximized";

inline constexpr const char* kDefaultFirmwareFile = "C:\\r7t_v1_00r0.hex";
inline constexpr const char* kDefaultPresetPath = "C:\\";
inline constexpr const char* kDefaultMode = "Normal";
inline constexpr const char* kDefaultUnit = "bar";
inline constexpr const char* kDefaultType = "PNP";

struct ProgramSettings {
    std::string firmwareFile = kDefaultFirmwareFile;
    std::string presetPath = kDefaultPresetPath;
    std::string programMode = kDefaultMode;
    std::string currentUnit = kDefaultUnit;
    std::string outputType = kDefaultType;
    std::string adapter;  // "" when the key is absent
    std::string exchange; // "" when the key is absent
    std::string windowGeometry;   // "" when the key is absent
    std::string windowMaximized;  // "" when the key is absent
};

// The settings file of an executable: the extension of the file name
// replaced by ".ini", or ".ini" appended when the name has none (as on
// Linux). A "." in a folder name is never taken for an extension, nor is a
// leading "." of a hidden file's name.
std::string IniPathForExecutable(const std::string& executablePath);

// The name of the settings file in the user's configuration folder.
inline constexpr const char* kUserSettingsFileName = "zorm42-configurator.ini";

// What the choice of the settings file looks at, so tests can play any
// machine (root may write into any folder, so a read-only folder cannot be
// made for a test run as root).
struct SettingsEnvironment {
    std::function<bool(const std::string& folder)> folderWritable;
    // An environment variable's value, "" when it is not set.
    std::function<std::string(const char* name)> variable;
    // Creates a folder with its parents (nothing when it exists).
    std::function<void(const std::string& folder)> makeFolder;
};
SettingsEnvironment SystemSettingsEnvironment();

// The settings file the program uses. Beside the executable
// (IniPathForExecutable) when the executable's folder is writable and not a
// system folder, so a copy unpacked into a user's folder keeps its settings
// with it. Otherwise (a copy installed for all users, started by anyone,
// root included) kUserSettingsFileName in the user's configuration
// folder: $XDG_CONFIG_HOME, else ~/.config (%APPDATA% on Windows), which is
// created when missing (the file itself is not). When no such folder is
// known either, beside the executable after all.
std::string SettingsPathForExecutable(const std::string& executablePath,
                                      const SettingsEnvironment& environment = SystemSettingsEnvironment());

// A folder the system's packages own (under /usr), where a program never
// writes, whoever runs it.
bool IsSystemFolder(const std::string& folder);

ProgramSettings LoadProgramSettings(const std::string& iniPath);

// Sets keys of section "Configurator", keeping every other key and section
// of the file, in one atomic replace; a missing file is created. Returns
// false when nothing was written: the folder or file is not writable, or the
// file exists but could not be read as settings (binary, oversized,
// unreadable) and is left alone rather than replaced by the keys given.
bool StoreProgramSettings(const std::string& iniPath,
                          std::initializer_list<std::pair<const char*, std::string>> values);

// Writes "PrUnit" and "Type" by StoreProgramSettings.
bool SaveUnitAndType(const std::string& iniPath, const std::string& unit, const std::string& type);

// "FirmwareDownload" and "BRXspecial" (exact letter case) show the firmware page.
bool ShowsFirmwarePage(const std::string& programMode);

// Exactly "Simulator" selects the simulated sensor.
bool SelectsSimulator(const std::string& adapterValue);

// Exactly "Fast" selects the fast exchanges; anything else keeps the classic
// fixed waits.
bool SelectsFastExchange(const std::string& exchangeValue);

// The firmware path as the firmware page shows it at start: whole up to 60
// characters, else "..." and its last 57 characters (UTF-8 aware).
std::string FirmwarePathDisplayText(const std::string& path);
