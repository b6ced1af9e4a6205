#pragma once

#include "Base/Files/IStdFileImpl.h"

#include <memory>

// A whole file read into memory, for reading only.
class CStdFileBuffer : public IStdFileImpl
{
public:
  CStdFileBuffer() = default;
  ~CStdFileBuffer() override = default;
  CStdFileBuffer(const CStdFileBuffer&) = delete;
  CStdFileBuffer& operator=(const CStdFileBuffer&) = delete;

  // Reads the whole file; false when already open, when the file cannot be
  // read, or when it is empty.
  bool Open(const char* path);

  bool IsOpen() const override { return m_data != nullptr; }
  void Close() override;
  // Moves within the data; a target outside it is clamped to its ends.
  std::int64_t Seek(std::int64_t distance, int method) override;
  std::int64_t Tell() const override { return static_cast<std::int64_t>(m_position); }
  std::int64_t GetSize() const override { return static_cast<std::int64_t>(m_size); }
  bool IsEof() const override { return m_position >= m_size; }
  std::size_t Write(const void*, std::size_t) override { return 0; }
  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t WriteText(const char*) override { return 0; }
  // Stores the bytes of one line, skipping CR; a zero byte or LF ends the
  // line and is consumed; at most length bytes are stored and a zero follows
  // when there is room. Answers the bytes stored.
  int ReadLine(char* buffer, int length) override;
  std::intptr_t GetHandle() const override { return 0; }

private:
  std::unique_ptr<char[]> m_data;
  std::size_t m_position = 0;
  std::size_t m_size = 0;
};
