/*
 * Changes a player's fields, spells, lord, capital buildings and spies, then reads the results
 * back from the player or from the records it refers to. Most tests share the fixture's scenario,
 * built anew for each of them, but the building test makes its own map for each category. Refused
 * calls matter as much as accepted ones here: a repeated spell or building must leave the turn
 * stored earlier untouched. Spies differ, since adding one twice succeeds and changes nothing.
 */
#include "../ScenarioFixture.h"
#include "../VisitorFixture.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TLordType.h"
#include "Data/World/TBuildingType.h"
#include "Scenario/Players/BuildingChoices.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CPlayerBuildings.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Scenario/Visitors/Players/CVisitorChangePlayerBank.h"
#include "Scenario/Visitors/Players/CVisitorPlayerAddCapitalBuilding.h"
#include "Scenario/Visitors/Players/CVisitorPlayerAddKnownSpell.h"
#include "Scenario/Visitors/Players/CVisitorPlayerAddSpy.h"
#include "Scenario/Visitors/Players/CVisitorPlayerBrAlliance.h"
#include "Scenario/Visitors/Players/CVisitorPlayerChangeBuildingConstruction.h"
#include "Scenario/Visitors/Players/CVisitorPlayerChangeDescription.h"
#include "Scenario/Visitors/Players/CVisitorPlayerChangeFace.h"
#include "Scenario/Visitors/Players/CVisitorPlayerChangeLord.h"
#include "Scenario/Visitors/Players/CVisitorPlayerChangeName.h"
#include "Scenario/Visitors/Players/CVisitorPlayerDelSpy.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using zvtest::kChange;
using zvtest::VisitorPlayer;

// Collects the identifiers in the order of the global table. Records that are not a TBuildingType
// fail the cast and are skipped, so the result may be empty, and callers must check its size
// before using the first entry.
std::vector<CKelmoraID> BuildingsOf(const LBuildingCategory& category)
{
  std::vector<CKelmoraID> ids;
  for (const auto& [id, record] : *CGlobalData::Get()->GetBuildings())
  {
    const auto* building = dynamic_cast<const TBuildingType*>(record);
    if (building != nullptr && building->GetCategory() == category)
    {
      ids.push_back(id);
    }
  }
  return ids;
}

class PlayerVisitors : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(zvtest::LoadProcessGlobalData());
    m_map = zvtest::MakeVisitorScenario();
  }

  // Looks the player up by identifier on each call and gives null if no such player is found.
  CKelPlayer* Player(int number) const
  {
    const CKelmoraID id = VisitorPlayer(number);
    return FindObjectAs<CKelPlayer>(m_map.get(), &id);
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
};

TEST_F(PlayerVisitors, PlainFieldsChange)
{
  const CKelmoraID p1 = VisitorPlayer(1);
  CCurrency bank;
  bank.Parse("G9999:R9999:Y9999:E9999:W9999");
  ASSERT_TRUE(ApplyChangePlayerBank(p1, bank, m_map.get(), kChange));
  // The name has 17 characters, so the last two are dropped, while the longer description below is
  // kept whole.
  ASSERT_TRUE(ApplyPlayerChangeName(p1, "Aldreth Vanmoorsk", m_map.get(), kChange));
  ASSERT_TRUE(
      ApplyPlayerChangeDescription(p1, "Warden of the grey marches and the fords", m_map.get(), kChange));
  // Face 0 is a valid choice and not a sign for a missing face.
  ASSERT_TRUE(ApplyPlayerChangeFace(p1, 0, m_map.get(), kChange));
  ASSERT_TRUE(ApplyPlayerBrAlliance(p1, 4, m_map.get(), kChange));
  ASSERT_TRUE(ApplyPlayerChangeBuildingConstruction(p1, CTurnNumber(12), m_map.get(), kChange));

  const CKelPlayer* player = Player(1);
  EXPECT_EQ(player->GetBank(), bank);
  EXPECT_STREQ(player->GetName(), "Aldreth Vanmoor"); // the first 15 characters
  EXPECT_STREQ(player->GetDescription(), "Warden of the grey marches and the fords");
  EXPECT_EQ(player->GetFace(), 0);
  EXPECT_EQ(player->GetQtyBreaks(), 4);
  EXPECT_EQ(*player->GetConstructionTurn(), CTurnNumber(12));
}

TEST_F(PlayerVisitors, AKnownSpellIsAddedOnceWithItsResearchTurn)
{
  const CKelmoraID spell("G000SS0001");
  ASSERT_TRUE(ApplyPlayerAddKnownSpell(VisitorPlayer(1), spell, CTurnNumber(4), m_map.get(), kChange));
  EXPECT_TRUE(GetPlayerKnownSpells(Player(1), m_map.get())->Contains(spell));
  EXPECT_EQ(*Player(1)->GetResearchTurn(), CTurnNumber(4));

  // The second attempt brings turn 9, but the refusal has to come before the turn is written, so 4
  // remains. The size of 1 also shows that the player knew no other spell at the start.
  EXPECT_FALSE(ApplyPlayerAddKnownSpell(VisitorPlayer(1), spell, CTurnNumber(9), m_map.get(), kChange));
  EXPECT_EQ(*Player(1)->GetResearchTurn(), CTurnNumber(4));
  EXPECT_EQ(GetPlayerKnownSpells(Player(1), m_map.get())->Size(), 1u);
}

