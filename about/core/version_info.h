#pragma once
// The executable's version information as the About dialog reads it: a list
// of translations (16-bit language, 16-bit code page) and one table of
// version strings per translation, looked up under the key "LLLLCCCC".
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class CVersionInfo {
public:
    // The raw "\VarFileInfo\Translation" value: 4-byte entries, language
    // then code page, each 16 bits low byte first. Absent until set.
    void SetTranslationBytes(std::vector<std::uint8_t> bytes) { translation_ = std::move(bytes); }
    void AddTranslation(std::uint16_t language, std::uint16_t codePage);
    const std::optional<std::vector<std::uint8_t>>& TranslationBytes() const { return translation_; }

    void SetString(const std::string& key, const std::string& entry, const std::string& value);
    // Looks up "\StringFileInfo\<key>\<entry>"; nothing when the key's table
    // or the entry is missing.
    std::optional<std::string> Query(const std::string& key, const std::string& entry) const;

    // 0 for an executable that carries no version information at all.
    std::size_t Size() const;

private:
    std::optional<std::vector<std::uint8_t>> translation_;
    std::map<std::string, std::map<std::string, std::string>> strings_;
};

// The key of the first translation entry, formatted "%.4X%.4X"; "000004B0"
// (language 0, Unicode) when the list is missing, empty or not a whole
// number of entries.
std::string TranslationKey(const std::optional<std::vector<std::uint8_t>>& translation);

// Keeps the translation key of one program run: computed at the first
// lookup and reused for every later one, whatever the information holds then.
class CVersionLookup {
public:
    // The entry's value under the kept key, or "" when missing or empty.
    std::string VersionValue(const CVersionInfo& info, const std::string& entry);
    const std::optional<std::string>& Key() const { return key_; }
    int KeyComputations() const { return computations_; }

private:
    std::optional<std::string> key_;
    int computations_ = 0;
};

// "1.6.1.0" -> "1.06r1", "1.12.3.0" -> "1.12r3": the build number goes, the
// release number follows an "r", and a one-digit minor number gets a
// leading zero. Text without the expected dots is shortened as far as it
// has dots and never read out of bounds.
std::string ReformatFileVersion(const std::string& fileVersion);

// This program's own version information, made from the project version of
// the build: German translation with code page 1252, like the version
// resource of a Windows build.
const CVersionInfo& ProgramVersionInfo();
// The translation key record of this run.
CVersionLookup& ProgramVersionLookup();
