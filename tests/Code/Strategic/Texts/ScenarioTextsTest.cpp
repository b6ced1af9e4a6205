// The words for units, leadership, objectives, spells and upgrade
// buildings, over the sample scenario and a text table whose texts name
// themselves and their placeholders.
#include "IdTextTable.h"
#include "SampleScene.h"

#include "Base/Strings/TextHelpers.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/IUsSummon.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/TBuildingType.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Features/CKelMission.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitUpgrades.h"
#include "Strategic/Texts/ObjectiveTexts.h"
#include "Strategic/Texts/SpellTexts.h"
#include "Strategic/Texts/UnitTexts.h"
#include "Strategic/Texts/UpgradeBuildings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A loaded text starts with its identifier, followed by a blank and the placeholders given here:
// X005TA0438 filled with level 2 reads "X005TA0438 2". An entry with an empty second part reads as
// the identifier alone. A text that a helper newly uses needs an entry here.
const std::vector<zvtest::IdTextTable::Entry> kTexts = {
    {"X005TA0435", "%NAME%"},
    {"X005TA0438", "%LEVEL%"},
    {"X005TA0437", "%XP% %XPVALUE1% %XPVALUE2%"},
    {"X005TA0436", "%HPVALUE1% %HPVALUE2%"},
    {"X005TA0648", ""},
    {"X005TA0649", "%XP1% %XP2%"},
    {"X005TA0668", "%LEVEL%"},
    {"X005TA0669", "%XP%"},
    {"X005TA0613", "%COST_HIRING%"},
    {"X005TA0575", "%USED% %AVAIL%"},
    {"X005TA0459", ""},
    {"X005TA0517", "%DESC%"},
    {"X005TA0518", "%NAME%"},
    {"X005TA0519", "%NAME%"},
    {"X005TA0520", "%NAME%"},
    {"X005TA0521", "%PERCENT%"},
    {"X005TA0522", "%NOW% %TOTAL% %PERCENT%"},
    {"X005TA0523", ""},
    {"X005TA0508", "%QTY% %REQUIRED% %PERCENT%"},
    {"X005TA0473", ""},
    {"X005TA0145", ""},
    {"X005TA0146", ""},
    {"X005TA0147", ""},
    {"X005TA0148", ""},
    {"X005TA0149", ""},
    {"X005TA0150", ""},
    {"X005TA0151", ""},
    {"X005TA0152", ""},
};

// Gives the comparisons a std::string, so that they compare characters and not pointers, and a
// failure prints the text.
std::string Str(const ky_string& text)
{
  return text.c_str();
}

// The text table is a member and so is built before SetUp runs, which then only checks that it
// loaded. The map is a plain pointer that the fixture does not delete. Tests that change the
// mission or a unit's experience put the old values back at their end.
class ScenarioTextsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_map = imglibtest::SampleScenario();
    ASSERT_NE(m_map, nullptr);
    ASSERT_TRUE(m_texts.IsLoaded()) << m_texts.Error();
    m_human = imglibtest::HumanPlayer(*m_map);
    m_mission = GetMission(m_map);
    ASSERT_NE(m_mission, nullptr);
  }

  // The first stack of the player, and its leader and first other unit.
  const CKelStack* StackOf(const CKelmoraID& player) const
  {
    // Owners are compared by value through Equal, since each stack hands out a pointer to its own
    // identifier. A player without a stack gives null, which callers check before they use the
    // result.
    for (const CKelmoraID& id : *GetStackList(m_map))
    {
      const CKelStack* stack = FindObjectAs<CKelStack>(m_map, &id);
      if (stack != nullptr && CKelmoraID::Equal(stack->GetOwnerId(), &player))
        return stack;
    }
    return nullptr;
  }

  // Walks the positions from 0 upwards and takes the first unit whose kind matches the flag. A
  // unit counts as a leader when its type casts to a leader type. Positions where no unit is found
  // are passed over, and null comes back if none matches.
  CKelUnit* UnitAt(const CKelStack& stack, bool leader) const
  {
    for (int position = 0; position < CKelUnitGroup::kPositionCount; ++position)
    {
      CKelUnit* unit = FindObjectAs<CKelUnit>(m_map, stack.GetGroup()->GetUnitIdAt(position));
      if (unit != nullptr && (CastToStackLeader(unit->GetUnitType()) != nullptr) == leader)
        return unit;
    }
    return nullptr;
  }

  zvtest::IdTextTable m_texts{kTexts};
  CKelmoraScenarioMap* m_map = nullptr;
  CKelmoraID m_human;
  CKelMission* m_mission = nullptr;
};

