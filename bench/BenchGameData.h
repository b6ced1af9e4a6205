#pragma once
// Where the benchmarks find the built tree: ZV_ROOT, or build/root when it
// is not set; the game data in its Globals folder, or in ZV_GLOBALS when
// that is set.

#include "Base/Containers/SmartPtr.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Texts/Language.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

inline std::filesystem::path BenchRoot()
{
  const char* root = std::getenv("ZV_ROOT");
  return root != nullptr ? root : "build/root";
}

inline std::string BenchGlobalsFolder()
{
  const char* folder = std::getenv("ZV_GLOBALS");
  return folder != nullptr ? std::string(folder) : (BenchRoot() / "Globals").string();
}

// Loads the game data once for the program; tells why when it does not load.
inline bool LoadBenchGameData()
{
  static SmartPtr<IDBenvironment> environment(OpenDbEnvironment(""));
  const std::string folder = BenchGlobalsFolder();
  GlobalLoadResult result;
  do
  {
    result = LoadGlobalData(folder.c_str(), environment.Get(), LANGUAGE_ENGLISH);
  } while (result.code == 1);
  if (result.code != 0)
    std::fprintf(stderr, "game data in %s: %s\n", folder.c_str(), result.message.c_str());
  return result.code == 0;
}
