/*
 * Maps Windows locale identifiers and system locale names to the abbreviations that module files
 * are named with, and builds the module file paths to try from the executable's path. Both lookups
 * use one table of German and English locales. A locale name whose country is not in the table
 * falls back to its two-letter language, if that language is in the table. The file name's
 * extension is replaced by the abbreviation, or one is added for a name without an extension.
 */
#include "i18n/core/module_path.h"

#include <algorithm>
#include <cctype>

namespace {

struct KnownLocale {
    std::uint32_t id;
    const char* name;  // language-COUNTRY
    const char* abbreviation;
};

// The German and English locales, with the abbreviations Windows reports.
constexpr KnownLocale kKnownLocales[] = {
    {1031, "de-DE", "DEU"}, {3079, "de-AT", "DEA"}, {2055, "de-CH", "DES"}, {4103, "de-LU", "DEL"},
    {5127, "de-LI", "DEC"}, {2057, "en-GB", "ENG"}, {1033, "en-US", "ENU"}, {3081, "en-AU", "ENA"},
    {4105, "en-CA", "ENC"}, {5129, "en-NZ", "ENZ"}, {6153, "en-IE", "ENI"}, {7177, "en-ZA", "ENS"},
};

std::string Upper(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

std::string LocaleAbbreviation(std::uint32_t localeId)
{
    for (const auto& l : kKnownLocales)
        if (l.id == localeId)
            return l.abbreviation;
    return {};
}

std::string LocaleNameAbbreviation(const std::string& localeName)
{
    // "de_DE.UTF-8@euro" -> "de-de"
    std::string name = Lower(localeName.substr(0, localeName.find_first_of(".@")));
    // Turns POSIX underscores into the table's hyphens: "de_AT" becomes "de-at", which equals
    // Lower("de-AT").
    std::replace(name.begin(), name.end(), '_', '-');
    for (const auto& l : kKnownLocales)
        if (name == Lower(l.name))
            return l.abbreviation;
    // For "en-in" this gives "en", which matches the first two letters of "en-GB", so the result
    // is "EN".
    const std::string language = name.substr(0, name.find('-'));
    for (const auto& l : kKnownLocales)
        if (language == std::string(l.name, 2))
            return Upper(language);
    return {};
}

std::vector<std::string> ModuleFileCandidates(const std::string& executablePath, const std::string& abbreviation,
                                              NoExtension noExtension)
{
    const auto nameStart = executablePath.find_last_of("/\\");
    const auto fileNameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
    // A path that ends in a separator has no file name.
    if (abbreviation.empty() || fileNameStart >= executablePath.size())
        return {};
    const auto dot = executablePath.rfind('.');
    std::string stem;
    // A dot before fileNameStart lies in a folder name: "/opt/app.d/tool" has no extension.
    if (dot != std::string::npos && dot >= fileNameStart)
        stem = executablePath.substr(0, dot + 1);
    else if (noExtension == NoExtension::Append)
        stem = executablePath + ".";
    else
        return {};

    std::vector<std::string> candidates{stem + abbreviation};
    // "ENG" adds stem + "EN"; a two-letter abbreviation gives a single candidate.
    if (abbreviation.size() > 2)
        candidates.push_back(stem + abbreviation.substr(0, 2));
    return candidates;
}
