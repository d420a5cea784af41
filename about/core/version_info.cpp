/*
 * Models an executable's version resource in memory: translation bytes, plus string tables keyed
 * by the text TranslationKey makes from those bytes. CVersionLookup works out that key once from
 * the first information it is given and then answers every lookup under it. ReformatFileVersion
 * turns a four-part file version into the short form the dialog shows. ProgramVersionInfo builds
 * the program's own record from the compile-time version; the translation goes in first so that
 * both strings are filed under the key derived from it.
 */
#include "about/core/version_info.h"

#include "about/core/program_version.h"

#include <cstdio>

void CVersionInfo::AddTranslation(std::uint16_t language, std::uint16_t codePage)
{
    if (!translation_)
        translation_.emplace();
    for (std::uint16_t v : {language, codePage}) {
        // Each value is stored low byte first, so language 0x0407 and code page 0x04E4 give the
        // bytes 07 04 E4 04.
        translation_->push_back(static_cast<std::uint8_t>(v & 0xFF));
        translation_->push_back(static_cast<std::uint8_t>(v >> 8));
    }
}

void CVersionInfo::SetString(const std::string& key, const std::string& entry, const std::string& value)
{
    // Setting an entry that already exists replaces its value.
    strings_[key][entry] = value;
}

std::optional<std::string> CVersionInfo::Query(const std::string& key, const std::string& entry) const
{
    const auto table = strings_.find(key);
    if (table == strings_.end())
        return std::nullopt;
    const auto value = table->second.find(entry);
    if (value == table->second.end())
        return std::nullopt;
    return value->second;
}

std::size_t CVersionInfo::Size() const
{
    // The size is zero only when there are no translation bytes and every key, entry and value is
    // empty.
    std::size_t size = translation_ ? translation_->size() : 0;
    for (const auto& [key, table] : strings_)
        for (const auto& [entry, value] : table)
            size += key.size() + entry.size() + value.size();
    return size;
}

std::string TranslationKey(const std::optional<std::vector<std::uint8_t>>& translation)
{
    std::uint16_t language = 0;
    std::uint16_t codePage = 1200;
    // Only the first four bytes are read, and only when the list length is a non-zero multiple of
    // 4; a 6-byte list falls back to language 0 and code page 1200.
    if (translation && !translation->empty() && translation->size() % 4 == 0) {
        const auto& b = *translation;
        language = static_cast<std::uint16_t>(b[0] | (b[1] << 8));
        codePage = static_cast<std::uint16_t>(b[2] | (b[3] << 8));
    }
    char key[16];
    // The bytes 07 04 E4 04 become "040704E4"; eight hex digits plus the terminator fit in the
    // 16-byte buffer.
    std::snprintf(key, sizeof key, "%.4X%.4X", static_cast<unsigned>(language), static_cast<unsigned>(codePage));
    return key;
}

std::string CVersionLookup::VersionValue(const CVersionInfo& info, const std::string& entry)
{
    if (!key_) {
        key_ = TranslationKey(info.TranslationBytes());
        ++computations_;
    }
    return info.Query(*key_, entry).value_or(std::string());
}

std::string ReformatFileVersion(const std::string& fileVersion)
{
    std::string s = fileVersion;
    const auto lastDot = s.rfind('.');
    if (lastDot == std::string::npos)
        return s;
    s.erase(lastDot);
    const auto releaseDot = s.rfind('.');
    if (releaseDot == std::string::npos)
        return s;
    s[releaseDot] = 'r';
    // In "1.6r1" the character at index 1 is a dot, so a '0' goes in at index 2, giving "1.06r1".
    // In "1.12r3" it is a digit, so nothing is inserted.
    if (releaseDot >= 2 && s[releaseDot - 2] == '.')
        s.insert(s.begin() + static_cast<std::ptrdiff_t>(releaseDot - 1), '0');
    return s;
}

const CVersionInfo& ProgramVersionInfo()
{
    // The lambda runs once, on the first call; every later call returns the same object.
    static const CVersionInfo info = [] {
        CVersionInfo v;
        v.AddTranslation(kVersionLanguage, kVersionCodePage);
        const std::string key = TranslationKey(v.TranslationBytes());
        v.SetString(key, "FileVersion", kProgramFileVersion);
        v.SetString(key, "ProductVersion", kProgramFileVersion);
        return v;
    }();
    return info;
}

CVersionLookup& ProgramVersionLookup()
{
    static CVersionLookup lookup;
    return lookup;
}
