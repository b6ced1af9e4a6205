#pragma once

#include <cstddef>
#include <cstdint>

// One open file behind a CStdFile: a file handle or a whole file in memory.
class IStdFileImpl
{
public:
  virtual ~IStdFileImpl() = default;
  virtual bool IsOpen() const = 0;
  virtual void Close() = 0;
  // method 0 from the start, 1 from the current position, 2 from the end;
  // answers the new position, -1 when it cannot move, 0 while closed.
  virtual std::int64_t Seek(std::int64_t distance, int method) = 0;
  virtual std::int64_t Tell() const = 0;
  virtual std::int64_t GetSize() const = 0;
  virtual bool IsEof() const = 0;
  virtual std::size_t Write(const void* buffer, std::size_t count) = 0;
  virtual std::size_t Read(void* buffer, std::size_t count) = 0;
  // Writes the text with every line end as CR LF; answers the bytes written.
  virtual std::size_t WriteText(const char* text) = 0;
  // Reads one line into the buffer of length bytes (see the implementations).
  virtual int ReadLine(char* buffer, int length) = 0;
  virtual std::intptr_t GetHandle() const = 0;
};
