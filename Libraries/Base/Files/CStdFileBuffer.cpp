/*
 * Loads a whole file into one memory block and serves reads from it by moving a position. The file
 * handle is closed before Open returns, and the block's presence alone is what counts as open.
 */
#include "Base/Files/CStdFileBuffer.h"

#include "Platform/Os/FileHandles.h"

#include <algorithm>
#include <cstring>

bool CStdFileBuffer::Open(const char* path)
{
  if (IsOpen())
    return false;
  const OsFile file = OsOpenFile(path, true, OPEN_EXISTING);
  if (file == kInvalidOsFile)
    return false;
  const std::int64_t size = OsFileSize(file);
  if (size > 0)
  {
    auto data = std::make_unique<char[]>(static_cast<std::size_t>(size));
    // Members are set only after a complete read, so a short read leaves the object closed.
    if (OsReadFile(file, data.get(), static_cast<std::size_t>(size)) == static_cast<std::size_t>(size))
    {
      m_data = std::move(data);
      m_size = static_cast<std::size_t>(size);
      m_position = 0;
    }
  }
  OsCloseFile(file);
  return IsOpen();
}

void CStdFileBuffer::Close()
{
  m_data.reset();
  m_position = 0;
  m_size = 0;
}

std::int64_t CStdFileBuffer::Seek(std::int64_t distance, int method)
{
  if (!IsOpen())
    return 0;
  const std::int64_t origin = method == 0   ? 0
                              : method == 1 ? static_cast<std::int64_t>(m_position)
                                            : static_cast<std::int64_t>(m_size);
  // With 10 bytes, position 4 and method 1, a distance of 20 lands on 10 and -9 on 0.
  const std::int64_t target =
      std::clamp<std::int64_t>(origin + distance, 0, static_cast<std::int64_t>(m_size));
  m_position = static_cast<std::size_t>(target);
  return target;
}

std::size_t CStdFileBuffer::Read(void* buffer, std::size_t count)
{
  if (!IsOpen() || !buffer || m_position >= m_size)
    return 0;
  const std::size_t n = std::min(count, m_size - m_position);
  std::memcpy(buffer, m_data.get() + m_position, n);
  m_position += n;
  return n;
}

int CStdFileBuffer::ReadLine(char* buffer, int length)
{
  if (!IsOpen() || !buffer || length <= 0)
    return 0;
  int stored = 0;
  while (m_position < m_size && stored < length)
  {
    const char byte = m_data[m_position++];
    if (byte == '\0' || byte == '\n')
      break;
    if (byte == '\r')
      continue;
    buffer[stored++] = byte;
  }
  // From "ab\r\ncd" a length of 10 stores "ab" and answers 2, leaving the position at 'c'. An
  // empty line also answers 0, so only IsEof tells it from the end.
  if (stored < length)
    buffer[stored] = '\0';
  return stored;
}
