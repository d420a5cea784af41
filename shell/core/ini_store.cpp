#include "shell/core/ini_store.h"

// Our files hold bytes; no wide-character conversion is wanted (and the
// converter library SimpleIni would otherwise pull in is not installed).
#define SI_NO_CONVERSION
// Debian splits the template bodies off behind this switch; we instantiate
// them here rather than link the packaged library.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Our own files are a few hundred bytes. Anything far larger is not one of
// ours, and refusing it up front keeps a stray multi-megabyte file from being
// read whole into memory.
constexpr off_t kMaxFileBytes = 1024 * 1024;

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

bool WriteAll(int fd, const std::string& data)
{
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Reads a regular file of at most kMaxFileBytes. Opening without blocking
// keeps a FIFO given as a path from hanging the program.
bool ReadSmallFile(const std::string& path, std::string& out)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxFileBytes;
    if (ok) {
        // Read up to one byte past the cap so a file that grew since fstat
        // is still refused.
        out.resize(static_cast<std::size_t>(kMaxFileBytes) + 1);
        std::size_t got = 0;
        while (got < out.size()) {
            const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
            if (n < 0) {
                if (errno == EINTR || errno == EAGAIN)
                    continue;
                ok = false;
                break;
            }
            if (n == 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        out.resize(got);
        if (got > static_cast<std::size_t>(kMaxFileBytes))
            ok = false;
    }
    ::close(fd);
    if (!ok)
        out.clear();
    return ok;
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

std::string_view Trim(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// Our own reading of the text: SimpleIni's loader trims the blanks around a
// value, but values are compared exactly here (" bar" is not "bar"). Names
// are trimmed, values kept as they stand after the "=". Lines without "="
// are skipped; comment lines (";" or "#") travel with the entry that follows
// them. A repeated key keeps its first position and takes the last value.
void ParseInto(const std::string& data, CSimpleIniA& ini)
{
    std::string_view text(data);
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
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
        const std::string key(Trim(line.substr(0, eq)));
        if (key.empty())
            continue;
        const std::string value(line.substr(eq + 1));
        ini.SetValue(section.c_str(), key.c_str(), value.c_str(),
                     comment.empty() ? nullptr : comment.c_str());
        comment.clear();
    }
}

// Temporary files are named ".<target>.tmp<pid>_<n>" beside their target.
std::string TempPrefix(const std::filesystem::path& target)
{
    return "." + target.filename().string() + ".tmp";
}

std::string TempNameBeside(const std::filesystem::path& target)
{
    static std::atomic<unsigned> counter{0};
    const auto n = counter.fetch_add(1);
    std::filesystem::path tmp = target.parent_path();
    tmp /= TempPrefix(target) + std::to_string(::getpid()) + "_" + std::to_string(n);
    return tmp.string();
}

// The process id in one of our temporary names for target, or 0 when the
// name is not one of ours.
pid_t TempOwner(const std::string& name, const std::string& prefix)
{
    if (name.compare(0, prefix.size(), prefix) != 0)
        return 0;
    const std::string_view rest = std::string_view(name).substr(prefix.size());
    const auto sep = rest.find('_');
    const auto digits = [](std::string_view d) {
        return !d.empty() && d.size() <= 9 && d.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (sep == std::string_view::npos || !digits(rest.substr(0, sep)) || !digits(rest.substr(sep + 1)))
        return 0;
    return static_cast<pid_t>(std::stol(std::string(rest.substr(0, sep))));
}

// A save that was killed leaves its temporary file behind. Those of
// processes that no longer run are removed; a save running right now in
// another process keeps its file.
void RemoveStaleTemps(const std::filesystem::path& target)
{
    namespace fs = std::filesystem;
    const std::string prefix = TempPrefix(target);
    std::error_code ec;
    fs::path dir = target.parent_path();
    if (dir.empty())
        dir = ".";
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const pid_t owner = TempOwner(it->path().filename().string(), prefix);
        if (owner > 0 && ::kill(owner, 0) != 0 && errno == ESRCH && it->is_regular_file(ec))
            ::unlink(it->path().c_str());
    }
}

// Where a save to path lands: a symbolic link is followed to the file it
// names, also when that file does not exist yet (it is created then).
bool ResolveLinks(std::filesystem::path& target)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    for (int hops = 0; fs::is_symlink(target, ec); ++hops) {
        if (hops == 40)
            return false;  // a loop of links
        const fs::path next = fs::read_symlink(target, ec);
        if (ec)
            return false;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return true;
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
    namespace fs = std::filesystem;
    std::string text;
    if (impl_->ini.Save(text, false) < 0)
        return false;
    // SimpleIni puts two blank lines between sections; one reads better.
    // Values never hold line breaks, so this touches only the separators.
    for (auto at = text.find("\n\n\n"); at != std::string::npos; at = text.find("\n\n\n", at))
        text.erase(at, 1);

    // Replace the file a link points to, not the link itself.
    fs::path target(path);
    if (!ResolveLinks(target))
        return false;
    // rename() would happily replace a file the user made read-only; honour
    // the protection instead. A file without any write permission counts as
    // read-only even for a user whom the system would let write it.
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists
        && (!S_ISREG(old.st_mode) || ::access(target.c_str(), W_OK) != 0
            || (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0))
        return false;

    RemoveStaleTemps(target);
    std::string tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        tmp = TempNameBeside(target);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;

    bool ok = true;
    if (exists) {
        // The file keeps its owner: a save by root must not take a user's
        // file away from them. Others may not give a file away; then the
        // group stays if it can, and failing that the saver's own are
        // taken, as any editor does.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        }
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    }
    ok = ok && WriteAll(fd, text) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(tmp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable; a failure here no longer endangers
    // either the old or the new contents, so it is not reported.
    fs::path dir = target.parent_path();
    if (dir.empty())
        dir = ".";
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}
