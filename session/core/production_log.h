#pragma once
// The record a production line keeps: one CSV row per sensor, appended and
// forced to disk before the next sensor comes, so a power cut loses at most
// the row being written. Rows stay on one line each (line breaks inside a
// message become blanks), so the file reads well with line tools too.
#include <set>
#include <string>
#include <vector>

struct ProductionRow {
    std::string time;       // ISO 8601
    std::string serial;
    std::string type;
    std::string firmware;
    std::string result;     // "ok", "failed", "refused", "differs"
    std::string unit;
    // The values written, per output: mode word, switch point, reset point,
    // switch delay, reset delay, as the settings page shows them.
    std::vector<std::string> values;
    std::string message;    // why it failed; empty on success
};

class ProductionLog {
public:
    static const std::vector<std::string>& Columns();

    // Opens the log for appending: an existing file is read for the serials
    // it holds; a new or empty one gets the header row. False when the file
    // cannot be read or written.
    bool Open(const std::string& path);
    // Whether a row for this serial is in the log already (a sensor set up
    // twice, or two sensors with the same serial).
    bool Contains(const std::string& serial) const { return serials_.count(serial) != 0; }
    // Appends the row and forces it to disk; false when that failed, and then
    // nothing of the row stays in the file.
    bool Append(const ProductionRow& row);

    const std::string& Path() const { return path_; }
    // The system's words for the last failed write (a full disk, no access).
    const std::string& LastError() const { return error_; }

private:
    bool AppendLine(const std::string& line);

    std::string path_;
    std::string error_;
    std::set<std::string> serials_;
};

// One CSV field: quoted when it holds a separator or a quote; line breaks
// become blanks.
std::string CsvField(const std::string& text);
// The fields of one CSV line (quoted fields with doubled quotes).
std::vector<std::string> SplitCsvLine(const std::string& line);
