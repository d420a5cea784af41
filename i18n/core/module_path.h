#pragma once
// Where language modules live: beside the executable, named like it with the
// extension replaced by the locale's abbreviated language name ("DEU",
// "ENG"), or, as a second try, by the first two letters of it ("DE", "EN").
#include <cstdint>
#include <string>
#include <vector>

// Locale identifiers the language menu switches to.
inline constexpr std::uint32_t kLocaleGerman = 1031;   // German (Germany)
inline constexpr std::uint32_t kLocaleEnglish = 2057;  // English (United Kingdom)

// The three-letter abbreviated language name of a locale identifier, as
// Windows gives it; "" for a locale this program does not know.
std::string LocaleAbbreviation(std::uint32_t localeId);

// The same for a locale name as the system reports it ("de_DE",
// "en-GB", "de_AT.UTF-8"). A known language in an unknown country gives
// the language's two letters, so that only the two-letter module is looked
// for; "C", "POSIX" and unknown languages give "".
std::string LocaleNameAbbreviation(const std::string& localeName);

// What to do with an executable file name that has no extension.
enum class NoExtension {
    Skip,    // no module for it
    Append,  // the abbreviation goes after an added "."
};
#ifdef _WIN32
inline constexpr NoExtension kPlatformNoExtension = NoExtension::Skip;
#else
inline constexpr NoExtension kPlatformNoExtension = NoExtension::Append;
#endif

// The module files to try, in order: the full abbreviation, then its first
// two letters (left out when that is the same name). Only the last path
// component's "." counts as an extension; a "." in a folder name never
// does. Empty when the abbreviation is empty, or when the file name has no
// extension and noExtension is Skip. Both "/" and "\" separate folders.
std::vector<std::string> ModuleFileCandidates(const std::string& executablePath, const std::string& abbreviation,
                                              NoExtension noExtension = kPlatformNoExtension);
