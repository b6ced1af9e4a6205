/*
 * Forwards each operation to one of two implementations picked by Open, and answers for a closed
 * file itself. Only a read-only, whole-file request gets the memory buffer; any other gets a
 * handle.
 */
#include "Base/Files/CStdFile.h"

#include "Base/Files/CStdFileBuffer.h"
#include "Base/Files/CStdFileHandle.h"

bool CStdFile::Open(const char* path, bool readOnly, bool wholeFile, unsigned creation)
{
  if (IsOpen())
    return false;
  if (readOnly && wholeFile)
  {
    OwnerPtr<CStdFileBuffer> buffer(new CStdFileBuffer);
    // The new object replaces m_impl only once it has opened; on failure it is destroyed here.
    if (buffer->Open(path))
      m_impl = std::move(buffer);
  }
  else
  {
    OwnerPtr<CStdFileHandle> handle(new CStdFileHandle);
    if (handle->Open(path, readOnly, creation))
      m_impl = std::move(handle);
  }
  return IsOpen();
}

bool CStdFile::IsOpen() const
{
  return m_impl && m_impl->IsOpen();
}

void CStdFile::Close()
{
  // The closed implementation stays in m_impl until a later Open succeeds and replaces it.
  if (IsOpen())
    m_impl->Close();
}

bool CStdFile::IsEof() const
{
  return IsOpen() ? m_impl->IsEof() : true;
}

std::size_t CStdFile::Write(const void* buffer, std::size_t count)
{
  return IsOpen() ? m_impl->Write(buffer, count) : 0;
}

std::size_t CStdFile::Read(void* buffer, std::size_t count)
{
  return IsOpen() ? m_impl->Read(buffer, count) : 0;
}

std::size_t CStdFile::WriteText(const char* text)
{
  return IsOpen() ? m_impl->WriteText(text) : 0;
}

int CStdFile::ReadLine(char* buffer, int length)
{
  return IsOpen() ? m_impl->ReadLine(buffer, length) : 0;
}