// The expected text is put together from the same unit and type values the helper reads, so the
// test does not depend on particular numbers in the sample.
TEST_F(ScenarioTextsTest, UnitDescriptionJoinsNameLevelExperienceAndHitPointsByTheFlags)
{
  const CKelStack* stack = StackOf(m_human);
  ASSERT_NE(stack, nullptr);
  const CKelUnit* leader = UnitAt(*stack, true);
  ASSERT_NE(leader, nullptr);
  const IUsSoldier* type = CastToSoldier(leader->GetUnitType());
  const std::string level = "X005TA0438 " + std::to_string(type->GetLevel());
  // A unit whose upgrade is blocked shows X005TA0648 without numbers; otherwise the text holds its
  // experience and the amount its type needs for the next level.
  const std::string experience =
      IsUnitUpgradeBlocked(m_map, &m_human, *leader->GetId())
          ? "X005TA0648"
          : "X005TA0649 " + std::to_string(leader->GetXp()) + " " + std::to_string(type->GetXpNext());
  // The whole experience text replaces %XP%. The other two placeholders of X005TA0437 stay as they
  // are, which is why they appear in the expected result.
  const std::string xp = "X005TA0437 " + experience + " %XPVALUE1% %XPVALUE2%";
  // The current hit points come from the unit, the full ones from its type.
  const std::string hp =
      "X005TA0436 " + std::to_string(leader->GetHp()) + " " + std::to_string(type->GetHitPoints());
  // The first flag chooses between the unit's name and its type's name, the second adds or drops
  // the hit points at the end. The parts follow each other without a separator.
  const struct
  {
    bool ownName;
    bool hitPoints;
    std::string text;
  } cases[] = {
      {true, true, "\\vC;X005TA0435 " + std::string(leader->GetName()) + level + xp + hp},
      {false, true, "\\vC;X005TA0435 " + std::string(type->GetName()) + level + xp + hp},
      {true, false, "\\vC;X005TA0435 " + std::string(leader->GetName()) + level + xp},
  };
  for (const auto& c : cases)
  {
    ky_string out("left over");
    EXPECT_EQ(Str(UnitDescriptionText(*leader->GetId(), m_map, c.ownName, c.hitPoints, out)), c.text)
        << c.ownName << c.hitPoints;
  }
  // An identifier that names no unit must empty the text, not leave the old content in place.
  ky_string out("left over");
  EXPECT_EQ(Str(UnitDescriptionText(CKelmoraID("S203KC0fff"), m_map, true, true, out)), "");
  EXPECT_EQ(Str(UnitLevelText(*leader->GetId(), m_map, out)),
            "\\vC;X005TA0668 " + std::to_string(type->GetLevel()) + "X005TA0669 " + experience);
}

