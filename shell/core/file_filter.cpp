/*
 * Turns bar-separated description and pattern pairs into Qt's list joined by ";;", adding the
 * patterns in parentheses where the description does not already show them.
 */
#include "shell/core/file_filter.h"

#include <vector>

namespace {
std::vector<std::string> Split(const std::string& s, char sep)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto pos = s.find(sep, start);
        // Every separator yields a part, so "a||b" gives "a", "" and "b", and a string without a
        // bar gives itself alone.
        parts.push_back(s.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
        if (pos == std::string::npos)
            return parts;
        start = pos + 1;
    }
}
} // namespace

std::string QtNameFilters(const std::string& pairs)
{
    const auto parts = Split(pairs, '|');
    std::string out;
    // A trailing description without patterns is dropped: "A|*.a|B" gives only "A (*.a)".
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string patterns = parts[i + 1];
        for (char& c : patterns)
            if (c == ';')
                c = ' ';
        std::string entry = parts[i];
        // Qt takes the patterns from the parentheses; add them unless the
        // description already shows exactly these.
        if (entry.find("(" + patterns + ")") == std::string::npos)
            entry += " (" + patterns + ")";
        if (!out.empty())
            out += ";;";
        out += entry;
    }
    return out;
}
