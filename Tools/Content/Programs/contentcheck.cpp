// contentcheck <data folder> [tolerance in percent] [description.scen...]:
// prints the sample game data against the balance model and lists what lies
// outside it; with scenario descriptions, builds each and lists every
// objective that a player cannot walk to from its capital, every player
// without a crystal of its race's mana, German or French texts without
// their accents, ground that its name does not call for, a story that does
// not name what the map holds, a text written in one language only, a story
// that names a person, place or item its map lacks, a group whose melee
// fighters stand behind its archers and, on skirmish maps, every kind of object
// that lies nearer one lord than the others; given two or more, what they
// make of the world together (every neutral, item, landmark and lord used,
// one capital name a race, each chapter its own story, each map its own
// layout). Exits 1 when anything is found.
#include "Content/Check/ContentCheck.h"
#include "Base/Containers/SmartPtr.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Content/Check/MapGround.h"
#include "Content/Check/MapLayouts.h"
#include "Content/Check/MapVariety.h"
#include "Content/Check/ObjectKindReach.h"
#include "Content/Check/ObjectiveReach.h"
#include "Content/Check/PlaceGround.h"
#include "Content/Check/PlaceNames.h"
#include "Content/Check/RaceMana.h"
#include "Content/Check/ScenarioNames.h"
#include "Content/Check/ScenarioTexts.h"
#include "Content/Check/StackRanks.h"
#include "Content/Check/StoryObjects.h"
#include "Content/Check/WorldUse.h"
#include "Content/Scenarios/ScenarioBuilder.h"
#include "Content/Scenarios/ScenarioDescription.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Texts/Language.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Features/CKelMission.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The campaign of the scenarios played on their own, whose lords start alike.
const char* const kSkirmishCampaign = "C000CC0001";

// A map played on its own: the skirmish campaign's, won by conquest (First
// Steps, with a goal and a story, is a chapter, not a fair skirmish).
bool PlayedOnItsOwn(const CKelmoraScenarioMap& map)
{
  const CScenarioInfo* info = GetScenarioInfo(&map);
  const CKelMission* mission = GetMission(&map);
  return info != nullptr && info->GetCampaignId() == CKelmoraID(kSkirmishCampaign) &&
         (mission == nullptr || mission->GetObjectiveId() == nullptr);
}

std::vector<std::string> ScenarioFindings(const CKelmoraScenarioMap& map)
{
  std::vector<std::string> findings = FindUnreachableObjectives(map);
  for (std::string& finding : FindPlayersWithoutMana(map))
  {
    findings.push_back(std::move(finding));
  }
  for (std::vector<std::string> more :
       {FindMapVarietyFaults(map), FindMapGroundFaults(map), FindStoryFaults(map), FindStackRankFaults(map)})
  {
    findings.insert(findings.end(), more.begin(), more.end());
  }
  if (PlayedOnItsOwn(map))
  {
    for (std::string& finding : FindUnfairObjectKinds(map))
    {
      findings.push_back(std::move(finding));
    }
  }
  return findings;
}

// Prints each finding of the scenarios; the count of them, or -1 when the
// game data or a scenario does not load.
int CheckScenarios(const char* folder, char** first, char** last)
{
  SmartPtr<IDBenvironment> environment(OpenDbEnvironment(""));
  GlobalLoadResult loaded;
  do
  {
    loaded = LoadGlobalData(folder, environment.Get(), LANGUAGE_ENGLISH);
  } while (loaded.code == 1);
  if (loaded.code != 0)
  {
    std::fprintf(stderr, "contentcheck: the game data does not load: %s\n", loaded.message.c_str());
    return -1;
  }
  std::printf("\n## Scenarios\n\n");
  WorldUse world;
  std::string problem;
  if (!world.Load(folder, problem))
  {
    std::fprintf(stderr, "contentcheck: %s\n", problem.c_str());
    return -1;
  }
  ScenarioNames names;
  if (!names.Load(folder, problem))
  {
    std::fprintf(stderr, "contentcheck: %s\n", problem.c_str());
    return -1;
  }
  ScenarioTexts texts;
  MapLayouts layouts;
  PlaceNames places;
  int count = 0;
  for (char** source = first; source != last; ++source)
  {
    std::string error;
    const std::unique_ptr<CKelmoraScenarioMap> map = BuildScenarioFromFile(*source, &error);
    if (!map)
    {
      std::fprintf(stderr, "contentcheck: %s: %s\n", *source, error.c_str());
      return -1;
    }
    std::vector<std::string> findings = ScenarioFindings(*map);
    layouts.AddScenario(*map);
    std::ifstream in(*source, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ScenarioDescription description;
    ParseScenarioDescription(text.str(), &description, &error);
    for (std::vector<std::string> more :
         {world.AddScenario(*map), texts.AddScenario(*map), names.AddScenario(description),
          places.AddScenario(description), FindPlaceGroundFaults(description)})
    {
      findings.insert(findings.end(), more.begin(), more.end());
    }
    for (const std::string& finding : findings)
    {
      std::printf("- %s: %s\n", *source, finding.c_str());
      ++count;
    }
  }
  for (const std::string& finding : names.Findings())
  {
    std::printf("- the stories: %s\n", finding.c_str());
    ++count;
  }
  if (last - first >= 2)
  {
    std::vector<std::string> findings = world.Findings();
    for (std::vector<std::string> more : {texts.Findings(), layouts.Findings(), places.Findings()})
    {
      findings.insert(findings.end(), more.begin(), more.end());
    }
    for (const std::string& finding : findings)
    {
      std::printf("- the scenarios together: %s\n", finding.c_str());
      ++count;
    }
  }
  return count;
}
}

int main(int argc, char** argv)
{
  if (argc < 2)
  {
    std::fprintf(stderr, "usage: contentcheck <data folder> [tolerance in percent] [description.scen...]\n");
    return 2;
  }
  int tolerance = argc >= 3 ? std::atoi(argv[2]) : BalanceModel::kTolerancePercent;
  ContentCheck check;
  std::string error;
  if (!check.Load(argv[1], error))
  {
    std::fprintf(stderr, "contentcheck: %s\n", error.c_str());
    return 2;
  }
  std::string report = check.Run(tolerance);
  std::fwrite(report.data(), 1, report.size(), stdout);
  const int scenarioFindings = argc > 3 ? CheckScenarios(argv[1], argv + 3, argv + argc) : 0;
  if (scenarioFindings < 0)
  {
    return 2;
  }
  return check.GetFindings().empty() && scenarioFindings == 0 ? 0 : 1;
}
