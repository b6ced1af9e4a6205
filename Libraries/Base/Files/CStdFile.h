#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Base/Files/IStdFileImpl.h"

// The file object of the loaders and savers: a file handle for reading and
// writing, or, read only and whole, the file's bytes in memory. Operations on
// a file that is not open answer 0 or false.
class CStdFile
{
public:
  CStdFile() = default;
  CStdFile(const CStdFile&) = delete;
  CStdFile& operator=(const CStdFile&) = delete;

  // False when already open. creation is a disposition of FileHandles.h.
  bool Open(const char* path, bool readOnly, bool wholeFile, unsigned creation = 3);
  bool IsOpen() const;
  void Close();

  bool IsEof() const;
  std::size_t Write(const void* buffer, std::size_t count);
  std::size_t Read(void* buffer, std::size_t count);
  std::size_t WriteText(const char* text);
  int ReadLine(char* buffer, int length);
  // The implementation behind the file, or null.
  IStdFileImpl* Impl() const { return m_impl.Get(); }

private:
  OwnerPtr<IStdFileImpl> m_impl;
};
