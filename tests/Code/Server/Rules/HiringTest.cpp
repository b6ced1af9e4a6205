#include "CheckFixture.h"
#include "ObjectFixtures.h"
#include "RulesFixture.h"
#include "VisitorFixture.h"

#include "Server/Rules/Hiring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using zvtest::VisitorPlayer;
using zvtest::VisitorStack;
using zvtest::VisitorVillage;

// Unit types and buildings of the sample game data. Player 1 of the
// fixture is undead, player 2 human.
const char* const kUndeadGuild = "G000BB0066";
const char* const kUndeadSideshowHall = "G000BB0064";
const char* const kHumanGuild = "G000BB0015";
const char* const kHumanSideshowHall = "G000BB0009";

std::vector<CKelmoraID> Ids(std::initializer_list<const char*> texts)
{
  std::vector<CKelmoraID> ids;
  for (const char* text : texts)
  {
    ids.emplace_back(text);
  }
  return ids;
}

std::string Texts(const std::vector<CKelmoraID>& ids)
{
  std::string text;
  for (const CKelmoraID& id : ids)
  {
    text += zvtest::IdText(id) + " ";
  }
  return text;
}

class RuleHiring : public ::testing::Test
{
protected:
  void SetUp() override { m_map = zvtest::MakeRulesScenario(); }

  void Build(int player, std::initializer_list<const char*> buildings)
  {
    for (const char* building : buildings)
    {
      zvtest::AddBuilding(*m_map, player, building);
    }
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
};

// Leaders of level 1 are always offered, the noble only with a guild; the
// sideshow soldier only with its enrolment building.
TEST_F(RuleHiring, HireableListsFollowTheRaceAndTheBuildingsHeld)
{
  const struct
  {
    const char* name;
    int player;
    std::initializer_list<const char*> buildings;
    std::vector<CKelmoraID> leaders, units;
  } cases[] = {
      {"undead without buildings",
       1,
       {},
       Ids({"G000UU4101", "G000UU4102", "G000UU4103", "G000UU4104"}),
       Ids({"G000UU4011", "G000UU4021", "G000UU4031", "G000UU4041"})},
      {"undead with a guild",
       1,
       {kUndeadGuild},
       Ids({"G000UU4101", "G000UU4102", "G000UU4103", "G000UU4104", "G000UU4201"}),
       Ids({"G000UU4011", "G000UU4021", "G000UU4031", "G000UU4041"})},
      {"undead with the sideshow's hall",
       1,
       {kUndeadSideshowHall},
       Ids({"G000UU4101", "G000UU4102", "G000UU4103", "G000UU4104"}),
       Ids({"G000UU4011", "G000UU4021", "G000UU4031", "G000UU4041", "G000UU4051"})},
      {"human with both",
       2,
       {kHumanGuild, kHumanSideshowHall},
       Ids({"G000UU1101", "G000UU1102", "G000UU1103", "G000UU1104", "G000UU1201"}),
       Ids({"G000UU1011", "G000UU1021", "G000UU1031", "G000UU1041", "G000UU1051"})},
      {"human with the undead's buildings",
       2,
       {kUndeadSideshowHall, "G000BB0001"},
       Ids({"G000UU1101", "G000UU1102", "G000UU1103", "G000UU1104"}),
       Ids({"G000UU1011", "G000UU1021", "G000UU1031", "G000UU1041"})},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    SetUp();
    Build(c.player, c.buildings);
    // Stale entries are cleared first.
    std::vector<CKelmoraID> list = {VisitorStack(1)};
    ASSERT_TRUE(GetHireableLeaders(m_map.get(), VisitorPlayer(c.player), &list));
    EXPECT_EQ(Texts(list), Texts(c.leaders));
    list = {VisitorStack(1)};
    ASSERT_TRUE(GetHireableUnits(m_map.get(), VisitorPlayer(c.player), VisitorVillage(1), &list));
    EXPECT_EQ(Texts(list), Texts(c.units));
  }
}

TEST_F(RuleHiring, NoListWithoutAPlayerOrACity)
{
  std::vector<CKelmoraID> list = {VisitorStack(1)};
  EXPECT_FALSE(GetHireableLeaders(m_map.get(), VisitorStack(1), &list));
  EXPECT_TRUE(list.empty());
  list = {VisitorStack(1)};
  EXPECT_FALSE(GetHireableUnits(m_map.get(), VisitorPlayer(1), VisitorStack(1), &list));
  EXPECT_EQ(list.size(), 1u) << "a refused group leaves the list alone";
  EXPECT_FALSE(GetHireableUnits(m_map.get(), VisitorStack(1), VisitorVillage(1), &list));
  EXPECT_TRUE(list.empty());
}

// Each single test on types the race lists would never offer it.
TEST_F(RuleHiring, SingleOffersRefuseTheWrongLevelsAndKinds)
{
  Build(1, {kUndeadGuild, kUndeadSideshowHall});
  using Offer =
      bool (*)(const IKelmoraObjectMap*, const CKelmoraID&, const CKelmoraID&, std::vector<CKelmoraID>*);
  const struct
  {
    const char* name;
    Offer offer;
    const char* type;
    bool added;
  } cases[] = {
      {"leader of level 2", AddIfHireableLeader, "G000UU4111", false},
      {"a soldier of level 1, which no race lists as leader", AddIfHireableLeader, "G000UU4011", true},
      {"noble with a guild", AddIfHireableLeader, "G000UU4201", true},
      {"soldier of level 2", AddIfHireableSoldier, "G000UU4012", false},
      {"a leader as soldier", AddIfHireableSoldier, "G000UU4101", false},
      {"the noble as soldier", AddIfHireableSoldier, "G000UU4201", false},
      {"a neutral soldier", AddIfHireableSoldier, "G000UU5001", false},
      {"sideshow with its hall", AddIfHireableSideshow, "G000UU4051", true},
      {"another race's sideshow without its hall", AddIfHireableSideshow, "G000UU1051", false},
      {"no unit type", AddIfHireableSideshow, "G000BB0064", false},
  };
  for (const auto& c : cases)
  {
    std::vector<CKelmoraID> list;
    EXPECT_EQ(c.offer(m_map.get(), VisitorPlayer(1), CKelmoraID(c.type), &list), c.added) << c.name;
    EXPECT_EQ(list.size(), c.added ? 1u : 0u) << c.name;
  }
}
}