// A leader the scenario gave no name (as a neutral stack's) shows its
// type's name under its face and in its description; a named leader its
// own name; a soldier its type's.
TEST_F(ScenarioTextsTest, AUnitShowsItsOwnNameOrElseItsTypesName)
{
  // The loop does not stop at a match, so the last nameless leader is the one used; any of them
  // would serve.
  const CKelUnit* nameless = nullptr;
  for (const CKelmoraID& id : *GetStackList(m_map))
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(m_map, &id);
    const CKelUnit* leader = stack != nullptr ? UnitAt(*stack, true) : nullptr;
    if (leader != nullptr && std::string(leader->GetName()).empty())
      nameless = leader;
  }
  ASSERT_NE(nameless, nullptr) << "the sample scenario has a stack whose leader has no name";
  const CKelStack* own = StackOf(m_human);
  ASSERT_NE(own, nullptr);
  const CKelUnit* named = UnitAt(*own, true);
  const CKelUnit* soldier = UnitAt(*own, false);
  ASSERT_NE(named, nullptr);
  ASSERT_NE(soldier, nullptr);
  const auto typeName = [](const CKelUnit& unit)
  { return std::string(CastToSoldier(unit.GetUnitType())->GetName()); };
  // Were the type's name empty too, the checks below would pass without showing that the helper
  // falls back to it.
  ASSERT_FALSE(typeName(*nameless).empty());
  EXPECT_EQ(UnitShownName(*nameless), typeName(*nameless));
  EXPECT_EQ(UnitShownName(*named), std::string(named->GetName()));
  EXPECT_EQ(UnitShownName(*soldier), typeName(*soldier));
  ky_string out;
  // Level and experience follow the name, so only the start is compared, cut to the length of the
  // prefix plus the type's name.
  EXPECT_EQ(Str(UnitDescriptionText(*nameless->GetId(), m_map, true, false, out))
                .substr(0, std::string("\\vC;X005TA0435 ").size() + typeName(*nameless).size()),
            "\\vC;X005TA0435 " + typeName(*nameless));
}

// The leader takes up a position and is part of the leadership value, so one is taken off both
// numbers: three filled positions under a leadership of 4 read "2 3". For an empty group the same
// subtraction would give -1, and the text must say "0 0" instead.
TEST_F(ScenarioTextsTest, LeadershipCountsThePlacesBesideTheLeaderAndNeverSaysMinusOne)
{
  const CKelStack* stack = StackOf(m_human);
  ASSERT_NE(stack, nullptr);
  const CKelUnit* leader = UnitAt(*stack, true);
  ASSERT_NE(leader, nullptr);
  int used = 0;
  // A null identifier marks an empty position.
  for (int position = 0; position < CKelUnitGroup::kPositionCount; ++position)
    used += stack->GetGroup()->GetUnitIdAt(position) != nullptr ? 1 : 0;
  const int leadership = CastToStackLeader(leader->GetUnitType())->GetLeadership();
  ky_string out;
  EXPECT_EQ(Str(LeadershipText(m_map, *stack->GetGroup(), out)),
            "X005TA0575 " + std::to_string(used - 1) + " " + std::to_string(leadership - 1));

  CKelUnitGroup empty;
  EXPECT_EQ(Str(LeadershipText(m_map, empty, out)), "X005TA0575 0 0");
}

