#include "shell/core/ini_store.h"

// Our files hold bytes; no wide-character conversion is wanted (and the
// converter library SimpleIni would otherwise pull in is not installed).
#define SI_NO_CONVERSION
// Debian splits the template bodies off behind this switch; we instantiate
// them here rather than link the packaged library.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include "shell/core/native_file.h"
#include "shell/core/small_file.h"

#include <string>
#include <string_view>

namespace {

// CSimpleIniA is the variant that compares section and key names without
// regard to (ASCII) letter case; the "Case" variant compares them exactly.
void Configure(CSimpleIniA& ini)
{
    ini.SetUnicode(false);   // bytes in, bytes out: no conversion, no BOM
    ini.SetMultiKey(false);  // a repeated key: the last value read wins
    ini.SetMultiLine(false); // "<<<" has no meaning in our values
    ini.SetQuotes(false);    // quotes are part of the value
    ini.SetSpaces(false);    // key=value
    ini.SetAllowKeyOnly(false);
}

// A value with a line break would end its line early and turn the rest into
// a line of its own; a key or section name with one would do the same.
std::string OneLine(const std::string& s)
{
    std::string r = s;
    const auto cut = r.find_first_of("\r\n");
    if (cut != std::string::npos)
        r.erase(cut);
    return r;
}

// Blanks around names and comments; a carriage return among trailing tabs
// counts as one (a save would drop it before the line feed).
std::string_view Trim(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Our own reading of the text: SimpleIni's loader trims the blanks around a
// value, but values are compared exactly here (" bar" is not "bar"). Names
// are trimmed, values kept as they stand after the "=". Lines without "="
// are skipped; comment lines (";" or "#") travel with the entry that follows
// them. A repeated key keeps its first position and takes the last value.
void ParseInto(const std::string& data, CSimpleIniA& ini)
{
    std::string_view text(data);
    if (text.substr(0, 3) == kByteOrderMark)
        text.remove_prefix(3); // UTF-8 byte order mark
    std::string section;
    std::string comment;
    while (!text.empty()) {
        auto eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
        // Any run of CR before the LF belongs to the line end (files that
        // went through two CR LF conversions end their lines in CR CR LF).
        while (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);

        const std::string_view trimmed = Trim(line);
        if (trimmed.empty())
            continue;
        if (trimmed[0] == ';' || trimmed[0] == '#') {
            if (!comment.empty())
                comment += '\n';
            comment += trimmed;
            continue;
        }
        if (trimmed[0] == '[') {
            const auto close = trimmed.find(']');
            if (close == std::string_view::npos)
                continue;
            section = std::string(Trim(trimmed.substr(1, close - 1)));
            // "[]" names the keys before the first section, which are saved
            // without a header line; a comment above it waits for the next
            // entry, else it would come back above nothing.
            if (section.empty())
                continue;
            ini.SetValue(section.c_str(), nullptr, nullptr, comment.empty() ? nullptr : comment.c_str());
            comment.clear();
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string_view::npos)
            continue;
        // A name never starts with a byte order mark: saved at the top of a
        // file it would come back as the file's own mark.
        std::string_view name = Trim(line.substr(0, eq));
        while (name.substr(0, 3) == kByteOrderMark)
            name = Trim(name.substr(3));
        const std::string key(name);
        if (key.empty())
            continue;
        const std::string value(line.substr(eq + 1));
        ini.SetValue(section.c_str(), key.c_str(), value.c_str(),
                     comment.empty() ? nullptr : comment.c_str());
        comment.clear();
    }
}

} // namespace

struct IniStore::Impl {
    Impl() { Configure(ini); }
    CSimpleIniA ini;
};

IniStore::IniStore() : impl_(std::make_unique<Impl>()) {}
IniStore::~IniStore() = default;

bool IniStore::Load(const std::string& path)
{
    impl_ = std::make_unique<Impl>();
    std::string data;
    if (!ReadSmallFile(path, data))
        return false;
    // A NUL byte never occurs in a text file of ours; it marks a binary file.
    if (data.find('\0') != std::string::npos)
        return false;
    ParseInto(data, impl_->ini);
    return true;
}

bool IniStore::HasSection(const std::string& section) const
{
    return impl_->ini.GetSectionSize(section.c_str()) >= 0;
}

bool IniStore::HasKey(const std::string& section, const std::string& key) const
{
    return impl_->ini.GetValue(section.c_str(), key.c_str(), nullptr) != nullptr;
}

std::string IniStore::Get(const std::string& section, const std::string& key,
                          const std::string& def) const
{
    const char* v = impl_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
    return v ? std::string(v) : def;
}

void IniStore::Set(const std::string& section, const std::string& key, const std::string& value)
{
    impl_->ini.SetValue(OneLine(section).c_str(), OneLine(key).c_str(), OneLine(value).c_str());
}

bool IniStore::SaveAtomic(const std::string& path) const
{
    std::string text;
    if (impl_->ini.Save(text, false) < 0)
        return false;
    // SimpleIni ends lines with CR LF on Windows and LF elsewhere: made LF
    // first, then the system's own.
    for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
    // SimpleIni puts two blank lines between sections; one reads better.
    // Values never hold line breaks, so this touches only the separators.
    for (auto at = text.find("\n\n\n"); at != std::string::npos; at = text.find("\n\n\n", at))
        text.erase(at, 1);

    return ReplaceFileAtomically(path, WithSystemLineEnds(text));
}
