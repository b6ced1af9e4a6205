/*
 * Deletes a scenario's rows in two passes over the folder's tables: the first opens each one with
 * a filter on the scenario field, the second deletes the rows the filter lets through. Both passes
 * report through g_removeError, which also decides the result, since success means it is still
 * empty at the end. It is cleared at each start, so the reason read afterwards belongs to the
 * latest call.
 */
#include "Terramaker/Model/ScenarioRemoval.h"

#include "Base/Containers/OwnerPtr.h"
#include "Base/Database/CDBTable.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Data/Loading/DbReaders.h"
#include "Platform/Os/FolderFiles.h"

#include <cstdio>
#include <deque>

namespace terramaker
{
namespace
{
constexpr int kQueryBufferSize = 512;
constexpr const char* kScenarioField = "NO_SCEN";

std::string g_removeError;

std::string OpenError(const std::string& path, IDBenvironment& environment)
{
  const char* reason = environment.GetErrorText();
  char text[1024];
  // The text is cut to fit the buffer when the path or reason is very long.
  std::snprintf(text, sizeof text, "RemoveScenario: Error opening file '%s'. %s", path.c_str(),
                reason != nullptr ? reason : "");
  return text;
}

bool DeleteRows(CDBTable& table)
{
  // The first step that fails ends the work on this table. A table without matching rows skips the
  // loop and counts as a success.
  while (!table.Eof())
  {
    if (!table.BeginEdit() || !table.Delete() || !table.EndEdit() || !table.Next())
    {
      return false;
    }
  }
  return true;
}
}

bool RemoveScenario(const char* folder, const CKelmoraID& scenarioId)
{
  g_removeError.clear();
  OwnerPtr<IDBenvironment> environment(OpenDbEnvironment("scenarios"));
  char idText[11];
  char filter[kQueryBufferSize];
  BuildFieldQuery(filter, kScenarioField, scenarioId.ToString(idText), false);
  // Every table is opened before any row goes, so that a table that cannot
  // be opened leaves the whole scenario as it was.
  std::deque<CDBTable> tables;
  for (const std::string& path : ListFolderFiles(folder, ".dbf"))
  {
    // Growing a deque at its end does not move its elements, so the tables already open stay where
    // they are.
    tables.emplace_back();
    if (!environment->OpenTable(tables.back(), path.c_str(), filter, 0).IsOpen())
    {
      g_removeError = OpenError(path, *environment);
      return false;
    }
  }
  for (CDBTable& table : tables)
  {
    // A failure does not stop the loop: the remaining tables are still processed, and a later
    // failure replaces the message.
    if (!DeleteRows(table))
    {
      const char* reason = table.GetErrorText();
      g_removeError = std::string("RemoveScenario: Error deleting in '") +
                      (table.GetName() != nullptr ? table.GetName() : "") + "'. " +
                      (reason != nullptr ? reason : "");
    }
    table.Close();
  }
  return g_removeError.empty();
}

const std::string& LastRemoveScenarioError()
{
  return g_removeError;
}
}
