/*
 * Fills the process's global data registry from the sample folder, and leaves one that is already
 * filled alone, whatever language is asked for.
 */
#include "SampleGlobals.h"

#include "Base/Containers/SmartPtr.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "TestPaths.h"

#include <string>

namespace zvtest
{
GlobalLoadResult LoadSampleGlobals(int32_t language)
{
  if (CGlobalData::Get() != nullptr)
  {
    return {0, ""};
  }
  static SmartPtr<IDBenvironment> environment(OpenDbEnvironment(""));
  const std::string folder = (RootDir() / "Globals").string();
  GlobalLoadResult result;
  // Result code 1 repeats the load; other codes end it.
  do
  {
    result = LoadGlobalData(folder.c_str(), environment.Get(), language);
  } while (result.code == 1);
  return result;
}
}
