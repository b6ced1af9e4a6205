#pragma once

#include <cstddef>
#include <cstdint>

// Files by handle, for the file objects of the game. Paths go through the
// path resolver. Reads are shared with other openers.
using OsFile = int;
constexpr OsFile kInvalidOsFile = -1;

// Creation dispositions, with their usual numbers.
constexpr unsigned CREATE_NEW = 1;        // fails when the file exists
constexpr unsigned CREATE_ALWAYS = 2;     // made, or emptied when it exists
constexpr unsigned OPEN_EXISTING = 3;     // fails when missing
constexpr unsigned OPEN_ALWAYS = 4;       // made when missing
constexpr unsigned TRUNCATE_EXISTING = 5; // emptied; fails when missing

// Seek origins.
constexpr int FILE_BEGIN = 0;
constexpr int FILE_CURRENT = 1;
constexpr int FILE_END = 2;

// Read only opens an existing file for reading; otherwise for reading and
// writing with the disposition. kInvalidOsFile on failure.
OsFile OsOpenFile(const char* path, bool readOnly, unsigned creation);
void OsCloseFile(OsFile file);
// The new position, or -1.
std::int64_t OsSeekFile(OsFile file, std::int64_t distance, int origin);
std::int64_t OsFileSize(OsFile file);
// Bytes moved; 0 on failure.
std::size_t OsReadFile(OsFile file, void* buffer, std::size_t size);
std::size_t OsWriteFile(OsFile file, const void* buffer, std::size_t size);

// Puts the file `from` in the place of `to` in one step, replacing a file of
// that name; both in the same folder. False when it could not.
bool OsReplaceFile(const char* from, const char* to);
// False when the file could not be removed.
bool OsDeleteFile(const char* path);
