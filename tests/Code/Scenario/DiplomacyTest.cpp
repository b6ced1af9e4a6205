/*
 * Checks that relations between two races survive storage, lookup and change. The fixture feeds
 * two packed records through the field reader, and the tests query and alter the resulting
 * CKelDiplomacy, write it back and reach it through a scenario map. The relation integer keeps the
 * alliance in bit 0, the current value from bit 1 and the previous value from bit 8, so expected
 * numbers are built with the same shifts.
 */
#include "ObjectFixtures.h"
#include "ScenarioFixture.h"

#include "Data/Loading/LoadedTables.h"
#include "Data/World/CGlobalVariables.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Players/CKelDiplomacy.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using zvtest::Fields;
using zvtest::IdText;
using zvtest::ScenarioId;

const LRaceCategory& Human = LRaceCategory::L_HUMAN;
const LRaceCategory& Dwarf = LRaceCategory::L_DWARF;
const LRaceCategory& Heretic = LRaceCategory::L_HERETIC;
const LRaceCategory& Undead = LRaceCategory::L_UNDEAD;

std::string Race(const LRaceCategory& race)
{
  return std::to_string(race.GetId());
}

class Diplomacy : public ::testing::Test
{
protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on without the
  // global data.
  void SetUp() override { ASSERT_TRUE(zvtest::LoadProcessGlobalData()); }

  static CKelmoraID Id() { return ScenarioId(1, "DP", 0); }

  // Human-dwarf allied at 90 (previously 40); undead-human at 10 (previously 30).
  static Fields StoredFields()
  {
    // Order matters: the count comes first, then RACE_1, RACE_2 and RELATION for one pair after
    // the other. The first relation packs to 1 + 180 + 10240 = 10421, the second to 20 + 7680 =
    // 7700 with the alliance bit clear.
    return {
        {IdText(Id()), "2"},
        {"RACE_1", Race(Human)},
        {"RACE_2", Race(Dwarf)},
        {"RELATION", std::to_string(1 | 90 << 1 | 40 << 8)},
        {"RACE_1", Race(Undead)},
        {"RACE_2", Race(Human)},
        {"RELATION", std::to_string(10 << 1 | 30 << 8)},
    };
  }

  static std::unique_ptr<CKelDiplomacy> Make()
  {
    const CKelmoraID id = Id();
    auto diplomacy = std::make_unique<CKelDiplomacy>(&id);
    // EXPECT rather than ASSERT, because ASSERT macros need a function that returns void.
    EXPECT_EQ(zvtest::ReadFields(diplomacy.get(), StoredFields()), "");
    return diplomacy;
  }
};

TEST_F(Diplomacy, PairsAreUnordered)
{
  auto diplomacy = Make();
  struct Case
  {
    LRaceCategory a, b;
    int current, previous;
    bool alliance;
  };
  // Dwarf and heretic have no stored record; such a pair answers 0, 0 and no alliance.
  const Case cases[] = {
      {Human, Dwarf, 90, 40, true},   {Dwarf, Human, 90, 40, true},  {Human, Undead, 10, 30, false},
      {Undead, Human, 10, 30, false}, {Dwarf, Heretic, 0, 0, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.a.GetId()) + "/" + std::to_string(c.b.GetId()));
    EXPECT_EQ(diplomacy->GetCurrentRelation(c.a, c.b), c.current);
    EXPECT_EQ(diplomacy->GetPreviousRelation(c.a, c.b), c.previous);
    EXPECT_EQ(diplomacy->IsAlliance(c.a, c.b), c.alliance);
  }
}

