#include "CityFixtures.h"
#include "MapObjectsFixture.h"
#include "ObjectFixtures.h"
#include "RulesFixture.h"
#include "VisitorFixture.h"

#include "Base/CCurrency.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Server/Rules/Income.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using zvtest::SetCell;
using zvtest::VisitorPlayer;

std::string Text(const CCurrency& bank)
{
  char text[CCurrency::kTextSize];
  return bank.ToString(text);
}

// Player 1 is undead; in the sample data a crystal pays 50 of its
// resource and the undead capital G0090 and E0010.
class PlayerIncome : public ::testing::Test
{
protected:
  void SetUp() override { m_map = zvtest::MakeRulesScenario(); }

  void AddCrystal(int number, const LResourceType& resource, const LTerrainCategory& terrain,
                  const LGroundCategory& ground)
  {
    const MapPosition cell{2 * number, 40};
    SetCell(*m_map, cell, terrain, ground);
    zvtest::AddCrystalAt(*m_map, number, resource, cell);
  }

  std::string Income(int player) const
  {
    return Text(ComputePlayerIncome(m_map.get(), VisitorPlayer(player)));
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
};

TEST_F(PlayerIncome, OnlyCrystalsOnThePlayersPlainOrForestPay)
{
  AddCrystal(1, LResourceType::L_GOLD, LTerrainCategory::L_UN, LGroundCategory::L_PLAIN);
  AddCrystal(2, LResourceType::L_GOLD, LTerrainCategory::L_UN, LGroundCategory::L_FOREST);
  AddCrystal(3, LResourceType::L_ORANGE, LTerrainCategory::L_UN, LGroundCategory::L_PLAIN);
  AddCrystal(4, LResourceType::L_GOLD, LTerrainCategory::L_UN, LGroundCategory::L_WATER);
  AddCrystal(5, LResourceType::L_GOLD, LTerrainCategory::L_UN, LGroundCategory::L_MOUNTAIN);
  AddCrystal(6, LResourceType::L_GOLD, LTerrainCategory::L_HU, LGroundCategory::L_PLAIN);
  AddCrystal(7, LResourceType::L_WHITE, LTerrainCategory::L_NE, LGroundCategory::L_PLAIN);
  const struct
  {
    int player;
    const char* income;
  } cases[] = {
      // No capital: the crystals alone, whatever the difficulty.
      {1, "G0100:R0000:Y0000:E0050:W0000"},
      {2, "G0050:R0000:Y0000:E0000:W0000"},
      {3, "G0000:R0000:Y0000:E0000:W0000"},
      // Not listed, yet a player of the map with a race.
      {4, "G0000:R0000:Y0000:E0000:W0000"},
  };
  ASSERT_TRUE(GetScenarioInfo(m_map.get())->SetGameDifficulty(LDifficultyLevel::L_EASY));
  for (const auto& c : cases)
  {
    EXPECT_EQ(Income(c.player), c.income) << c.player;
  }
  EXPECT_EQ(Text(ComputePlayerIncome(m_map.get(), zvtest::VisitorVillage(1))),
            "G0000:R0000:Y0000:E0000:W0000");
}

TEST_F(PlayerIncome, ACapitalAddsItsIncomeAndTheDifficultyPercentage)
{
  AddCrystal(1, LResourceType::L_GOLD, LTerrainCategory::L_UN, LGroundCategory::L_PLAIN);
  AddCrystal(2, LResourceType::L_GOLD, LTerrainCategory::L_UN, LGroundCategory::L_FOREST);
  AddCrystal(3, LResourceType::L_ORANGE, LTerrainCategory::L_UN, LGroundCategory::L_PLAIN);
  zvtest::AddCapital(*m_map, 1);
  // Before the percentage: G0230 (the Court earns 130 gold a turn, the
  // others 100) and E0060.
  const struct
  {
    const LDifficultyLevel* difficulty;
    const char* income;
  } cases[] = {
      {&LDifficultyLevel::L_EASY, "G0322:R0000:Y0000:E0084:W0000"},
      {&LDifficultyLevel::L_AVERAGE, "G0276:R0000:Y0000:E0072:W0000"},
      {&LDifficultyLevel::L_HARD, "G0230:R0000:Y0000:E0060:W0000"},
      // -15 %: each amount loses its share truncated toward zero.
      {&LDifficultyLevel::L_VERY_HARD, "G0196:R0000:Y0000:E0051:W0000"},
  };
  for (const auto& c : cases)
  {
    ASSERT_TRUE(GetScenarioInfo(m_map.get())->SetGameDifficulty(*c.difficulty));
    EXPECT_EQ(Income(1), c.income) << c.difficulty->GetId();
  }
  // The capital is the undead one: the human player still has no capital.
  EXPECT_EQ(Income(2), "G0000:R0000:Y0000:E0000:W0000");
}

TEST(CityGrowthCost, TheRacesCostOfTheSizeHalvedForADiplomat)
{
  std::unique_ptr<CKelmoraScenarioMap> map = zvtest::MakeRulesScenario();
  // Village 1 (size 2) is undead, village 2 (size 1) neutral; player 3 is a
  // dwarf diplomat.
  const struct
  {
    int player;
    CKelmoraID village;
    const char* cost;
  } cases[] = {
      {1, zvtest::VisitorVillage(1), "G0660:R0000:Y0000:E0000:W0000"},
      {1, zvtest::VisitorVillage(2), "G0330:R0000:Y0000:E0000:W0000"},
      {2, zvtest::VisitorVillage(2), "G0300:R0000:Y0000:E0000:W0000"},
      {3, zvtest::VisitorVillage(1), "G0270:R0000:Y0000:E0000:W0000"},
      {3, zvtest::VisitorVillage(2), "G0135:R0000:Y0000:E0000:W0000"},
      {1, zvtest::VisitorStack(1), "G0000:R0000:Y0000:E0000:W0000"},
      {9, zvtest::VisitorVillage(1), "G0000:R0000:Y0000:E0000:W0000"},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(Text(GetCityGrowthCost(map.get(), VisitorPlayer(c.player), c.village)), c.cost)
        << c.player << " " << zvtest::IdText(c.village);
  }
}
}
