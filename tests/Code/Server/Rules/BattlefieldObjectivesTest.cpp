/*
 * Checks rules that read the 48 by 48 cell scenario map: the kind of battlefield at a place, the
 * land each player holds, the image for a bag and the player who wins by an objective. Each test
 * makes its own map and changes cells, objects or the mission on it before asking the rule, so no
 * map change reaches another test. The list of bag image names is kept outside the map and has to
 * be reset by hand. The winner searches answer with a pointer to a player's identifier, or null if
 * nobody wins.
 */
#include "CityFixtures.h"
#include "MapFixture.h"
#include "ObjectFixtures.h"
#include "RulesFixture.h"
#include "TestObjects.h"
#include "VisitorFixture.h"

#include "Base/Random.h"
#include "Data/Enums/Enumerations.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Features/CKelMission.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Server/Rules/BagImages.h"
#include "Server/Rules/Objectives.h"
#include "Server/Rules/Places.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace
{
using zvtest::VisitorPlayer;
using zvtest::VisitorStack;
using zvtest::VisitorVillage;

// Paints `count` cells of row y from x = 0 with the terrain on plain ground.
void PaintRow(CKelmoraScenarioMap* map, int y, int count, const LTerrainCategory& terrain)
{
  // Painting a row again replaces its cells, so a longer second call leaves its own count and not
  // the sum of both.
  for (int x = 0; x < count; ++x)
  {
    zvtest::SetCellWord(map, {x, y}, zvtest::CellWord(terrain, LGroundCategory::L_PLAIN));
  }
}

TEST(RuleBattlefield, CitiesAndRuinsComeFirstThenWaterThenTheLand)
{
  std::unique_ptr<CKelmoraScenarioMap> map = zvtest::MakeRulesScenario();
  const MapPosition cell{30, 30}; // stack 2
  // On land the terrain alone decides: forest under L_HE still gives 10, and bothCross changes
  // nothing for L_UN. On water the flag decides, 4 with it and 6 without, and the 8 of plain L_HU
  // no longer applies.
  const struct
  {
    const LTerrainCategory* terrain;
    const LGroundCategory* ground;
    bool bothCross;
    int kind;
  } cases[] = {
      {&LTerrainCategory::L_NE, &LGroundCategory::L_PLAIN, false, 16},
      {&LTerrainCategory::L_HU, &LGroundCategory::L_PLAIN, false, 8},
      {&LTerrainCategory::L_HE, &LGroundCategory::L_FOREST, false, 10},
      {&LTerrainCategory::L_UN, &LGroundCategory::L_PLAIN, true, 12},
      {&LTerrainCategory::L_DW, &LGroundCategory::L_FOREST, false, 14},
      {&LTerrainCategory::L_HU, &LGroundCategory::L_WATER, false, 6},
      {&LTerrainCategory::L_HU, &LGroundCategory::L_WATER, true, 4},
  };
  for (const auto& c : cases)
  {
    zvtest::SetCellWord(map.get(), cell, zvtest::CellWord(*c.terrain, *c.ground));
    EXPECT_EQ(GetBattlefieldKind(map.get(), VisitorStack(2), c.bothCross), c.kind)
        << c.terrain->GetId() << " " << c.ground->GetId() << " " << c.bothCross;
  }
  // A city on the cell wins over its ground: a stack inside one, or the city.
  zvtest::SetCellWord(map.get(), {8, 8}, zvtest::CellWord(LTerrainCategory::L_HU, LGroundCategory::L_WATER));
  // By the water alone these two would give 4 and 6.
  EXPECT_EQ(GetBattlefieldKind(map.get(), VisitorStack(3), true), 0);
  EXPECT_EQ(GetBattlefieldKind(map.get(), VisitorVillage(2), false), 0);
  // A ruin on the water cell under stack 2.
  const CKelmoraID ruinId = zvtest::ScenarioId(zvtest::kVisitorScenario, "RU", 1);
  // The last case left this cell as water, which gave 4 with the same flag, so the 2 below comes
  // from the ruin.
  auto* ruin = new zvtest::CTestMapElement(ruinId, cell);
  ASSERT_TRUE(map->InsertObject(ruin));
  ASSERT_TRUE(GetKelmoraPlan(map.get())->AddElement(ruin));
  EXPECT_EQ(GetBattlefieldKind(map.get(), VisitorStack(2), true), 2);
}

TEST(RuleTerrains, EachPlayerCountsThePlainCellsOfItsRacesLand)
{
  std::unique_ptr<CKelmoraScenarioMap> map = zvtest::MakeRulesScenario();
  PaintRow(map.get(), 0, 7, LTerrainCategory::L_UN); // player 1
  PaintRow(map.get(), 1, 5, LTerrainCategory::L_DW); // player 3
  PaintRow(map.get(), 2, 9, LTerrainCategory::L_HE); // nobody listed
  // Has the terrain of player 1 but is forest, so that player's count must stay at 7.
  zvtest::SetCellWord(map.get(), {0, 3}, zvtest::CellWord(LTerrainCategory::L_UN, LGroundCategory::L_FOREST));
  std::map<CKelmoraID, int> lands;
  int total = 0;
  ASSERT_TRUE(CollectPlayerTerrains(map.get(), &lands, &total));
  // Player 2 has no cell of its land on the map and still gets an entry, with 0.
  const std::map<CKelmoraID, int> expected{
      {VisitorPlayer(1), 7}, {VisitorPlayer(2), 0}, {VisitorPlayer(3), 5}};
  EXPECT_EQ(lands, expected);
  // The total takes in plain land that no listed player holds, such as the nine L_HE cells: 2304 -
  // 1 = 2303.
  EXPECT_EQ(total, 48 * 48 - 1); // the forest cell is no plain cell
}

TEST(RuleBagImages, WaterGetsTheWaterBagAndLandADrawnOne)
{
  std::unique_ptr<CKelmoraScenarioMap> map = zvtest::MakeRulesScenario();
  zvtest::SetCellWord(map.get(), {3, 3}, zvtest::CellWord(LTerrainCategory::L_NE, LGroundCategory::L_WATER));
  // The names outlive the map, so the test starts from an empty list of its own and empties it
  // again at the end.
  SetBagImageNames({});
  EXPECT_EQ(ChooseBagImage(map.get(), {4, 4}), "");
  EXPECT_EQ(ChooseBagImage(map.get(), {3, 3}), kWaterBagImage);
  // Too long a name is dropped, a repeated one kept once.
  SetBagImageNames({"GITN0031", "GITN0029", "GITN0031", "GITN00300"});
  // GITN00300 has nine characters, one more than the names that are kept. The two left are in
  // sorted order, so GITN0029 comes first although it was given second.
  ASSERT_EQ(GetBagImageCount(), 2);
  EXPECT_STREQ(GetBagImageName(0), "GITN0029");
  EXPECT_EQ(GetBagImageName(2), nullptr);
  std::set<std::string> drawn;
  // A fixed seed repeats the same 40 draws on every run, so the check that both names turn up does
  // not depend on luck.
  SeedRandom(11);
  for (int i = 0; i < 40; ++i)
  {
    drawn.insert(ChooseBagImage(map.get(), {4, 4}));
  }
  EXPECT_EQ(drawn, (std::set<std::string>{"GITN0029", "GITN0031"}));
  EXPECT_EQ(ChooseBagImage(map.get(), {3, 3}), kWaterBagImage);
  // Column 48 is one past the last, and a cell off the map gets no image.
  EXPECT_EQ(ChooseBagImage(map.get(), {48, 4}), "");
  SetBagImageNames({});
}

TEST(RuleObjectives, TheActWinsOnlyTheObjectiveItNames)
{
  std::unique_ptr<CKelmoraScenarioMap> map = zvtest::MakeRulesScenario();
  zvtest::CitySetup capitalSetup;
  capitalSetup.scenarioIndex = zvtest::kVisitorScenario;
  capitalSetup.number = 9;
  capitalSetup.capital = true;
  capitalSetup.owner = zvtest::IdText(VisitorPlayer(2));
  capitalSetup.x = 40;
  capitalSetup.y = 40;
  std::unique_ptr<CFortification> capital = zvtest::MakeCity(capitalSetup, map.get());
  // Copied before release() empties the pointer, because the loop still needs the identifier.
  const CKelmoraID capitalId = *capital->GetId();
  ASSERT_TRUE(map->InsertObject(capital.release()));
  const CKelmoraID ruinId = zvtest::ScenarioId(zvtest::kVisitorScenario, "RU", 1);
  const CKelmoraID player = VisitorPlayer(3);
  CKelMission* mission = GetMission(map.get());
  ASSERT_NE(mission, nullptr);
  const CKelmoraID stack = VisitorStack(2);
  const CKelmoraID village = VisitorVillage(2);
  // Taking the capital wins in every row, even with no objective set. The other three acts win
  // only if both the category and the identifier fit: destroying stack 2 does not help when the
  // mission names stack 1.
  const struct
  {
    const LObjectiveCategory* category;
    CKelmoraID objective;
    bool stackWins, villageWins, capitalWins, ruinWins;
  } cases[] = {
      {&LObjectiveCategory::L_NIL, stack, false, false, true, false},
      {&LObjectiveCategory::L_DESTROY_STACK, stack, true, false, true, false},
      {&LObjectiveCategory::L_DESTROY_STACK, VisitorStack(1), false, false, true, false},
      {&LObjectiveCategory::L_OCCUPY_CITY, village, false, true, true, false},
      {&LObjectiveCategory::L_OCCUPY_CITY, VisitorVillage(1), false, false, true, false},
      {&LObjectiveCategory::L_LOOT_RUIN, ruinId, false, false, true, true},
      // The right object under the wrong category wins nothing.
      {&LObjectiveCategory::L_LOOT_RUIN, village, false, false, true, false},
  };
  for (const auto& c : cases)
  {
    mission->Set(*c.category, &c.objective, 0);
    // Compares addresses, not values: a win has to return the very pointer that was passed in.
    const auto winner = [&](const CKelmoraID* found, bool wins)
    { return wins ? found == &player : found == nullptr; };
    EXPECT_TRUE(winner(FindDestroyStackWinner(map.get(), stack, &player), c.stackWins))
        << c.category->GetId();
    EXPECT_TRUE(winner(FindOccupyCityWinner(map.get(), village, &player), c.villageWins))
        << c.category->GetId();
    EXPECT_TRUE(winner(FindOccupyCityWinner(map.get(), capitalId, &player), c.capitalWins));
    EXPECT_TRUE(winner(FindLootRuinWinner(map.get(), ruinId, &player), c.ruinWins)) << c.category->GetId();
  }
}

TEST(RuleObjectives, TheFirstListedPlayerWithEnoughLandWins)
{
  std::unique_ptr<CKelmoraScenarioMap> map = zvtest::MakeRulesScenario();
  // 2304 plain cells: 1 percent is 23 cells, 2 percent 46.
  PaintRow(map.get(), 0, 23, LTerrainCategory::L_HU); // player 2
  PaintRow(map.get(), 1, 30, LTerrainCategory::L_DW); // player 3
  PaintRow(map.get(), 2, 22, LTerrainCategory::L_UN); // player 1
  CKelMission* mission = GetMission(map.get());
  // At 1 percent players 2 and 3 both have enough, and player 2 wins with 23 cells against 30
  // because it is listed earlier; player 1 is one cell short. At 2 percent nobody reaches 46. At 0
  // percent everybody has enough, so player 1, the first listed, wins.
  const struct
  {
    const LObjectiveCategory* category;
    int percent;
    int winner; // 0: none
  } cases[] = {
      {&LObjectiveCategory::L_TRANSFORM_TERRAIN, 1, 2},
      {&LObjectiveCategory::L_TRANSFORM_TERRAIN, 2, 0},
      {&LObjectiveCategory::L_TRANSFORM_TERRAIN, 0, 1},
      {&LObjectiveCategory::L_OCCUPY_CITY, 1, 0},
  };
  for (const auto& c : cases)
  {
    // No object is named, as this objective is measured by the percentage alone.
    mission->Set(*c.category, nullptr, c.percent);
    const CKelmoraID* winner = FindTransformTerrainWinner(map.get());
    if (c.winner == 0)
    {
      EXPECT_EQ(winner, nullptr) << c.percent;
    }
    else
    {
      ASSERT_NE(winner, nullptr) << c.percent;
      EXPECT_EQ(*winner, VisitorPlayer(c.winner)) << c.percent;
    }
  }
  // Takes player 1 from 22 cells to 30, past the 23 needed, so the win passes to it from player 2.
  PaintRow(map.get(), 2, 30, LTerrainCategory::L_UN);
  mission->Set(LObjectiveCategory::L_TRANSFORM_TERRAIN, nullptr, 1);
  ASSERT_NE(FindTransformTerrainWinner(map.get()), nullptr);
  EXPECT_EQ(*FindTransformTerrainWinner(map.get()), VisitorPlayer(1));
}
}