TEST_F(Diplomacy, SettingARelationKeepsTheOtherBits)
{
  auto diplomacy = Make();
  // 101 and -1 are out of range, and the refusal leaves 90 in place. The setters also find the
  // pair when its races are given in the opposite order to the record.
  EXPECT_FALSE(diplomacy->SetCurrentRelation(nullptr, Dwarf, Human, 101));
  EXPECT_FALSE(diplomacy->SetPreviousRelation(nullptr, Dwarf, Human, -1));
  EXPECT_EQ(diplomacy->GetCurrentRelation(Human, Dwarf), 90);
  EXPECT_TRUE(diplomacy->SetCurrentRelation(nullptr, Dwarf, Human, 100));
  EXPECT_EQ(diplomacy->GetCurrentRelation(Human, Dwarf), 100);
  EXPECT_EQ(diplomacy->GetPreviousRelation(Human, Dwarf), 40);
  EXPECT_TRUE(diplomacy->IsAlliance(Human, Dwarf));

  EXPECT_TRUE(diplomacy->SetPreviousRelation(nullptr, Human, Undead, 0));
  EXPECT_TRUE(diplomacy->SetAlliance(nullptr, Human, Undead, true));
  EXPECT_EQ(diplomacy->GetCurrentRelation(Undead, Human), 10);
  EXPECT_TRUE(diplomacy->IsAlliance(Undead, Human));
  EXPECT_TRUE(diplomacy->SetAlliance(nullptr, Dwarf, Human, false));
  // Clearing the alliance drops bit 0 and leaves both values: 200 + 10240 = 10440.
  EXPECT_EQ(diplomacy->GetEntries()[0].relation, 100 << 1 | 40 << 8);

  // No operation makes an entry.
  EXPECT_FALSE(diplomacy->SetCurrentRelation(nullptr, Dwarf, Heretic, 50));
  EXPECT_FALSE(diplomacy->SetAlliance(nullptr, Dwarf, Heretic, true));
  EXPECT_EQ(diplomacy->GetEntries().size(), 2u);
}

TEST_F(Diplomacy, StreamsEntriesInOrderAndReadingReplacesThem)
{
  auto diplomacy = Make();
  EXPECT_EQ(zvtest::WriteFields(diplomacy.get()), StoredFields());

  // Race 9 and relation -1 are read without an error, and the integer is kept as it came. The new
  // entry replaces both old ones, so human-dwarf falls back to 0.
  Fields one = {{IdText(Id()), "1"}, {"RACE_1", "9"}, {"RACE_2", "9"}, {"RELATION", "-1"}};
  ASSERT_EQ(zvtest::ReadFields(diplomacy.get(), one), "");
  ASSERT_EQ(diplomacy->GetEntries().size(), 1u);
  EXPECT_EQ(diplomacy->GetEntries()[0].relation, -1);
  EXPECT_EQ(diplomacy->GetCurrentRelation(Human, Dwarf), 0);

  const std::string error = zvtest::ReadFields(diplomacy.get(), {{IdText(Id()), "-2"}});
  EXPECT_NE(error.find("Invalid count '-2'"), std::string::npos) << error;
}

TEST_F(Diplomacy, RelationsFallIntoThreeClasses)
{
  const CGlobalVariables* variables = LoadedTable(&CGlobalData::GetGlobalVariables);
  ASSERT_NE(variables, nullptr);
  const int war = variables->GetDiplomacyWar();
  const int neutral = variables->GetDiplomacyNeutral();
  ASSERT_LT(war, neutral);
  struct Case
  {
    int value;
    bool war, neutral, peace;
  };
  // Both limits are inclusive: war + 1 is the first neutral value and neutral + 1 the first
  // peaceful one. The ASSERT_LT above guarantees that war + 1 still lies in the neutral range.
  const Case cases[] = {
      {0, true, false, false},       {war, true, false, false},         {war + 1, false, true, false},
      {neutral, false, true, false}, {neutral + 1, false, false, true}, {100, false, false, true},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(IsRelationWar(c.value), c.war) << c.value;
    EXPECT_EQ(IsRelationNeutral(c.value), c.neutral) << c.value;
    EXPECT_EQ(IsRelationPeace(c.value), c.peace) << c.value;
  }
}

TEST_F(Diplomacy, RelationChangeIsReadThroughTheScenario)
{
  auto map = zvtest::MakeSavedScenario(1);
  const CKelmoraID* id = zvtest::RootOf(*map)->GetDiplomacyId();
  ASSERT_EQ(*id, Id());
  // The root already names the diplomacy id, but until an object with that id is in the map the
  // lookup gives null and the change reads 0.
  EXPECT_EQ(GetDiplomacy(map.get()), nullptr);
  EXPECT_EQ(GetRelationChange(map.get(), Human, Dwarf), 0);
  map->InsertObject(Make().release());
  ASSERT_NE(GetDiplomacy(map.get()), nullptr);
  // The change is current minus previous: 90 - 40 = 50, and 10 - 30 = -20 below.
  EXPECT_EQ(GetRelationChange(map.get(), Human, Dwarf), 50);
  EXPECT_EQ(GetRelationChange(map.get(), Human, Undead), -20);
}
}