// The caller names only the category; the race comes from the player, and together they select the
// lord type.
TEST_F(PlayerVisitors, TheLordIsTheOneOfThePlayersRaceAndTheCategory)
{
  ASSERT_TRUE(ApplyPlayerChangeLord(VisitorPlayer(2), LLordCategory::L_MAGE, m_map.get(), kChange));
  const TLordType* lord = GetPlayerLordType(Player(2));
  ASSERT_NE(lord, nullptr);
  EXPECT_EQ(*lord->GetCategory(), LLordCategory::L_MAGE);
  EXPECT_EQ(*lord->GetRace(), *Player(2)->GetRaceId());
}

// One building of each category, and of the unit category one per branch
// and level: the alternatives of a held building are refused, the others
// accepted, each with the construction turn.
TEST_F(PlayerVisitors, CapitalBuildingsExcludeTheirAlternatives)
{
  for (const LBuildingCategory* category : {&LBuildingCategory::L_GUILD, &LBuildingCategory::L_HEAL,
                                            &LBuildingCategory::L_MAGIC, &LBuildingCategory::L_UNIT})
  {
    const std::vector<CKelmoraID> ids = BuildingsOf(*category);
    // With fewer than two buildings the loop below would compare nothing and the test would pass
    // without proving anything.
    ASSERT_GE(ids.size(), 2u);
    // A new map for each category ensures that no building from an earlier round affects the
    // verdicts.
    auto map = zvtest::MakeVisitorScenario();
    ASSERT_TRUE(ApplyPlayerAddCapitalBuilding(VisitorPlayer(1), ids[0], CTurnNumber(2), map.get(), kChange));
    // A building already held is refused, and its turn 3 must not replace the stored 2.
    EXPECT_FALSE(ApplyPlayerAddCapitalBuilding(VisitorPlayer(1), ids[0], CTurnNumber(3), map.get(), kChange));
    for (std::size_t i = 1; i < ids.size(); ++i)
    {
      SCOPED_TRACE(std::to_string(category->GetId()) + " " + std::to_string(i));
      // The expected verdict is worked out from the loaded building data, so the test does not
      // depend on particular identifiers.
      const bool alternative = AreAlternativeBuildings(ids[0], ids[i]);
      // Mode 0 only checks, so ids[0] stays the one building added here and each candidate is
      // judged against it alone. With mode 1, an accepted candidate could cause a later one to be
      // refused.
      EXPECT_EQ(ApplyPlayerAddCapitalBuilding(VisitorPlayer(1), ids[i], CTurnNumber(3), map.get(), 0),
                !alternative);
    }
    const CKelmoraID id = VisitorPlayer(1);
    const CKelPlayer* player = FindObjectAs<CKelPlayer>(map.get(), &id);
    EXPECT_TRUE(FindObjectAs<CPlayerBuildings>(map.get(), player->GetBuildingsId())->Contains(ids[0]));
    // Still the turn of the one successful addition, after a refusal and several checks that all
    // carried turn 3.
    EXPECT_EQ(*player->GetConstructionTurn(), CTurnNumber(2));
  }
}

TEST_F(PlayerVisitors, SpiesAreASetOfListedPlayers)
{
  const CKelmoraID p1 = VisitorPlayer(1);
  ASSERT_TRUE(ApplyPlayerAddSpy(p1, VisitorPlayer(2), m_map.get(), kChange));
  ASSERT_TRUE(ApplyPlayerAddSpy(p1, VisitorPlayer(2), m_map.get(), kChange));
  ASSERT_TRUE(ApplyPlayerAddSpy(p1, VisitorPlayer(3), m_map.get(), kChange));
  // Three successful additions leave two spies, because player 2 was given twice.
  EXPECT_EQ(Player(1)->GetSpies().Size(), 2u);

  ASSERT_TRUE(ApplyPlayerDelSpy(p1, VisitorPlayer(2), m_map.get(), kChange));
  EXPECT_FALSE(Player(1)->HasSpy(VisitorPlayer(2)));
  // Unlike a repeated addition, removing a spy who is not in the set is refused, and player 3 is
  // unaffected by either removal.
  EXPECT_FALSE(ApplyPlayerDelSpy(p1, VisitorPlayer(2), m_map.get(), 0));
  EXPECT_TRUE(Player(1)->HasSpy(VisitorPlayer(3)));
}
}
