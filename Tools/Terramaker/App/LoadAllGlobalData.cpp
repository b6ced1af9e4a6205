#include "Terramaker/App/LoadAllGlobalData.h"

#include "App/Startup/StartupErrors.h"
#include "Base/Containers/OwnerPtr.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Data/Loading/CGlobalData.h"

namespace terramaker
{
bool LoadAllGlobalData(const char* folder, std::int32_t language, bool show)
{
  OwnerPtr<IDBenvironment> environment(OpenDbEnvironment("Kelmora"));
  GlobalLoadResult result;
  do
  {
    result = LoadGlobalData(folder, environment.Get(), language);
  } while (result.code > 0);
  if (result.code < 0)
    LogError(result.message.c_str(), show);
  return result.code == 0;
}
}
