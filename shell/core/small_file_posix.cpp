#ifndef _WIN32
#include "shell/core/small_file.h"

#include <atomic>
#include <cerrno>
#include <filesystem>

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

std::string TempNameBeside(const std::filesystem::path& target)
{
    static std::atomic<unsigned> counter{0};
    const auto n = counter.fetch_add(1);
    std::filesystem::path tmp = target.parent_path();
    tmp /= "." + target.filename().string() + ".tmp" + std::to_string(::getpid()) + "_"
           + std::to_string(n);
    return tmp.string();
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

bool ReplaceFileAtomically(const std::string& path, const std::string& text)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target(path);
    // Replace the file a link points to, not the link itself.
    if (fs::is_symlink(target, ec)) {
        target = fs::weakly_canonical(target, ec);
        if (ec)
            return false;
    }
    // rename() would happily replace a file the user made read-only; honour
    // the protection instead. A file without any write permission counts as
    // read-only even for a user whom the system would let write it.
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists
        && (!S_ISREG(old.st_mode) || ::access(target.c_str(), W_OK) != 0
            || (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0))
        return false;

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
    if (exists)
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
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

bool FolderIsWritable(const std::string& folder)
{
    struct stat st {};
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}
#endif
