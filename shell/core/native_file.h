#pragma once
// File names and line ends as this program hands them to the system.
//
// Every path the program passes around as a byte string is UTF-8, on every
// system: Qt's QString::toUtf8 on the window side, the command line as Qt
// decodes it. Linux takes such bytes as they are; Windows needs them
// widened, since its narrow ("A") functions read the ANSI code page, which
// cannot name every file (a Greek folder on a German machine).
#include <filesystem>
#include <string>

inline std::filesystem::path PathFromUtf8(const std::string& name)
{
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

inline std::string Utf8FromPath(const std::filesystem::path& path)
{
    const std::u8string s = path.u8string();
    return std::string(s.begin(), s.end());
}

// The line end of the text files the program writes (settings, presets,
// logs): what the system's own editors expect.
#ifdef _WIN32
inline constexpr const char* kLineEnd = "\r\n";
#else
inline constexpr const char* kLineEnd = "\n";
#endif

// Text built with "\n" line ends, given the system's line ends.
inline std::string WithSystemLineEnds(std::string text)
{
#ifdef _WIN32
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
#else
    return text;
#endif
}
