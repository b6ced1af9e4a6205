#pragma once

#include <cstdint>

// A growable raw byte buffer.
class CByteBuffer
{
public:
  // A size of 0 becomes 1.
  explicit CByteBuffer(int size = 0);
  CByteBuffer(const CByteBuffer&) = delete;
  CByteBuffer& operator=(const CByteBuffer&) = delete;
  ~CByteBuffer();

  // With keepContents and existing data, the contents stay (up to the new
  // size); else the data is allocated anew. Always true.
  bool Resize(int size, bool keepContents);
  void Free();

  int Size() const noexcept { return m_size; }
  uint8_t* Data() noexcept { return m_data; }
  const uint8_t* Data() const noexcept { return m_data; }

private:
  int m_size = 0;
  uint8_t* m_data = nullptr;
};
