/*
 * Loads the default-name tables as one set, using kFiles to find the file and the upper-casing
 * choice of each kind. Load reads into local pointers and moves them to the members only after the
 * last table has been read, so a failure midway leaves the earlier set in place.
 */
#include "Terramaker/Names/DefaultNameTables.h"

#include "Base/Containers/OwnerPtr.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Base/Errors/os_exception.h"

#include <exception>

namespace terramaker
{
namespace
{
struct TableFile
{
  const char* name;
  bool upperDescriptions;
};

// Indexed by Kind, so the rows must follow the enum's order. A kind added without a row here would
// get a null file name.
constexpr TableFile kFiles[DefaultNameTables::kKindCount] = {{"CITYNAME.DBF", true}, {"RUINNAME.DBF", true},
                                                             {"MERCNAME.DBF", true}, {"CAMPNAME.DBF", true},
                                                             {"MAGENAME.DBF", true}, {"TRAINAME.DBF", false}};
}

const char* DefaultNameTables::FileName(Kind kind)
{
  return kind >= 0 && kind < kKindCount ? kFiles[kind].name : "";
}

bool DefaultNameTables::Load(const char* folder, std::string* error)
{
  OwnerPtr<IDBenvironment> environment(OpenDbEnvironment("ScenData"));
  std::unique_ptr<DefaultNameTable> read[kKindCount];
  try
  {
    for (int kind = 0; kind < kKindCount; ++kind)
    {
      read[kind] = std::make_unique<DefaultNameTable>(folder, environment.Get(), kFiles[kind].name,
                                                      kFiles[kind].upperDescriptions);
    }
  }
  catch (const os_exception& e)
  {
    *error = e.what();
    return false;
  }
  catch (const std::exception& e)
  {
    *error = e.what();
    return false;
  }
  // Moving the pointers cannot throw, so the set changes as a whole. The old tables are freed
  // here, which ends the use of pointers obtained earlier from Get.
  for (int kind = 0; kind < kKindCount; ++kind)
  {
    m_tables[kind] = std::move(read[kind]);
  }
  return true;
}
}
