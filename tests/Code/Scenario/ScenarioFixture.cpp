/*
 * Builds an in-memory scenario for tests: a root that names its containers, an information object
 * stored under the identifier the root holds for it, and three plain test objects. Loading the
 * global data is a separate call, which answers true only for a result code of 0.
 */
#include "ScenarioFixture.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Texts/Language.h"
#include "SampleGlobals.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CScenarioInfo.h"
#include "TestObjects.h"

namespace zvtest
{
bool LoadProcessGlobalData()
{
  return LoadSampleGlobals(LANGUAGE_ENGLISH).code == 0;
}

std::unique_ptr<CKelmoraScenarioMap> MakeSavedScenario(int scenarioIndex)
{
  const CKelmoraID scenarioId = ScenarioId(scenarioIndex, "SC", 0);
  auto map = std::make_unique<CKelmoraScenarioMap>(scenarioId);
  auto* root = new CKelmoraScenario(&scenarioId);
  // Must come before GetInfoId below, since the information is created under the identifier set
  // here.
  root->SetNewContainerIds();
  map->InsertObject(root);

  auto* info = new CScenarioInfo(root->GetInfoId());
  info->SetName("Dark Fens", "Dunkle Sumpfe", "Marais sombres");
  info->SetDescription("Two races meet.", "Zwei Rassen.", "Deux races.");
  info->SetCreator("Ilse");
  info->SetMapSize(72);
  info->SetCurrentTurn(CTurnNumber(7));
  info->SetCampaignId(CKelmoraID("C000CC0001"));
  info->SetGameDifficulty(LDifficultyLevel::L_HARD);
  info->ResetRaceOrder({LRaceCategory::L_UNDEAD, LRaceCategory::L_HUMAN});
  map->InsertObject(info);

  for (int i = 1; i <= 3; ++i)
  {
    // With scenario index 4, i = 2 gives S004UN0002 with the value 200.
    map->InsertObject(new CTestObject(ScenarioId(scenarioIndex, "UN", i), i * 100, "unit"));
  }
  return map;
}

CKelmoraScenario* RootOf(const CKelmoraScenarioMap& map)
{
  return GetScenarioRoot(&map);
}
}
