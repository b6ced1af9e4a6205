#pragma once

#include <cstddef>
#include <cstdio>

// True when the file opens for reading (binary); it is closed again at once.
// A folder is no file.
bool FileExists(const char* path);
// The length of an open file in bytes; 0 for null or when it cannot be told.
long GetFileLength(std::FILE* file);
// The folder of the running program with its trailing separator. False for a
// null buffer and for a folder that does not fit the size (the buffer is then
// left empty).
bool GetProgramDir(char* buffer, std::size_t size = 260);
// Closes the held file, if any, and clears the holder.
void CloseCFile(std::FILE*& holder);
