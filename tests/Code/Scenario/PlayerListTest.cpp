/*
 * Tests the list of player identifiers and the functions that find a player through it. The lists
 * are filled by reading stream fields, the same way in each test. The list holds identifiers only;
 * the player objects are put into the scenario map separately, and the look-ups need both.
 */
#include "ObjectFixtures.h"
#include "ScenarioFixture.h"

#include "Data/Races/TLordType.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using zvtest::Fields;
using zvtest::IdText;
using zvtest::PlayerId;
using zvtest::ScenarioId;

class PlayerList : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(zvtest::LoadProcessGlobalData()); }

  static Fields ListFields(const std::vector<int>& numbers)
  {
    // The first field carries the list's own identifier as its name and the number of entries as
    // its value.
    Fields fields = {{IdText(ScenarioId(1, "PT", 0)), std::to_string(numbers.size())}};
    for (int number : numbers)
    {
      fields.push_back({"PLAYER_ID", IdText(PlayerId(1, number))});
    }
    return fields;
  }

  static std::unique_ptr<CKelPlayerList> MakeList(const std::vector<int>& numbers)
  {
    const CKelmoraID id = ScenarioId(1, "PT", 0);
    auto list = std::make_unique<CKelPlayerList>(&id);
    // EXPECT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(zvtest::ReadFields(list.get(), ListFields(numbers)), "");
    return list;
  }
};

// Player 3 stands in the list twice and both entries survive writing, so nothing is sorted or
// merged. Player 1 is found at offset 1.
TEST_F(PlayerList, KeepsInsertionOrderAndDuplicates)
{
  auto list = MakeList({3, 1, 3});
  ASSERT_EQ(list->Size(), 3u);
  EXPECT_EQ(*list->Begin(), PlayerId(1, 3));
  EXPECT_EQ(list->Find(PlayerId(1, 1)) - list->Begin(), 1);
  EXPECT_EQ(list->Find(PlayerId(1, 2)), list->End());
  EXPECT_EQ(zvtest::WriteFields(list.get()), ListFields({3, 1, 3}));

  // Reading appends; a count of 0 reads nothing more.
  ASSERT_EQ(zvtest::ReadFields(list.get(), ListFields({2})), "");
  EXPECT_EQ(list->Size(), 4u);
  ASSERT_EQ(zvtest::ReadFields(list.get(), ListFields({})), "");
  EXPECT_EQ(list->Size(), 4u);
}

TEST_F(PlayerList, FindsPlayersByIdentifierRaceAndCategory)
{
  auto map = zvtest::MakeSavedScenario(1);
  // The map takes over the released list. It names players 1 and 2, which are inserted below.
  map->InsertObject(MakeList({1, 2}).release());
  zvtest::PlayerSetup undead;
  undead.lord = zvtest::SampleLord(LRaceCategory::L_UNDEAD, LLordCategory::L_MAGE);
  zvtest::PlayerSetup human;
  human.number = 2;
  human.lord = zvtest::SampleLord(LRaceCategory::L_HUMAN, LLordCategory::L_DIPLOMAT);
  map->InsertObject(zvtest::MakePlayer(undead).release());
  map->InsertObject(zvtest::MakePlayer(human).release());

  CKelPlayerList* list = GetPlayerList(map.get());
  ASSERT_NE(list, nullptr);
  CKelPlayer* second = FindPlayer(PlayerId(1, 2), list, map.get());
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(*second->GetId(), PlayerId(1, 2));
  EXPECT_EQ(FindPlayer(PlayerId(1, 3), list, map.get()), nullptr);
  // Without a list the player is not found, although the map holds it.
  EXPECT_EQ(FindPlayer(PlayerId(1, 2), nullptr, map.get()), nullptr);

  EXPECT_EQ(FindPlayerByRaceId(*human.lord->GetRace(), list, map.get()), second);
  EXPECT_EQ(FindPlayerByRaceId(CKelmoraID("G000RR0099"), list, map.get()), nullptr);
  EXPECT_EQ(FindPlayerByRace(LRaceCategory::L_HUMAN, map.get()), second);
  // The undead setup keeps its default number, which is 1.
  EXPECT_EQ(*FindPlayerByRace(LRaceCategory::L_UNDEAD, map.get())->GetId(), PlayerId(1, 1));
  EXPECT_EQ(FindPlayerByRace(LRaceCategory::L_DWARF, map.get()), nullptr);
}
}
