/*
 * Wraps POSIX descriptors in file calls that take Windows-style creation modes and seek origins.
 * Each path goes through ResolvePath before the system sees it, and failures come back as
 * kInvalidOsFile, -1, false or a short byte count.
 */
#include "Platform/Os/FileHandles.h"

#include "Platform/Os/DescriptorIo.h"
#include "Platform/Paths/PathResolver.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

OsFile OsOpenFile(const char* path, bool readOnly, unsigned creation)
{
  if (!path)
    return kInvalidOsFile;
  int flags = O_CLOEXEC;
  // A read-only open ignores creation, so it never makes or empties a file.
  if (readOnly)
    flags |= O_RDONLY;
  else
  {
    flags |= O_RDWR;
    switch (creation)
    {
    case CREATE_NEW:
      // O_EXCL makes the open fail when the file already exists.
      flags |= O_CREAT | O_EXCL;
      break;
    case CREATE_ALWAYS:
      flags |= O_CREAT | O_TRUNC;
      break;
    case OPEN_EXISTING:
      break;
    case OPEN_ALWAYS:
      flags |= O_CREAT;
      break;
    case TRUNCATE_EXISTING:
      flags |= O_TRUNC;
      break;
    default:
      return kInvalidOsFile;
    }
  }
  const int file = ::open(ResolvePath(path).c_str(), flags, 0644);
  if (file < 0)
    return kInvalidOsFile;
  struct stat info;
  // Opening a directory for reading succeeds on POSIX, so it is turned away here, and the
  // descriptor is closed so as not to leak.
  if (::fstat(file, &info) != 0 || S_ISDIR(info.st_mode))
  {
    ::close(file);
    return kInvalidOsFile;
  }
  return file;
}

void OsCloseFile(OsFile file)
{
  if (file != kInvalidOsFile)
    ::close(file);
}

std::int64_t OsSeekFile(OsFile file, std::int64_t distance, int origin)
{
  // An unknown origin maps to SEEK_END here, but the range check below rejects it before the seek.
  const int whence = origin == FILE_BEGIN ? SEEK_SET : origin == FILE_CURRENT ? SEEK_CUR : SEEK_END;
  if (file == kInvalidOsFile || origin < FILE_BEGIN || origin > FILE_END)
    return -1;
  return ::lseek(file, static_cast<off_t>(distance), whence);
}

std::int64_t OsFileSize(OsFile file)
{
  struct stat info;
  if (file == kInvalidOsFile || ::fstat(file, &info) != 0)
    return -1;
  return info.st_size;
}

std::size_t OsReadFile(OsFile file, void* buffer, std::size_t size)
{
  return ReadFully(file, buffer, size);
}

std::size_t OsWriteFile(OsFile file, const void* buffer, std::size_t size)
{
  return WriteFully(file, buffer, size);
}

bool OsReplaceFile(const char* from, const char* to)
{
  // rename puts the new file over an existing target in one step.
  return from != nullptr && to != nullptr &&
         ::rename(ResolvePath(from).c_str(), ResolvePath(to).c_str()) == 0;
}

bool OsDeleteFile(const char* path)
{
  return path != nullptr && ::unlink(ResolvePath(path).c_str()) == 0;
}
