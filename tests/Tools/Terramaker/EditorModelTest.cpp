/*
 * Checks the editor's model code without opening a dialog: text and cell helpers, the defaults of
 * a new scenario, and edits to its information, landmarks, roads, hints and player choices. Tests
 * that need a scenario build their own map, so what they share is the process's global data, which
 * the fixture loads before the map is made. An edit goes in through a setter, a list or an Apply
 * function, and the test then reads the result back from the same map. Refused calls are checked
 * too, in several cases with the state they leave behind.
 */
#include "EditorFixture.h"
#include "ScenarioFixture.h"

#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Features/CKelLandmarkList.h"
#include "Scenario/Features/CKelRoad.h"
#include "Scenario/Features/CKelRoadList.h"
#include "Scenario/Features/CScenarioHint.h"
#include "Scenario/Features/CScenarioHintList.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Visitors/CScenarioVisitor.h"
#include "Terramaker/Helpers/CellCollections.h"
#include "Terramaker/Helpers/PlayerChoiceList.h"
#include "Terramaker/Helpers/TextHelpers.h"
#include "Terramaker/Model/EditorIds.h"
#include "Terramaker/Model/EmptyScenario.h"
#include "Terramaker/Model/RoadEdits.h"
#include "Terramaker/Model/ScenarioInfoEdits.h"
#include "Terramaker/Visitors/EditorVisitors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace terramaker;
using namespace zvtest;

namespace
{
// The mode handed to the Apply functions below; the tests read the map afterwards, so it has to be
// the one that carries out the change.
constexpr int kApply = CScenarioVisitor::kChange;

// Tests that build a scenario use this fixture; the text and cell helpers run as plain tests
// because they need no global data.
class EditorModel : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(LoadProcessGlobalData()); }
};

// A count of -1 takes the rest of the text, and a count past the end is cut to what is there. A
// start equal to the length (10 for "Harrowmere") gives an empty text, not an error.
TEST(EditorTextHelpers, SubString)
{
  const std::string seventy(70, 'a');
  const struct
  {
    std::string text;
    int start;
    int n;
    std::string part;
  } cases[] = {
      {"Harrowmere", 0, 0, ""},
      {"Harrowmere", 0, -1, "Harrowmere"},
      {"Harrowmere", 3, -1, "rowmere"},
      {"Harrowmere", 0, 6, "Harrow"},
      {"Harrowmere", 0, 99, "Harrowmere"},
      {"Harrowmere", 10, 2, ""},
      {"", 0, 5, ""},
      {seventy, 0, 64, std::string(64, 'a')},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.text + " " + std::to_string(c.start) + " " + std::to_string(c.n));
    EXPECT_EQ(SubString(c.text, c.start, c.n), c.part);
  }
}

// Rectangles exclude their right and bottom edges, and the ring lies just outside them: {5, 5, 6,
// 6} is one cell with 8 around it, {2, 2, 5, 5} is 3 by 3, so 25 - 9 = 16.
TEST(EditorCells, RingAndRectangle)
{
  std::vector<MapPosition> cells;
  ASSERT_TRUE(CollectRingCells(&cells, {5, 5, 6, 6}));
  EXPECT_EQ(cells.size(), 8u);
  ASSERT_TRUE(CollectRingCells(&cells, {2, 2, 5, 5}));
  EXPECT_EQ(cells.size(), 16u);
  // A rectangle of no width is refused, and the 16 cells of the previous call are cleared rather
  // than left in the vector.
  EXPECT_FALSE(CollectRingCells(&cells, {2, 2, 2, 5}));
  EXPECT_TRUE(cells.empty());
  ASSERT_TRUE(CollectRectCells(&cells, {0, 0, 2, 3}));
  // The order matters here: x is the outer loop, so cells come column by column.
  const std::vector<MapPosition> columns = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}};
  EXPECT_EQ(cells, columns);
  EXPECT_FALSE(CollectRectCells(&cells, {4, 4, 4, 4}));
}

