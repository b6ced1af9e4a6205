/*
 * Passes file operations straight to the system handle, which also keeps the position. The text
 * calls translate line ends: WriteText expands them to CR LF and ReadLine strips them.
 */
#include "Base/Files/CStdFileHandle.h"

#include <string>

CStdFileHandle::~CStdFileHandle()
{
  Close();
}

bool CStdFileHandle::Open(const char* path, bool readOnly, unsigned creation)
{
  if (IsOpen())
    return false;
  m_file = OsOpenFile(path, readOnly, readOnly ? OPEN_EXISTING : creation);
  return IsOpen();
}

void CStdFileHandle::Close()
{
  OsCloseFile(m_file);
  // Marks the object closed, so that Open can be used again.
  m_file = kInvalidOsFile;
}

std::int64_t CStdFileHandle::Seek(std::int64_t distance, int method)
{
  return IsOpen() ? OsSeekFile(m_file, distance, method) : 0;
}

std::int64_t CStdFileHandle::Tell() const
{
  return IsOpen() ? OsSeekFile(m_file, 0, FILE_CURRENT) : 0;
}

std::int64_t CStdFileHandle::GetSize() const
{
  return IsOpen() ? OsFileSize(m_file) : 0;
}

bool CStdFileHandle::IsEof() const
{
  return IsOpen() && GetSize() == Tell();
}

std::size_t CStdFileHandle::Write(const void* buffer, std::size_t count)
{
  return IsOpen() && buffer ? OsWriteFile(m_file, buffer, count) : 0;
}

std::size_t CStdFileHandle::Read(void* buffer, std::size_t count)
{
  return IsOpen() && buffer ? OsReadFile(m_file, buffer, count) : 0;
}

std::size_t CStdFileHandle::WriteText(const char* text)
{
  if (!IsOpen() || !text)
    return 0;
  std::string out;
  for (const char* p = text; *p; ++p)
  {
    if (*p == '\r')
    {
      // Looking at p[1] stays within the text, as its closing zero comes after any CR. "a\r\r\nb"
      // gives two line ends: the first CR stands alone, the second belongs to the LF.
      const bool besideLineFeed = (p > text && p[-1] == '\n') || p[1] == '\n';
      if (!besideLineFeed)
        out += "\r\n";
    }
    else if (*p == '\n')
      out += "\r\n";
    else
      out += *p;
  }
  // The answer counts expanded bytes: "a\nb" is 3 characters but 4 bytes written.
  return OsWriteFile(m_file, out.data(), out.size());
}

int CStdFileHandle::ReadLine(char* buffer, int length)
{
  if (!IsOpen() || !buffer || length <= 0)
    return 0;
  buffer[0] = '\0';
  int read = 0;
  int stored = 0;
  char byte = 0;
  while (OsReadFile(m_file, &byte, 1) == 1)
  {
    ++read;
    if (byte == '\0' || byte == '\n' || byte == 26)
      break;
    if (byte == '\r')
      continue;
    if (stored == length)
      break; // the buffer is full: this byte is lost
    buffer[stored++] = byte;
  }
  if (stored < length)
    buffer[stored] = '\0';
  // Counts skipped CRs and the line end too: "ab\r\n" stores 2 bytes and answers 4, and an empty
  // line answers at least 1.
  return read;
}
