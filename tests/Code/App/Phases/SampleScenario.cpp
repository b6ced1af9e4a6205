#include "SampleScenario.h"

#include "SampleGlobals.h"
#include "TestPaths.h"

#include "Data/Enums/Enumerations.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"

namespace zvtest
{
namespace
{
const CKelmoraID kSample("S201SC0000");
}

std::unique_ptr<CKelmoraScenarioMap> LoadSampleSkirmish()
{
  if (LoadSampleGlobals(0).code != 0)
    return nullptr;
  auto map = std::make_unique<CKelmoraScenarioMap>(kSample);
  const std::string file = (RootDir() / "Exports" / "emberfall.sg").string();
  CKelStreamEnvFile env(file.c_str(), &kSample);
  return map->Stream(&env) ? std::move(map) : nullptr;
}

CKelmoraID PlayerOfRace(const CKelmoraScenarioMap& map, bool human)
{
  const LRaceCategory& race = human ? LRaceCategory::L_HUMAN : LRaceCategory::L_UNDEAD;
  const CKelPlayer* player = FindPlayerByRace(race, &map);
  return player != nullptr ? *player->GetId() : CKelmoraID();
}

std::vector<CKelmoraID> HandOverStacks(CKelmoraScenarioMap& map, const CKelmoraID& player, int count)
{
  std::vector<CKelmoraID> handed;
  const CKelStackList* stacks = GetStackList(&map);
  for (auto it = stacks->Begin(); it != stacks->End() && static_cast<int>(handed.size()) < count; ++it)
  {
    const CKelmoraID id = *it;
    CKelStack* stack = FindObjectAs<CKelStack>(&map, &id);
    if (stack != nullptr && stack->GetInsideId() == nullptr && stack->GetOwnerId() == nullptr &&
        stack->SetOwner(&map, &player))
      handed.push_back(id);
  }
  return handed;
}
}
