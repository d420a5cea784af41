/*
 * Windows side of the small file operations: reading a small file whole, replacing a file through
 * a temporary one, and asking whether a folder takes new files. Every path arrives as the
 * program's UTF-8 bytes and goes through Wide before any wide Windows call. Handle owns each
 * opened file, so an early return closes it; its Close result lets the save notice a close that
 * failed. A save writes and flushes a uniquely named temporary file beside the target, closes it,
 * then moves it over the target, and deletes it again on any failure.
 */
#ifdef _WIN32
#include "shell/core/small_file.h"

#include "shell/core/native_file.h"

#include <atomic>
#include <string>
#include <utility>

#include <windows.h>

namespace {

// Closes its handle when it leaves scope; copying is refused, so two objects cannot close the same
// handle.
class Handle {
public:
    explicit Handle(HANDLE h) : h_(h) {}
    ~Handle() { Close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool valid() const { return h_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return h_; }
    // False only when CloseHandle fails; an invalid handle counts as closed, so a second call, or
    // the destructor after an explicit Close, does nothing.
    bool Close()
    {
        const bool ok = !valid() || ::CloseHandle(h_) != 0;
        h_ = INVALID_HANDLE_VALUE;
        return ok;
    }

private:
    HANDLE h_;
};

bool WriteAll(HANDLE h, const std::string& data)
{
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        DWORD written = 0;
        // WriteFile takes a DWORD count, so the text goes in chunks of at most 0x10000000 bytes:
        // 0x10000005 bytes go as 0x10000000, then 5. A call that writes nothing counts as failure,
        // so the loop cannot spin.
        const DWORD chunk = left > 0x10000000 ? 0x10000000 : static_cast<DWORD>(left);
        if (!::WriteFile(h, p, chunk, &written, nullptr) || written == 0)
            return false;
        p += written;
        left -= written;
    }
    return true;
}

std::string TempNameBeside(const std::string& target)
{
    static std::atomic<unsigned> counter{0};
    const auto slash = target.find_last_of("/\\");
    // The name begins after the last "/" or "\\": "C:\\a\\cfg.ini" in process 1234 gives
    // "C:\\a\\.cfg.ini.tmp1234_0". The process id separates processes and the counter separates
    // saves within one.
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    return target.substr(0, nameStart) + "." + target.substr(nameStart) + ".tmp"
           + std::to_string(::GetCurrentProcessId()) + "_" + std::to_string(counter.fetch_add(1));
}

// The program's UTF-8 path as the wide functions want it.
std::wstring Wide(const std::string& path)
{
    return PathFromUtf8(path).wstring();
}

} // namespace

bool ReadSmallFile(const std::string& path, std::string& out)
{
    out.clear();
    // Other openers may still read and write the file, so a file held open elsewhere can still be
    // read.
    Handle file(::CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    // Only disk files pass, so pipes and devices are refused before a read could wait on them, and
    // the size is checked before the buffer is allocated.
    if (!file.valid() || ::GetFileType(file.get()) != FILE_TYPE_DISK || !::GetFileSizeEx(file.get(), &size)
        || size.QuadPart < 0 || static_cast<unsigned long long>(size.QuadPart) > kMaxSmallFileBytes)
        return false;
    // Read up to one byte past the cap so a file that grew meanwhile is
    // still refused.
    out.resize(kMaxSmallFileBytes + 1);
    std::size_t got = 0;
    while (got < out.size()) {
        DWORD n = 0;
        if (!::ReadFile(file.get(), out.data() + got, static_cast<DWORD>(out.size() - got), &n, nullptr)) {
            out.clear();
            return false;
        }
        // ReadFile reports end of file as success with zero bytes read.
        if (n == 0)
            break;
        got += n;
    }
    out.resize(got);
    if (got > kMaxSmallFileBytes) {
        out.clear();
        return false;
    }
    return true;
}

bool ReplaceFileAtomically(const std::string& path, const std::string& text, std::string* reason)
{
    // The reason is the system's error at the step that failed, read there.
    const auto fail = [reason](std::string why) {
        if (reason)
            *reason = std::move(why);
        return false;
    };
    // Each failure reads GetLastError right at the failing step, before later calls such as
    // closing or deleting can overwrite it.
    const auto lastError = [] { return "Windows error " + std::to_string(::GetLastError()); };

    // A file marked read-only, or a folder of that name, stays untouched.
    const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
    // INVALID_FILE_ATTRIBUTES means the path cannot be queried, usually because it does not exist
    // yet; the save then goes on and creates it.
    if (attributes != INVALID_FILE_ATTRIBUTES
        && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0)
        return fail("read-only file or a folder");

    std::string tmp;
    HANDLE created = INVALID_HANDLE_VALUE;
    // CREATE_NEW fails with ERROR_FILE_EXISTS when a name is taken, and the counter then gives the
    // next one; any other error ends the save. After 16 taken names the handle stays invalid and
    // the check below fails.
    for (int attempt = 0; attempt < 16 && created == INVALID_HANDLE_VALUE; ++attempt) {
        tmp = TempNameBeside(path);
        created = ::CreateFileW(Wide(tmp).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (created == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS)
            return fail(lastError());
    }
    Handle file(created);
    if (!file.valid())
        return fail(lastError());
    bool ok = WriteAll(file.get(), text) && ::FlushFileBuffers(file.get());
    // why keeps the error of the first step that failed; the close below runs whether or not
    // writing worked, and a failed close also fails the save.
    std::string why = ok ? std::string() : lastError();
    ok = file.Close() && ok;
    if (!ok && why.empty())
        why = lastError();
    // REPLACE_EXISTING lets the move overwrite the old file; WRITE_THROUGH returns only after the
    // move has reached the disk.
    ok = ok && ::MoveFileExW(Wide(tmp).c_str(), Wide(path).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok) {
        if (why.empty())
            why = lastError();
        ::DeleteFileW(Wide(tmp).c_str());
        return fail(why);
    }
    return true;
}

// Windows grants or refuses writing through access lists that the file
// attributes do not show, so the only sure answer is to try: a probe file
// that vanishes when closed.
bool FolderIsWritable(const std::string& folder)
{
    const DWORD attributes = ::GetFileAttributesW(Wide(folder).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return false;
    std::string probe = folder;
    // Adds a backslash unless the folder already ends in a separator; an empty folder puts the
    // probe in the current folder.
    if (!probe.empty() && probe.back() != '\\' && probe.back() != '/')
        probe += '\\';
    probe += "zorm42-write-probe.tmp" + std::to_string(::GetCurrentProcessId());
    // DELETE_ON_CLOSE removes the probe as soon as the Handle leaves scope, so nothing stays
    // behind in the folder.
    Handle file(::CreateFileW(Wide(probe).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    return file.valid();
}
#endif
