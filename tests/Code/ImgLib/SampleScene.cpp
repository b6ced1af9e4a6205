/*
 * Gives the scene tests and programs one shared sample scenario, finds its human lord and sets up
 * a half-explored fog for a player. The map is loaded on the first call and then handed out again,
 * so a change made through the pointer stays for later users.
 */
#include "SampleScene.h"

#include "SampleGlobals.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "TestPaths.h"

#include <cstdio>
#include <memory>

namespace imglibtest
{
CKelmoraScenarioMap* SampleScenario()
{
  static std::unique_ptr<CKelmoraScenarioMap> scenario;
  // Only a fully streamed map is stored, so after a failure the next call loads again.
  if (!scenario)
  {
    const GlobalLoadResult globals = zvtest::LoadSampleGlobals();
    if (globals.code != 0)
    {
      std::fprintf(stderr, "the sample game data does not load: %s\n", globals.message.c_str());
      return nullptr;
    }
    const CKelmoraID id("S203SC0000");
    auto map = std::make_unique<CKelmoraScenarioMap>(id);
    const std::string file = (zvtest::RootDir() / "Exports" / "greatmarch.sg").string();
    CKelStreamEnvFile env(file.c_str(), &id);
    if (!map->Stream(&env))
    {
      std::fprintf(stderr, "greatmarch.sg does not load: %s\n", env.GetError());
      return nullptr;
    }
    scenario = std::move(map);
  }
  return scenario.get();
}

CKelmoraID HumanPlayer(const CKelmoraScenarioMap& scenario)
{
  const CKelPlayer* player = FindPlayerByRace(LRaceCategory::L_HUMAN, &scenario);
  return player != nullptr ? *player->GetId() : CKelmoraID();
}

bool ExploreLeftHalf(CKelmoraScenarioMap& scenario, const CKelmoraID& player)
{
  CKelmoraMapFog* fog = GetPlayerFog(&scenario, player);
  if (fog == nullptr)
    return false;
  const int side = fog->GetSide();
  // Fogging everything first undoes earlier exploration; with a side of 96 the second call then
  // clears columns 0 to 47.
  return fog->SetFogArea(true, MapRect{0, 0, side, side}, nullptr) &&
         fog->SetFogArea(false, MapRect{0, 0, side / 2, side}, nullptr);
}
}
