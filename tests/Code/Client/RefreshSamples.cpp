#include "RefreshSamples.h"

#include "MapFixture.h"
#include "MessageBytes.h"
#include "ObjectFixtures.h"
#include "UnitFixtures.h"

#include "Scenario/CKelPlayer.h"
#include "Scenario/CKelUnit.h"

namespace zvtest
{
std::unique_ptr<CKelmoraScenarioMap> MakeEveryKindScenario(int scenarioIndex)
{
  auto map = MakeMapScenario(scenarioIndex, 48, false);
  PlayerSetup setup;
  setup.scenarioIndex = scenarioIndex;
  setup.lord = SampleLord(LRaceCategory::L_HUMAN, LLordCategory::L_MAGE);
  map->InsertObject(MakePlayer(setup).release());
  map->InsertObject(MakeUnit(scenarioIndex, 1, LeaderType()).release());
  return map;
}

std::unique_ptr<CRefreshInfo> ReceivedRefresh(CRefreshInfo& sent)
{
  const Bytes bytes = WriteMessage(sent);
  if (bytes.empty())
  {
    return nullptr;
  }
  auto received = std::make_unique<CRefreshInfo>();
  ReadMessage(*received, bytes);
  return received;
}

std::unique_ptr<CRefreshInfo> ReceivedRefresh(const CKelmoraScenarioMap& source)
{
  CRefreshInfo sent(*source.GetScenarioId());
  source.ForEach([&](const IKelScenarioObject* object) { sent.AddObject(source, *object->GetId()); });
  return ReceivedRefresh(sent);
}

std::unique_ptr<CRefreshInfo> ReceivedRefresh(const CKelmoraScenarioMap& source,
                                              std::initializer_list<CKelmoraID> ids)
{
  CRefreshInfo sent(*source.GetScenarioId());
  for (const CKelmoraID& id : ids)
  {
    sent.AddObject(source, id);
  }
  return ReceivedRefresh(sent);
}
}
