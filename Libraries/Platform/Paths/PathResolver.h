#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// Every file name of the game goes through here. Backslashes become '/', and
// each component that exists on disk under another case is replaced by the
// name on disk, so "Globals\\GRACE.DBF" finds "Globals/Grace.dbf". Components
// that do not exist (a file about to be made) stay as given.
std::string ResolvePath(const char* path);

// fopen of the resolved path.
std::FILE* OpenResolved(const char* path, const char* mode);

// Copies a path into a fixed field of `capacity` bytes (terminating zero
// included). A path that does not fit is refused: the field becomes empty,
// the refusal is logged, and the answer is false.
bool CopyPathBounded(char* field, std::size_t capacity, const char* path);
