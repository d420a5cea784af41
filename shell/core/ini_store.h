#pragma once
// INI files as this program writes them: `key=value` with no blanks, section
// and key names matched without regard to letter case, keys kept in the
// order they were written, values compared exactly. Used for the program
// settings file and for preset files.
#include <memory>
#include <string>

class IniStore {
public:
    IniStore();
    ~IniStore();
    IniStore(const IniStore&) = delete;
    IniStore& operator=(const IniStore&) = delete;

    // Reads a file. A missing, unreadable, binary or oversized file leaves the
    // store empty and returns false; nothing is ever thrown.
    bool Load(const std::string& path);

    bool HasSection(const std::string& section) const;
    bool HasKey(const std::string& section, const std::string& key) const;
    // The value, or def when the section or key is absent.
    std::string Get(const std::string& section, const std::string& key,
                    const std::string& def = std::string()) const;
    // Adds or replaces; a new key goes after the existing keys of its section.
    void Set(const std::string& section, const std::string& key, const std::string& value);

    // Writes the whole store to a temporary file beside path and renames it
    // over path, so a failure never leaves a half-written file behind.
    // Returns false on any failure; the old file then stays as it was.
    bool SaveAtomic(const std::string& path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
