/*
 * Fills a scenario map with one object after another, and sends refreshes through framing and back
 * to obtain what a receiver would hold. The overloads that take a source map only collect objects
 * into a refresh; both end in the one that writes the bytes and reads them into a new message.
 */
#include "RefreshSamples.h"

#include "MapFixture.h"
#include "MessageBytes.h"
#include "ObjectFixtures.h"
#include "ScenarioFixture.h"
#include "UnitFixtures.h"

#include <gtest/gtest.h>

#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Players/CKelDiplomacy.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Players/CPlayerBuildings.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitList.h"

namespace zvtest
{
std::unique_ptr<CKelmoraScenarioMap> MakeEveryKindScenario(int scenarioIndex)
{
  const int s = scenarioIndex;
  auto map = MakeMapScenario(s, 48, false);
  // The root belongs to the map and is only borrowed here. The lists below take their identifiers
  // from it, so they are the ones the scenario itself refers to.
  const CKelmoraScenario* root = RootOf(*map);
  PlayerSetup setup;
  setup.scenarioIndex = s;
  setup.lord = SampleLord(LRaceCategory::L_HUMAN, LLordCategory::L_MAGE);
  map->InsertObject(MakePlayer(setup).release());

  auto players = std::make_unique<CKelPlayerList>(root->GetPlayerListId());
  // A failed read is reported but does not stop the function, since the fatal assertions of
  // GoogleTest need a function that returns void and this one returns the map.
  EXPECT_EQ(ReadFields(players.get(),
                       {{IdText(*root->GetPlayerListId()), "1"}, {"PLAYER_ID", IdText(PlayerId(s, 1))}}),
            "");
  map->InsertObject(players.release());
  auto diplomacy = std::make_unique<CKelDiplomacy>(root->GetDiplomacyId());
  // The shift binds tighter than the or, so RELATION is the text "81": 40 moved up one bit gives
  // 80, and bit 0 adds 1.
  EXPECT_EQ(ReadFields(diplomacy.get(), {{IdText(*root->GetDiplomacyId()), "1"},
                                         {"RACE_1", std::to_string(LRaceCategory::L_UNDEAD.GetId())},
                                         {"RACE_2", std::to_string(LRaceCategory::L_HUMAN.GetId())},
                                         {"RELATION", std::to_string(1 | 40 << 1)}}),
            "");
  map->InsertObject(diplomacy.release());
  const CKelmoraID buildingsId = ScenarioId(s, "PB", 1);
  auto buildings = std::make_unique<CPlayerBuildings>(&buildingsId);
  EXPECT_EQ(ReadFields(buildings.get(), {{"BUILD_LST", IdText(buildingsId)},
                                         {"PLAYER_ID", IdText(PlayerId(s, 1))},
                                         {"QTY", "1"},
                                         {"BUILD_ID", "G000BB0001"}}),
            "");
  map->InsertObject(buildings.release());
  const CKelmoraID knownId = ScenarioId(s, "KS", 1);
  auto known = std::make_unique<CPlayerKnownSpells>(&knownId);
  EXPECT_EQ(ReadFields(known.get(), {{"KSPELLS_ID", IdText(knownId)},
                                     {"PLAYER_ID", IdText(PlayerId(s, 1))},
                                     {"QTY", "1"},
                                     {"SPELL_ID", "G000SS0001"}}),
            "");
  map->InsertObject(known.release());

  auto units = std::make_unique<CKelUnitList>(root->GetUnitListId());
  // The unit goes into the map first, and the returned pointer is used only to read its
  // identifier. The list must receive that identifier before release() empties the unique_ptr.
  CKelUnit* leader = AddUnit(*map, 11, LeaderType());
  units->Add(nullptr, *leader->GetId());
  map->InsertObject(units.release());
  return map;
}

std::unique_ptr<CRefreshInfo> ReceivedRefresh(CRefreshInfo& sent)
{
  const Bytes bytes = WriteMessage(sent);
  if (bytes.empty())
  {
    // Null means that framing was refused. A refresh without objects is not that case: it still
    // has 52 bytes, the header, the scenario and a zero count.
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
    // The result is ignored, so an identifier that the source lacks, or one given twice, is
    // skipped without a report. A caller that depends on an object has to look for it in the
    // received refresh.
    sent.AddObject(source, id);
  }
  return ReceivedRefresh(sent);
}
}