// A new scenario: every cell plain neutral land, the editor's defaults in
// its information, the objective to transform 51 cells; a second creation
// on the same root and a size not allowed are refused.
TEST_F(EditorModel, EmptyScenario)
{
  std::unique_ptr<CKelmoraScenarioMap> map = MakeEmptyEditorScenario(72);
  const CKelmoraMap* terrain = GetKelmoraMap(map.get());
  ASSERT_EQ(terrain->GetSide(), 72);
  // Two opposite corners and an inner cell; 71 is the last index on a side of 72.
  for (const MapPosition cell : {MapPosition{0, 0}, MapPosition{71, 71}, MapPosition{35, 12}})
  {
    LGroundCategory ground;
    LTerrainCategory land;
    ASSERT_TRUE(terrain->GetGround(&ground, cell, map.get()));
    ASSERT_TRUE(terrain->GetTerrain(&land, cell, map.get()));
    EXPECT_EQ(ground, LGroundCategory::L_PLAIN);
    EXPECT_EQ(land, LTerrainCategory::L_NE);
  }
  const CScenarioInfo* info = GetScenarioInfo(map.get());
  EXPECT_STREQ(info->GetName(), "Untitled");
  EXPECT_STREQ(info->GetDescription(), "Scenario description");
  EXPECT_STREQ(info->GetDebriefing(true), "Congratulations!  You have successfully completed the quest.");
  EXPECT_EQ(info->GetCityCount(), 0);
  EXPECT_FALSE(CreateEmptyScenario(*GetScenarioRoot(map.get()), map.get(), 72));

  // A fresh root on its own map, so that the refusal comes from the size 60 and not from a
  // scenario already created there.
  const CKelmoraID odd = CKelmoraID::FromParts(2, 9, CKelmoraScenario::kIdType, 0);
  CKelmoraScenarioMap oddMap(odd);
  auto* root = new CKelmoraScenario(&odd);
  ASSERT_TRUE(oddMap.InsertObject(root));
  EXPECT_FALSE(CreateEmptyScenario(*root, &oddMap, 60));
  EXPECT_EQ(oddMap.GetObjectCount(), 1 + CKelmoraScenario::kContainerCount);
}

TEST_F(EditorModel, ScenarioInfoSetters)
{
  std::unique_ptr<CKelmoraScenarioMap> map = MakeEmptyEditorScenario();
  CScenarioInfo& info = *GetScenarioInfo(map.get());
  // A name too long is accepted but cut, 70 characters to 64, while one with a '#' is refused and
  // leaves the old name.
  EXPECT_TRUE(SetScenarioName(info, std::string(70, 'n').c_str()));
  EXPECT_EQ(std::string(info.GetName()), std::string(64, 'n'));
  EXPECT_FALSE(SetScenarioName(info, "No#Name"));
  EXPECT_EQ(std::string(info.GetName()), std::string(64, 'n'));
  // The limits differ: 1 is too low for units but allowed for spells and leaders.
  EXPECT_FALSE(SetMaxUnit(info, 1));
  EXPECT_TRUE(SetMaxSpell(info, 1));
  EXPECT_TRUE(SetMaxLeader(info, 1));
  // The city count does not go below zero; the decrement reports failure and changes nothing.
  EXPECT_FALSE(DecrementCityCount(info));
  EXPECT_EQ(info.GetCityCount(), 0);
  EXPECT_TRUE(IncrementCityCount(info));
  EXPECT_TRUE(DecrementCityCount(info));
}

// Indices of removed objects below the highest are not used again.
TEST_F(EditorModel, NextIdentifierIsOneAboveTheHighest)
{
  std::unique_ptr<CKelmoraScenarioMap> map = MakeEmptyEditorScenario();
  CKelLandmarkList& list = *GetLandmarkList(map.get());
  EXPECT_EQ(NextListedId(list, map.get(), 36), EditorObject("MM", 1));
  for (int n : {1, 2, 5})
  {
    ASSERT_TRUE(list.Add(nullptr, EditorObject("MM", n)));
  }
  // The gap at 3 and 4 is skipped, since the highest index is 5.
  EXPECT_EQ(NextListedId(list, map.get(), 36), EditorObject("MM", 6));
  // The highest is taken from what the list holds now, so removing 5 brings the next index down to
  // 3.
  ASSERT_TRUE(list.Remove(nullptr, EditorObject("MM", 5)));
  EXPECT_EQ(NextListedId(list, map.get(), 36), EditorObject("MM", 3));
}

