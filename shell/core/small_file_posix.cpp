#ifndef _WIN32
#include "shell/core/small_file.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <csignal>
#include <filesystem>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

// Opening without blocking keeps a FIFO given as a path from hanging the
// program.
bool ReadSmallFile(const std::string& path, std::string& out)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)
              && static_cast<std::size_t>(st.st_size) <= kMaxSmallFileBytes;
    if (ok) {
        // Read up to one byte past the cap so a file that grew since fstat
        // is still refused.
        out.resize(kMaxSmallFileBytes + 1);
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
        if (got > kMaxSmallFileBytes)
            ok = false;
    }
    ::close(fd);
    if (!ok)
        out.clear();
    return ok;
}

bool ReplaceFileAtomically(const std::string& path, const std::string& text, std::string* reason)
{
    const auto fail = [reason](int error) {
        if (reason)
            *reason = std::strerror(error);
        return false;
    };
    namespace fs = std::filesystem;
    // Replace the file a link points to, not the link itself.
    fs::path target(path);
    if (!ResolveLinks(target))
        return fail(ELOOP);
    // rename() would happily replace a file the user made read-only; honour
    // the protection instead. A file without any write permission counts as
    // read-only even for a user whom the system would let write it.
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists
        && (!S_ISREG(old.st_mode) || ::access(target.c_str(), W_OK) != 0
            || (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0))
        return fail(S_ISREG(old.st_mode) ? EACCES : EISDIR);

    RemoveStaleTemps(target);
    std::string tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        tmp = TempNameBeside(target);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return fail(errno);
    }
    if (fd < 0)
        return fail(EEXIST);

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
    int error = ok ? 0 : errno;
    // Every byte must have reached the file before it may replace the old
    // one: a short write on a full disk is caught here, not after the rename.
    struct stat written {};
    if (ok && !WriteAll(fd, text))
        error = errno;
    else if (ok && (::fstat(fd, &written) != 0 || static_cast<std::size_t>(written.st_size) != text.size()))
        error = ENOSPC;
    else if (ok && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(tmp.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(tmp.c_str());
        return fail(error);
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

bool FolderIsWritable(const std::string& folder)
{
    struct stat st {};
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}
#endif
