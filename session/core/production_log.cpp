/*
 * Keeps a CSV production log in which each row gets its own cycle of open for append, write,
 * flush, sync to disk and close. Open reads an existing file once to gather its serial column into
 * a set, then appends the header, a lone line end or an empty string. Even the empty write checks
 * that the file can be written. Append formats a row with CsvField and passes it to AppendLine,
 * and the serial joins the set only once the row is on disk. SplitCsvLine reads back what CsvField
 * writes. Open must run before Append, because AppendLine writes to the path Open stored.
 */
#include "session/core/production_log.h"

#include "shell/core/native_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <fstream>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// Position of "serial" in Columns(). Open takes each row's serial from this field and skips rows
// that have fewer fields or an empty one.
constexpr std::size_t kSerialColumn = 1;

// Pushes what the C library buffered to the operating system, and from
// there to the disk.
bool FlushToDisk(std::FILE* f)
{
    // The C library buffer must reach the operating system first, or the sync below would not
    // include it.
    if (std::fflush(f) != 0)
        return false;
#ifdef _WIN32
    return _commit(_fileno(f)) == 0;
#else
    return fsync(fileno(f)) == 0;
#endif
}

std::FILE* OpenForAppending(const std::string& path)
{
#ifdef _WIN32
    // The UTF-8 path is converted for the wide-character open. "ab" never truncates and puts every
    // write at the end of the file.
    return ::_wfopen(PathFromUtf8(path).c_str(), L"ab");
#else
    return std::fopen(path.c_str(), "ab");
#endif
}

} // namespace

const std::vector<std::string>& ProductionLog::Columns()
{
    static const std::vector<std::string> columns = {
        "time", "serial", "type", "firmware", "result", "unit",
        "mode1", "sp1", "rp1", "ds1", "dr1", "mode2", "sp2", "rp2", "ds2", "dr2", "message"};
    return columns;
}

// Line breaks collapse into one blank: "a\r\nb" becomes "a b" because the '\n' finds a blank
// already there. Trailing blanks are trimmed, including any that were in the input. A comma, quote
// or semicolon quotes the whole field and doubles each inner quote.
std::string CsvField(const std::string& text)
{
    std::string flat;
    bool quote = false;
    for (char c : text) {
        if (c == '\r' || c == '\n') {
            if (!flat.empty() && flat.back() != ' ')
                flat += ' ';
            continue;
        }
        if (c == ',' || c == '"' || c == ';')
            quote = true;
        flat += c;
    }
    while (!flat.empty() && flat.back() == ' ')
        flat.pop_back();
    if (!quote)
        return flat;
    std::string out = "\"";
    for (char c : flat) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

std::vector<std::string> SplitCsvLine(const std::string& line)
{
    // The vector starts with one field, so an empty line gives one empty field and n commas
    // outside quotes give n+1 fields. Inside quotes a doubled quote gives one quote, and commas
    // and '\r' are kept; outside quotes '\r' is dropped. For example, a,"b,""c""" gives a and
    // b,"c".
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c != '\r') {
            fields.back() += c;
        }
    }
    return fields;
}

bool ProductionLog::Open(const std::string& path)
{
    path_ = path;
    serials_.clear();
    // A missing file leaves empty true and gets the header. endsWithLineBreak starts true so that
    // a file with no lines needs no repair.
    bool empty = true;
    bool endsWithLineBreak = true;
    {
        std::ifstream in(PathFromUtf8(path), std::ios::binary);
        std::string line;
        bool header = true;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            empty = false;
            // getline sets eof only when the last line had no line break, so this is false exactly
            // when the final row was cut off mid-line.
            endsWithLineBreak = !in.eof();
            if (header) {
                header = false;
                continue;
            }
            const std::vector<std::string> fields = SplitCsvLine(line);
            if (fields.size() > kSerialColumn && !fields[kSerialColumn].empty())
                serials_.insert(fields[kSerialColumn]);
        }
        // Only a read error sets bad(); a file that cannot be opened sets failbit and is handled
        // as an empty log.
        if (in.bad())
            return false;
    }
    // A row cut short by a power failure keeps its line; the next row
    // starts on a fresh one.
    if (!empty)
        return AppendLine(endsWithLineBreak ? "" : kLineEnd);
    std::string header;
    for (const std::string& c : Columns())
        header += (header.empty() ? "" : ",") + c;
    return AppendLine(header + kLineEnd);
}

bool ProductionLog::Append(const ProductionRow& row)
{
    // Six fixed columns come first, then exactly ten values (mode1 to dr2). Missing values are
    // written empty and any past the tenth are dropped, so every row has the 17 fields of
    // Columns().
    std::vector<std::string> fields = {row.time, row.serial, row.type, row.firmware, row.result, row.unit};
    for (std::size_t i = 0; i < 10; ++i)
        fields.push_back(i < row.values.size() ? row.values[i] : std::string());
    fields.push_back(row.message);
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i)
        line += (i == 0 ? "" : ",") + CsvField(fields[i]);
    if (!AppendLine(line + kLineEnd))
        return false;
    // The serial is added only after the row is on disk, so Contains never reports a row that a
    // failed write cut away.
    if (!row.serial.empty())
        serials_.insert(row.serial);
    return true;
}

bool ProductionLog::AppendLine(const std::string& line)
{
    // A row reaches the file whole or not at all: on a short write (a full
    // disk) the file is cut back to where it ended before.
    std::error_code ec;
    const std::filesystem::path file = PathFromUtf8(path_);
    // A failure cuts the file back to this size. A missing file counts as 0, so a failed first
    // write leaves it empty.
    const std::uintmax_t size = std::filesystem::exists(file, ec) ? std::filesystem::file_size(file, ec) : 0;
    if (ec) {
        error_ = ec.message();
        return false;
    }
    errno = 0;
    std::FILE* f = OpenForAppending(path_);
    if (f == nullptr) {
        error_ = std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(line.data(), 1, line.size(), f) == line.size();
    // Only the first errno seen is kept, so the message names the earliest failing step; EIO is
    // used when no step set errno.
    int error = written ? 0 : errno;
    const bool synced = FlushToDisk(f);
    if (!synced && error == 0)
        error = errno;
    const bool closed = std::fclose(f) == 0;
    if (!closed && error == 0)
        error = errno;
    if (written && synced && closed)
        return true;
    error_ = std::strerror(error != 0 ? error : EIO);
    // Passing ec means a failing truncation does not throw and does not replace error_.
    std::filesystem::resize_file(file, size, ec);
    return false;
}
