/*
 * Writes a line log through one C file handle, which the constructor opens or leaves null and
 * WriteLine checks before each write.
 */
#include "Base/CLogFile.h"

#include "Base/Files/FileHelpers.h"
#include "Platform/Os/CScopedLock.h"
#include "Platform/Paths/PathResolver.h"

#include <filesystem>
#include <system_error>

namespace
{
bool MakeReadWrite(const char* path)
{
  namespace fs = std::filesystem;
  std::error_code error;
  fs::permissions(ResolvePath(path), fs::perms::owner_read | fs::perms::owner_write,
                  fs::perm_options::replace, error);
  return !error;
}
}

CLogFile::CLogFile(const char* path)
{
  // The existence test must come first, since mode "w" would create a missing file and so switch
  // the log on.
  if (FileExists(path) && MakeReadWrite(path))
  {
    m_file = OpenResolved(path, "w");
  }
}

CLogFile::~CLogFile()
{
  CloseCFile(m_file);
}

void CLogFile::WriteLine(const char* text)
{
  if (!m_file)
  {
    return;
  }
  // Holds text, line break and flush together, so lines from two threads cannot mix.
  CScopedLock lock(&m_lock);
  std::fputs(text ? text : "", m_file);
  std::fputs("\n", m_file);
  std::fflush(m_file);
}