TEST_F(ScenarioTextsTest, ObjectiveTextByTheMissionsCategory)
{
  const CFortificationList* cities = GetFortificationList(m_map);
  ASSERT_NE(cities, nullptr);
  // Begin is dereferenced without a check, so the sample must hold at least one city.
  const CKelmoraID cityId = *cities->Begin();
  const CFortification* city = FindObjectAs<CFortification>(m_map, &cityId);
  const CKelStack* stack = StackOf(m_human);
  const CKelUnit* leader = UnitAt(*stack, true);
  const LObjectiveCategory category = m_mission->GetCategory();
  const CKelmoraID* target = m_mission->GetObjectiveId();
  // The identifier is copied because GetObjectiveId returns a pointer, and the mission may change
  // what it points to once Set is called in the loop. The old pointer is later tested for null but
  // no longer read.
  const CKelmoraID savedTarget = target != nullptr ? *target : CKelmoraID();
  const int quantity = m_mission->GetQuantity();
  TerrainProgress progress;
  // The share of 40 matches the quantity of the terrain case below, so both work out the same
  // percent. The two checks after it make sure that case is not a row of zeros.
  ASSERT_TRUE(GetTerrainProgress(m_map, &m_human, 40, progress));
  EXPECT_GT(progress.total, 0);
  EXPECT_GT(progress.own, 0);
  // A stack is named by its leader. The ruin case is given a city's identifier on purpose: no ruin
  // is found, and the name stays empty after X005TA0519. The terrain case joins two texts
  // directly, the share asked for and then the progress.
  const struct
  {
    const LObjectiveCategory* category;
    const CKelmoraID* target;
    int quantity;
    std::string text;
  } cases[] = {
      {&LObjectiveCategory::L_OCCUPY_CITY, &cityId, 0, "X005TA0518 " + std::string(city->GetName())},
      {&LObjectiveCategory::L_DESTROY_STACK, stack->GetId(), 0,
       "X005TA0520 " + std::string(leader->GetName())},
      {&LObjectiveCategory::L_LOOT_RUIN, &cityId, 0, "X005TA0519 "},
      {&LObjectiveCategory::L_NIL, nullptr, 0, "X005TA0523"},
      {&LObjectiveCategory::L_TRANSFORM_TERRAIN, nullptr, 40,
       "X005TA0521 40X005TA0522 " + std::to_string(progress.own) + " " + std::to_string(progress.total) +
           " " + std::to_string(progress.percent)},
  };
  for (const auto& c : cases)
  {
    // Each case overwrites the mission of the sample map itself, since ObjectiveText reads it from
    // there.
    m_mission->Set(*c.category, c.target, c.quantity);
    ky_string out("left over");
    EXPECT_EQ(Str(ObjectiveText(m_map, &m_human, out)), c.text);
    ky_string share("scripted");
    // The terrain text reports whether it applies. For the other categories it returns false and
    // must leave the caller's text alone, unlike the helpers that empty it.
    EXPECT_EQ(TerrainProgressText(m_map, &m_human, share),
              c.category == &LObjectiveCategory::L_TRANSFORM_TERRAIN);
    if (c.category != &LObjectiveCategory::L_TRANSFORM_TERRAIN)
    {
      EXPECT_EQ(Str(share), "scripted");
    }
  }
  // Puts the mission back as it was, with null again if it had no target.
  m_mission->Set(category, target != nullptr ? &savedTarget : nullptr, quantity);
}

// The percent is rounded down, so a player who holds the share could see a figure below it; in
// that case the required figure is shown. Half of 301 is 150.5: 150 already counts as holding it
// and shows 50, while 149 shows its plain 49. A total of zero gives 0 and must not be divided by.
TEST(TerrainShare, TheShownPercentNeverFallsBelowTheShareHeld)
{
  const struct
  {
    int own, total, required, shown;
  } cases[] = {
      {0, 0, 50, 0},      // nothing counted
      {50, 100, 50, 50},  // exactly the share
      {49, 100, 50, 49},  // one short
      {150, 301, 50, 50}, // holds half (150 of 301 rounds to 49)
      {149, 301, 50, 49}, // short of the share: the plain figure
      {300, 301, 50, 99}, // far beyond
      {0, 100, 0, 0},     // no share asked
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShownTerrainPercent(c.own, c.total, c.required), c.shown) << c.own << "/" << c.total;
}

// Null and an unknown identifier are both valid input for the spell texts and give an empty text.
TEST_F(ScenarioTextsTest, SpellAndSummonTextsAreEmptyForUnknownIdentifiers)
{
  const CKelmoraID unknown("G000SS9999");
  ky_string out("left over");
  EXPECT_EQ(Str(SpellSourceText(nullptr, out)), "");
  EXPECT_EQ(Str(SpellSourceText(&unknown, out)), "");
  EXPECT_EQ(Str(SpellModifierText(nullptr, out)), "");
  EXPECT_EQ(Str(SpellModifierText(&unknown, out)), "");
  EXPECT_EQ(Str(SummonDurationText(nullptr, out)), "");
  EXPECT_EQ(Str(AttackSourceOfAttackText(&unknown, out)), "");

  const TGlobalTable* types = LoadedTable(&CGlobalData::GetUnitTypes);
  ASSERT_NE(types, nullptr);
  int summons = 0;
  for (const auto& entry : *types)
  {
    // The table stores its entries under a more general type, so each one is cast to a unit before
    // it is tested for being a summon.
    IUsUnit* type = dynamic_cast<IUsUnit*>(entry.second);
    const IUsSummon* summon = CastToSummon(type);
    // The same text object serves the whole loop, so a unit that is no summon must clear the
    // lifetime left by a summon before it.
    SummonDurationText(&entry.first, out);
    if (summon == nullptr)
    {
      char name[16];
      EXPECT_EQ(Str(out), "") << entry.first.ToString(name);
      continue;
    }
    ++summons;
    EXPECT_EQ(Str(out), std::to_string(summon->GetLifeTime()));
  }
  // Without a single summon in the table the loop would have checked nothing but empty texts.
  EXPECT_GT(summons, 0);
}