// Road pieces take the shape of their neighbours.
TEST_F(EditorModel, RoadShapes)
{
  std::unique_ptr<CKelmoraScenarioMap> map = MakeEmptyEditorScenario();
  // Gives -1 where no road exists, because 0 is itself a shape, that of a piece without
  // neighbours.
  auto shape = [&](MapPosition cell)
  {
    const CKelmoraID id = EditorRoad(cell);
    const auto* road = FindObjectAs<CKelRoad>(map.get(), &id);
    return road != nullptr ? road->GetIndex() : -1;
  };
  ASSERT_TRUE(ApplyCreateRoad({20, 20}, map.get(), kApply));
  EXPECT_EQ(shape({20, 20}), 0);
  for (MapPosition cell : {MapPosition{0, 0}, MapPosition{1, 0}, MapPosition{0, 1}})
  {
    ASSERT_TRUE(ApplyCreateRoad(cell, map.get(), kApply));
  }
  // The corner piece was laid first, so its shape shows that adding (1, 0) and (0, 1) also updated
  // the roads beside them.
  EXPECT_EQ(shape({0, 0}), 9);
  for (MapPosition cell :
       {MapPosition{20, 19}, MapPosition{19, 20}, MapPosition{21, 20}, MapPosition{20, 21}})
  {
    ASSERT_TRUE(ApplyCreateRoad(cell, map.get(), kApply));
  }
  EXPECT_EQ(shape({20, 20}), 1);
  ASSERT_TRUE(ApplyEraseRoad(EditorRoad({20, 21}), map.get(), kApply));
  // Erasing must reshape the neighbours left behind: the stored index has to match one computed
  // afresh, and no longer be the four-way 1.
  EXPECT_EQ(shape({20, 20}), ComputeRoadIndex(map.get(), {20, 20}, *GetRoadList(map.get())));
  EXPECT_NE(shape({20, 20}), 1);

  // This check receives no map, so it cannot compare a cell with the map's side: (60, 5) passes
  // it, yet PlaceRoad refuses that cell on this map.
  EXPECT_FALSE(IsValidRoadPosition({130, 5}));
  EXPECT_TRUE(IsValidRoadPosition({60, 5}));
  const CKelmoraID outside = EditorRoad({60, 5});
  CKelRoad road(&outside);
  EXPECT_FALSE(PlaceRoad(map.get(), road, {60, 5}));
}

// Hints stay in the order of their turns, each turn's in the order added.
TEST_F(EditorModel, HintsKeepTurnOrder)
{
  std::unique_ptr<CKelmoraScenarioMap> map = MakeEmptyEditorScenario();
  ASSERT_TRUE(ApplyAddScenarioHint(CTurnNumber(3), "first", map.get(), kApply));
  ASSERT_TRUE(ApplyAddScenarioHint(CTurnNumber(3), "second", map.get(), kApply));
  // Added last but for an earlier turn, so it must be inserted ahead of both hints of turn 3.
  ASSERT_TRUE(ApplyAddScenarioHint(CTurnNumber(2), "earlier", map.get(), kApply));
  std::vector<std::string> texts;
  const CScenarioHintList& hints = *GetScenarioHintList(map.get());
  for (auto it = hints.Begin(); it != hints.End(); ++it)
  {
    texts.push_back(FindObjectAs<CScenarioHint>(map.get(), &*it)->GetText());
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"earlier", "first", "second"}));
}

// Row 0 stands for no player and holds null, so the two players follow in rows 1 and 2. IndexOf
// also answers 0 for null or an identifier not in the list, so 0 alone does not tell these apart.
TEST_F(EditorModel, PlayerChoices)
{
  std::unique_ptr<CKelmoraScenarioMap> map = MakeEditorScenario();
  PlayerChoiceList choices;
  choices.Build(map.get());
  ASSERT_EQ(choices.GetCount(), 3);
  EXPECT_EQ(choices.GetAt(0), nullptr);
  const CKelmoraID undead = EditorObject("PL", 2);
  EXPECT_EQ(choices.IndexOf(&undead), 2);
  const CKelmoraID ruin = EditorObject("RU", 1);
  EXPECT_EQ(choices.IndexOf(&ruin), 0);
  EXPECT_EQ(choices.IndexOf(nullptr), 0);
  std::vector<std::string> texts;
  choices.GetTexts(map.get(), "Nobody", &texts);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], "Nobody");
  EXPECT_FALSE(texts[1].empty());
}
}
