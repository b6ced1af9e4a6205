// mkscenario <globals folder> <scenario database folder> <export folder>
// <description.scen>...: builds each described scenario through the object
// model, writes them all into the scenario database and then exports each
// as <export folder>/<description name>.sg (so the exports are newer than
// the tables the build made them from).
#include "Base/Containers/SmartPtr.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Content/Scenarios/ScenarioBuilder.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Texts/Language.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
  if (argc < 5)
  {
    std::fprintf(stderr, "usage: mkscenario <globals> <scenario database> <exports> <description.scen>...\n");
    return 2;
  }
  SmartPtr<IDBenvironment> environment(OpenDbEnvironment(""));
  GlobalLoadResult loaded;
  do
  {
    loaded = LoadGlobalData(argv[1], environment.Get(), LANGUAGE_ENGLISH);
  } while (loaded.code == 1);
  if (loaded.code != 0)
  {
    std::fprintf(stderr, "mkscenario: the game data does not load: %s\n", loaded.message.c_str());
    return 1;
  }
  std::vector<std::filesystem::path> sources(argv + 4, argv + argc);
  std::vector<std::unique_ptr<CKelmoraScenarioMap>> maps;
  std::string error;
  for (const std::filesystem::path& source : sources)
  {
    maps.push_back(BuildScenarioFromFile(source.string(), &error));
    if (!maps.back() || !WriteScenarioToDatabase(*maps.back(), argv[2], &error))
    {
      std::fprintf(stderr, "%s: %s\n", source.string().c_str(), error.c_str());
      return 1;
    }
  }
  for (std::size_t i = 0; i < sources.size(); ++i)
  {
    const std::string path = (std::filesystem::path(argv[3]) / sources[i].stem()).string() + ".sg";
    if (!ExportScenario(*maps[i], path, &error))
    {
      std::fprintf(stderr, "%s: %s\n", sources[i].string().c_str(), error.c_str());
      return 1;
    }
  }
  return 0;
}
