#pragma once

#include "Platform/Os/CCriticalSection.h"

#include <cstdio>

// A line log that is switched on by the presence of its file: when the file
// exists at construction it is emptied and written line by line, else the log
// stays silent for its whole life. Lines may come from any thread.
class CLogFile
{
public:
  explicit CLogFile(const char* path);
  CLogFile(const CLogFile&) = delete;
  CLogFile& operator=(const CLogFile&) = delete;
  virtual ~CLogFile();

  // Writes the text and a line break and flushes; nothing when silent.
  virtual void WriteLine(const char* text);

  bool IsWriting() const noexcept { return m_file != nullptr; }

private:
  std::FILE* m_file = nullptr;
  CCriticalSection m_lock;
};
