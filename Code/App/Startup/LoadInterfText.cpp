/*
 * Reads a text table through a database environment of its own and installs it as the interface
 * texts. The result separates two kinds of failure: a table that cannot be read brings the
 * reader's message, while a refused call or a failed install leaves the message empty.
 */
#include "App/Startup/LoadInterfText.h"

#include "Base/Containers/SmartPtr.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Base/Texts/CTextTable.h"
#include "Data/Texts/ReadTextTable.h"
#include "Interface/Texts/InterfText.h"

#include <string>

namespace
{
// The folder and the file as one path, with the folder's own separator.
std::string TextTablePath(const char* fileName, const char* folder)
{
  std::string path = folder;
  // A folder containing a '/' gets '/', any other gets a backslash: "data/texts" becomes
  // "data/texts/", and "Texts" becomes "Texts\". An empty folder gets no separator.
  if (!path.empty() && path.back() != '/' && path.back() != '\\')
    path += path.find('/') != std::string::npos ? '/' : '\\';
  return path + fileName;
}
}

InterfTextLoadResult LoadInterfText(const char* fileName, const char* folder, std::int32_t language,
                                    CLogFile* log)
{
  InterfTextLoadResult result;
  if (HasInterfTextTable() || !log || !fileName || !folder)
    return result;
  SmartPtr<IDBenvironment> environment(OpenDbEnvironment("InterfText"));
  TextTableReadResult read = ReadTextTable(fileName, folder, environment.Get(), language);
  if (!read.table)
  {
    result.message = read.message;
    return result;
  }
  result.ok = InstallInterfText(std::move(read.table), TextTablePath(fileName, folder), log);
  return result;
}
