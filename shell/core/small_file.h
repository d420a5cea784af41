#pragma once
// The few file operations the settings and preset files need, one
// implementation per operating system (small_file_posix.cpp,
// small_file_windows.cpp). Paths are the program's byte strings.
#include <cstddef>
#include <string>

// Our own files are a few hundred bytes. Anything far larger is not one of
// ours, and refusing it up front keeps a stray multi-megabyte file from being
// read whole into memory.
inline constexpr std::size_t kMaxSmallFileBytes = 1024 * 1024;

// Reads a regular file of at most kMaxSmallFileBytes into out. False (and out
// empty) for a missing, unreadable, special or oversized file.
bool ReadSmallFile(const std::string& path, std::string& out);

// Writes text to a temporary file beside path and renames it over path, so a
// failure never leaves a half-written file behind. A link is followed and its
// target replaced. An existing file that is read-only (or not a regular file)
// is left alone and false returned; so is any other failure. On Linux the
// file keeps its owner and mode, and temporary files that killed saves left
// beside it are removed. The new file is renamed over the old one only after
// all of it was written (its size checked) and synced; when reason is given,
// a failure puts the system's words for it there (a full disk, no access).
bool ReplaceFileAtomically(const std::string& path, const std::string& text, std::string* reason = nullptr);

// Whether this process may create files in the folder.
bool FolderIsWritable(const std::string& folder);
