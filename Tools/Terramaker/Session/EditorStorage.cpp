/*
 * Passes messages to the log file and drops them when there is none.
 */
#include "Terramaker/Session/EditorStorage.h"

#include "Base/CLogFile.h"

namespace terramaker
{
void EditorStorage::Log(const std::string& text) const
{
  if (log != nullptr)
  {
    log->WriteLine(text.c_str());
  }
}
}