// A soldier waits for a building when one more point would let it rise, the
// scenario allows the next level and its owner has none of the buildings.
TEST_F(ScenarioTextsTest, ASoldierWaitsForABuildingOnlyWhenItCouldRiseWithoutIt)
{
  const CKelStack* stack = StackOf(m_human);
  ASSERT_NE(stack, nullptr);
  CKelUnit* leader = UnitAt(*stack, true);
  CKelUnit* soldier = UnitAt(*stack, false);
  ASSERT_NE(soldier, nullptr);
  const IUsSoldier* type = CastToSoldier(soldier->GetUnitType());
  std::vector<const TBuildingType*> buildings;
  // Collects the buildings that the soldier's type needs for its upgrade. The three assertions
  // further down state what the cases rely on: with no target, no building, or a building already
  // owned, the soldier would not be waiting.
  CollectUpgradeBuildings(m_map, m_human, *soldier->GetUnitType()->GetId(), buildings);
  std::vector<CKelmoraID> targets;
  GetUnitUpgradeTargets(&targets, *soldier->GetUnitType()->GetId());
  // The sample's soldier has an upgrade line and its lord none of the
  // buildings yet.
  ASSERT_FALSE(targets.empty());
  ASSERT_FALSE(buildings.empty());
  ASSERT_FALSE(OwnsAnyBuilding(m_map, m_human, buildings));
  const int saved = soldier->GetXp();
  // If the next level needs 100 points, 99 is one short and the soldier waits, while at 98 one
  // more point would not be enough. The third case has the right experience but passes the
  // leader's identifier as the player, which matches no owner.
  const struct
  {
    int xp;
    const CKelmoraID* player;
    bool waits;
  } cases[] = {
      {type->GetXpNext() - 1, &m_human, true},
      {type->GetXpNext() - 2, &m_human, false},
      {type->GetXpNext() - 1, leader->GetId(), false}, // not the owner
  };
  for (const auto& c : cases)
  {
    // ChangeXp takes a difference, not a new total: to go from 30 to 99 it is given 69, and to go
    // down it is given a negative number.
    soldier->ChangeXp(nullptr, c.xp - soldier->GetXp());
    EXPECT_EQ(IsUnitWaitingForBuilding(*soldier->GetId(), *c.player, m_map), c.waits) << c.xp;
  }
  // Returns the soldier to its saved experience, so the sample map is left as it was found.
  soldier->ChangeXp(nullptr, saved - soldier->GetXp());
  EXPECT_FALSE(IsUnitWaitingForBuilding(*leader->GetId(), m_human, m_map));

  ky_string names;
  BuildingNamesText(buildings, names);
  // The separator goes between names, so the first name has none in front of it.
  std::string expected;
  for (const TBuildingType* building : buildings)
    expected += (expected.empty() ? "" : "X005TA0459 ") + std::string(building->GetName());
  EXPECT_EQ(Str(names), expected);
  // The table drops a text's last blank (" or " reads " or"): the next name
  // still stands apart.
  ky_string two;
  // Passing one building twice gives a separator to check even if the sample yields a single
  // building, and shows that equal names are not merged.
  BuildingNamesText({buildings.front(), buildings.front()}, two);
  EXPECT_EQ(Str(two),
            std::string(buildings.front()->GetName()) + "X005TA0459 " + buildings.front()->GetName());
}
}
