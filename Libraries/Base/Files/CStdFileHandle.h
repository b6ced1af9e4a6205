#pragma once

#include "Base/Files/IStdFileImpl.h"
#include "Platform/Os/FileHandles.h"

// A file read and written through its handle.
class CStdFileHandle : public IStdFileImpl
{
public:
  CStdFileHandle() = default;
  ~CStdFileHandle() override;
  CStdFileHandle(const CStdFileHandle&) = delete;
  CStdFileHandle& operator=(const CStdFileHandle&) = delete;

  // Read only opens an existing file; otherwise the creation disposition
  // applies (CREATE_ALWAYS, OPEN_EXISTING, ...). False when already open.
  bool Open(const char* path, bool readOnly, unsigned creation);

  bool IsOpen() const override { return m_file != kInvalidOsFile; }
  void Close() override;
  std::int64_t Seek(std::int64_t distance, int method) override;
  std::int64_t Tell() const override;
  std::int64_t GetSize() const override;
  bool IsEof() const override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::size_t Read(void* buffer, std::size_t count) override;
  // A lone CR becomes CR LF, a CR beside an LF is dropped, every LF becomes
  // CR LF. Stops at the first failed write.
  std::size_t WriteText(const char* text) override;
  // Stores the bytes of one line, skipping CR; a zero byte, LF or the byte 26
  // ends the line and is consumed. With the buffer full, reading stops and
  // the byte read after the last stored one is lost. A zero follows the
  // stored bytes when there is room. Answers the bytes read from the file (0
  // at its end).
  int ReadLine(char* buffer, int length) override;
  std::intptr_t GetHandle() const override { return m_file; }

private:
  OsFile m_file = kInvalidOsFile;
};
