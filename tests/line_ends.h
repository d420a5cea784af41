#pragma once
// The program writes its text files with the system's line ends (CR LF on
// Windows). Tests state the contents they expect with "\n"; what they read
// back goes through PlainLineEnds first. Whether the line ends are the
// system's is checked once, where each kind of file is written.
#include <string>

inline std::string PlainLineEnds(std::string text)
{
#ifdef _WIN32
    for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
#endif
    return text;
}
