/*
 * Builds scenario maps in memory for the editor tests by applying visitors one after another to an
 * empty scenario. MakeEditorScenario passes one map through its steps, so later steps can refer to
 * objects made earlier, and the order of creation decides which number EditorObject needs for an
 * object. A failed step is reported through EXPECT_TRUE and the building goes on, so a test may
 * get a partly built map along with its failures. The landmark, lord and race lookups need the
 * game data to be loaded first.
 */
#include "EditorFixture.h"

#include "VisitorFixture.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TLordType.h"
#include "Data/Races/TRaceType.h"
#include "Data/World/TLandmark.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Visitors/Bags/CVisitorCreateBag.h"
#include "Scenario/Visitors/Info/CVisitorInfoCampaign.h"
#include "Scenario/Visitors/Players/CVisitorPlayerAddKnownSpell.h"
#include "Scenario/Visitors/Stacks/CVisitorCreateStack.h"
#include "Terramaker/Model/EmptyScenario.h"
#include "Terramaker/Visitors/EditorVisitors.h"

#include <gtest/gtest.h>

using namespace terramaker;

namespace zvtest
{
namespace
{
constexpr int kApply = CScenarioVisitor::kChange;

CKelmoraID ScenarioIdOf(int index)
{
  return CKelmoraID::FromParts(2, index, CKelmoraScenario::kIdType, 0);
}
}

std::unique_ptr<CKelmoraScenarioMap> MakeEmptyEditorScenario(int side)
{
  const CKelmoraID id = ScenarioIdOf(kEditorScenario);
  auto map = std::make_unique<CKelmoraScenarioMap>(id);
  auto* root = new CKelmoraScenario(&id);
  EXPECT_TRUE(map->InsertObject(root));
  EXPECT_TRUE(CreateEmptyScenario(*root, map.get(), side));
  return map;
}

CKelmoraID EditorObject(const char* typeCode, int number)
{
  char text[11];
  // Ten characters and the closing null fill the buffer: EditorObject("FO", 3) gives "S007FO0003".
  // The number is written in hexadecimal, so 10 becomes 000a, and one above 0xffff would lose its
  // last digits to the size limit.
  std::snprintf(text, sizeof text, "S%03d%.2s%04x", kEditorScenario, typeCode, number);
  return CKelmoraID(text);
}

CKelmoraID EditorRoad(MapPosition cell)
{
  // The id comes from the cell alone, so it can be asked for whether or not a road lies there.
  return CKelmoraID::FromMapPosition(kEditorScenario, 30, cell.x, cell.y);
}

CKelmoraID FirstLandmarkType()
{
  const TGlobalTable* table = LoadedTable(&CGlobalData::GetLandmarks);
  if (table != nullptr)
  {
    for (const auto& [id, record] : *table)
    {
      if (dynamic_cast<const TLandmark*>(record) != nullptr)
      {
        return id;
      }
    }
  }
  ADD_FAILURE() << "no landmark type";
  return CKelmoraID();
}

CKelmoraID WarriorLordOf(const LRaceCategory& race)
{
  // A missing table or lord gives a default id without a test failure of its own, unlike
  // FirstLandmarkType.
  const TGlobalTable* lords = LoadedTable(&CGlobalData::GetLords);
  const TLordType* lord = lords != nullptr ? lords->FindLord(race, LLordCategory::L_WARRIOR) : nullptr;
  return lord != nullptr ? *lord->GetId() : CKelmoraID();
}

CKelmoraID EditorNeutralStack(const CKelmoraScenarioMap& map)
{
  // Neutral means that the owner id is null; the first such stack in list order wins, and a
  // default id means there is none.
  const CKelStackList* stacks = GetStackList(&map);
  for (auto it = stacks->Begin(); it != stacks->End(); ++it)
  {
    const auto* stack = FindObjectAs<CKelStack>(&map, &*it);
    if (stack != nullptr && stack->GetOwnerId() == nullptr)
    {
      return *it;
    }
  }
  return CKelmoraID();
}

std::unique_ptr<CKelmoraScenarioMap> MakeEditorScenario()
{
  std::unique_ptr<CKelmoraScenarioMap> owned = MakeEmptyEditorScenario(48);
  IKelmoraObjectMap* map = owned.get();
  EXPECT_TRUE(ApplyInfoText("Made by the tests", "Editor scenario", "tests", map, kApply));
  EXPECT_TRUE(ApplyInfoCampaign(CKelmoraID("C000CC0001"), map, kApply));
  // The human player must come first: the known spell below goes to player 1.
  EXPECT_TRUE(ApplyAddPlayer(WarriorLordOf(LRaceCategory::L_HUMAN), {1, 1}, map, kApply));
  EXPECT_TRUE(ApplyAddPlayer(WarriorLordOf(LRaceCategory::L_UNDEAD), {1, 7}, map, kApply));
  // The two capitals already hold fortification numbers 1 and 2, so this village becomes 3, the
  // one the objective names.
  EXPECT_TRUE(ApplyCreateVillage({12, 2}, map, kApply));
  EXPECT_TRUE(ApplyCreateVillage({12, 14}, map, kApply));
  EXPECT_TRUE(ApplyCreateRuin({20, 2}, "RUIN1", "RUIN1L", map, kApply));
  EXPECT_TRUE(ApplyCreateSite(LSiteCategory::L_MERCHANT, {26, 2}, "MERCH", "IMERCH", map, kApply));
  EXPECT_TRUE(ApplyCreateSite(LSiteCategory::L_MAGE_TOWER, {32, 2}, "MAGE", "IMAGE", map, kApply));
  EXPECT_TRUE(ApplyCreateSite(LSiteCategory::L_MERCENARIES, {38, 2}, "CAMP", "ICAMP", map, kApply));
  EXPECT_TRUE(ApplyCreateSite(LSiteCategory::L_TRAINER, {44, 2}, "TRAIN", "ITRAIN", map, kApply));
  EXPECT_TRUE(ApplyCreateCrystal(LResourceType::L_GOLD, {20, 14}, map, kApply));
  EXPECT_TRUE(ApplyCreateLandmark(FirstLandmarkType(), {30, 14}, map, kApply));
  for (int x = 10; x <= 14; ++x)
  {
    EXPECT_TRUE(ApplyCreateRoad({x, 22}, map, kApply));
  }
  EXPECT_TRUE(ApplyCreateBag({20, 22}, "BAG1", map, kApply));
  const TRaceType* human = LoadedTable(&CGlobalData::GetRaces)->FindRaceByCategory(LRaceCategory::L_HUMAN);
  EXPECT_TRUE(ApplyCreateStack(human->GetLeader(1), {30, 26}, CTurnNumber(0), map, kApply));
  EXPECT_TRUE(ApplyAddScenarioHint(CTurnNumber(1), "Look to the east", map, kApply));
  EXPECT_TRUE(ApplyPlayerAddKnownSpell(EditorObject("PL", 1), VisitorSpell(LSpellCategory::L_BOOST),
                                       CTurnNumber(0), map, kApply));
  // Kept in a variable because the objective takes its target by address; the null beside it is
  // the place for a number.
  const CKelmoraID village = EditorObject("FO", 3);
  EXPECT_TRUE(ApplyChangeObjective(LObjectiveCategory::L_OCCUPY_CITY, &village, nullptr, map, kApply));
  return owned;
}
}
