/*
 * Fills the process-wide game data on the first call, returns at once when it is already there,
 * and aborts if loading fails or a database environment is still counted afterwards.
 */
#include "FuzzGameData.h"

#include "TestPaths.h"

#include "Base/Containers/OwnerPtr.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Texts/Language.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace zvfuzz
{
void LoadGameData()
{
  if (CGlobalData::Get() != nullptr)
    return;
  {
    // The inner scope ends the connection before ExpectNoDbEnvironment counts the users.
    OwnerPtr<IDBenvironment> connection(OpenDbEnvironment("fuzz"));
    const std::string globals = (zvtest::RootDir() / "Globals").string();
    GlobalLoadResult result;
    do
    {
      // Code 1 repeats the load; 0 is success and any other code aborts.
      result = LoadGlobalData(globals.c_str(), connection.Get(), LANGUAGE_ENGLISH);
    } while (result.code == 1);
    if (result.code != 0)
    {
      std::fprintf(stderr, "fuzz: the sample game data did not load\n");
      std::abort();
    }
  }
  ExpectNoDbEnvironment();
}

void ExpectNoDbEnvironment()
{
  if (CountDbEnvironmentUsers() != 0)
  {
    std::fprintf(stderr, "fuzz: a database environment outlives the input\n");
    std::abort();
  }
}
}
