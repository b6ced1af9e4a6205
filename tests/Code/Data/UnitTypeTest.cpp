/*
 * Checks unit types and attacks loaded from a copy of the game data. A unit is fetched by id as an
 * IUsUnit, and the cast functions then give its other interfaces, or null where its category lacks
 * them. The fixture loads the data once and its tests share the registry, so they must not change
 * it. The last test changes a table and therefore works on its own copy and registry.
 */
#include "Base/CCurrency.h"
#include "Data/Attacks/IAttack.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsGlobal.h"
#include "Data/Units/IUsGuardian.h"
#include "Data/Units/IUsIllusion.h"
#include "Data/Units/IUsLeader.h"
#include "Data/Units/IUsNoble.h"
#include "Data/Units/IUsRacialSoldier.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/IUsSummon.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "GameDataFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class UnitTypeTest : public ::testing::Test
{
protected:
  // Runs once before the first test of the suite. The data copy has to exist first, because the
  // registry is loaded from it.
  static void SetUpTestSuite()
  {
    s_data = std::make_unique<zvtest::GameDataCopy>();
    s_registry = std::make_unique<CGlobalData>();
    ASSERT_EQ(s_data->LoadAll(*s_registry).code, 0);
  }
  static void TearDownTestSuite()
  {
    // Released in the reverse order of their making, so the registry is gone before the data copy
    // it was loaded from.
    s_registry.reset();
    s_data.reset();
  }

  // Gives null both for an unknown id and for an object that is not an IUsUnit, since dynamic_cast
  // passes null through.
  static IUsUnit* Unit(const char* id)
  {
    return dynamic_cast<IUsUnit*>(s_registry->GetUnitTypes()->FindObject(CKelmoraID(id)));
  }

  static std::unique_ptr<zvtest::GameDataCopy> s_data;
  static std::unique_ptr<CGlobalData> s_registry;
};

// Static members that are not declared inline need a definition outside the class, or the program
// does not link.
std::unique_ptr<zvtest::GameDataCopy> UnitTypeTest::s_data;
std::unique_ptr<CGlobalData> UnitTypeTest::s_registry;

// The flags are filled by position, so their order here must match the rows in the test below.
// Each says whether the cast of that name must give a view.
struct Views
{
  const char* id;
  const LUnitCategory* category;
  bool soldier, stackLeader, leader, racialSoldier, noble, summon, illusion, guardian;
};

TEST_F(UnitTypeTest, EachCategoryAnswersItsInterfacesOnly)
{
  // The views build on each other: a noble is also a leader and a stack leader, and an illusion is
  // also a summon. A neutral leader leads a stack but has no leader view, and a neutral soldier
  // has no racial one.
  const Views kinds[] = {
      {"G000UU1011", &LUnitCategory::L_SOLDIER, true, false, false, true, false, false, false, false},
      {"G000UU5001", &LUnitCategory::L_NEUTRAL_SOLDIER, true, false, false, false, false, false, false,
       false},
      {"G000UU1101", &LUnitCategory::L_LEADER, true, true, true, false, false, false, false, false},
      {"G000UU5101", &LUnitCategory::L_NEUTRAL_LEADER, true, true, false, false, false, false, false, false},
      {"G000UU1201", &LUnitCategory::L_NOBLE, true, true, true, false, true, false, false, false},
      {"G000UU1401", &LUnitCategory::L_SUMMON, true, true, false, false, false, true, false, false},
      {"G000UU3501", &LUnitCategory::L_ILLUSION, true, true, false, false, false, true, true, false},
      {"G000UU1301", &LUnitCategory::L_GUARDIAN, true, false, false, false, false, false, false, true},
  };
  for (const Views& kind : kinds)
  {
    SCOPED_TRACE(kind.id);
    IUsUnit* unit = Unit(kind.id);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(*unit->GetId(), CKelmoraID(kind.id));
    EXPECT_EQ(*unit->GetCategory(), *kind.category);
    // Has no flag in Views because every category in the list must have this view.
    EXPECT_NE(CastToGlobal(unit), nullptr);
    EXPECT_EQ(CastToSoldier(unit) != nullptr, kind.soldier);
    EXPECT_EQ(CastToStackLeader(unit) != nullptr, kind.stackLeader);
    EXPECT_EQ(CastToLeader(unit) != nullptr, kind.leader);
    EXPECT_EQ(CastToRacialSoldier(unit) != nullptr, kind.racialSoldier);
    EXPECT_EQ(CastToNoble(unit) != nullptr, kind.noble);
    EXPECT_EQ(CastToSummon(unit) != nullptr, kind.summon);
    EXPECT_EQ(CastToIllusion(unit) != nullptr, kind.illusion);
    EXPECT_EQ(CastToGuardian(unit) != nullptr, kind.guardian);
    // Each view is its own part of the object.
    EXPECT_NE(static_cast<void*>(CastToSoldier(unit)), static_cast<void*>(unit));
  }
  // A null unit gives a null view, so casts can be applied straight to the result of a lookup.
  EXPECT_EQ(CastToSoldier(nullptr), nullptr);
  EXPECT_EQ(CastToStackLeader(nullptr), nullptr);
  EXPECT_EQ(CastToGuardian(nullptr), nullptr);
  EXPECT_EQ(CastToGlobal(nullptr), nullptr);
}

TEST_F(UnitTypeTest, SoldierValuesComeFromTheRowAndItsAttack)
{
  // One unit is followed through all its values, up to the attack, which is an object of its own
  // with its own id and name.
  IUsSoldier* militia = CastToSoldier(Unit("G000UU1011"));
  ASSERT_NE(militia, nullptr);
  EXPECT_STREQ(militia->GetName(), "Militiaman");
  EXPECT_EQ(*militia->GetRaceId(), CKelmoraID("G000RR0001"));
  EXPECT_EQ(*militia->GetBranch(), LUnitBranch::L_FIGHTER);
  EXPECT_TRUE(militia->IsSizeSmall());
  EXPECT_TRUE(militia->IsMale());
  EXPECT_EQ(militia->GetLevel(), 1);
  EXPECT_EQ(militia->GetHitPoints(), 110);
  EXPECT_EQ(militia->GetArmor(), CPercent(0));
  EXPECT_EQ(militia->GetEnrollCost()->Get(0), 50);
  ASSERT_NE(militia->GetAttack(), nullptr);
  EXPECT_EQ(*militia->GetAttack()->GetId(), CKelmoraID("G000AA0001"));
  EXPECT_STREQ(militia->GetAttack()->GetName(), "Spear thrust");

  // A missing reference is a null pointer, not an empty id: a neutral soldier has no race and this
  // leader has no predecessor. Code that reads these ids has to check before it dereferences.
  EXPECT_EQ(CastToSoldier(Unit("G000UU5001"))->GetRaceId(), nullptr);
  EXPECT_EQ(CastToLeader(Unit("G000UU1101"))->GetPrevId(), nullptr);
  EXPECT_EQ(*CastToLeader(Unit("G000UU1104"))->GetCategory(), LLeaderCategory::L_ROD);
}

// Shows the two ways into a line: the squire has a predecessor and an upgrade building but no
// enrolment building, while the rider has an enrolment building and no predecessor.
TEST_F(UnitTypeTest, RacialSoldiersKnowTheirUpgradeLine)
{
  IUsRacialSoldier* squire = CastToRacialSoldier(Unit("G000UU1012"));
  ASSERT_NE(squire, nullptr);
  EXPECT_EQ(*squire->GetPrevId(), CKelmoraID("G000UU1011"));
  EXPECT_EQ(*squire->GetUpgradeBuildingId(), CKelmoraID("G000BB0001"));
  EXPECT_EQ(squire->GetEnrollBuildingId(), nullptr);
  IUsRacialSoldier* rider = CastToRacialSoldier(Unit("G000UU1051"));
  EXPECT_EQ(rider->GetPrevId(), nullptr);
  EXPECT_EQ(*rider->GetEnrollBuildingId(), CKelmoraID("G000BB0009"));
}

TEST_F(UnitTypeTest, ImmunitiesDefaultToNotImmuneAndIllusionsToAlways)
{
  IUsSoldier* skeleton = CastToSoldier(Unit("G000UU4011"));
  EXPECT_EQ(*skeleton->GetImmunity(&LAttackSource::L_DEATH), LImmuneCat::L_ALWAYS);
  EXPECT_EQ(*skeleton->GetImmunity(&LAttackSource::L_MIND), LImmuneCat::L_ONCE);
  // A source without immunity still gives a category object, so the result can be dereferenced
  // without a null check.
  EXPECT_EQ(*skeleton->GetImmunity(&LAttackSource::L_FIRE), LImmuneCat::L_NOTIMMUNE);
  IUsSoldier* phantom = CastToSoldier(Unit("G000UU3501"));
  for (const LAttackSource* source :
       {&LAttackSource::L_WEAPON, &LAttackSource::L_MIND, &LAttackSource::L_EARTH})
  {
    EXPECT_EQ(*phantom->GetImmunity(source), LImmuneCat::L_ALWAYS);
  }
}

TEST_F(UnitTypeTest, SummonsLeadTheirOwnSize)
{
  for (const auto& [id, places] :
       {std::pair{"G000UU1401", 1}, std::pair{"G000UU1402", 2}, std::pair{"G000UU3501", 1}})
  {
    SCOPED_TRACE(id);
    IUsUnit* unit = Unit(id);
    // Both views have a GetLeadership of their own and must agree: unit G000UU1402 leads 2 places
    // through either, the other two lead 1.
    EXPECT_EQ(CastToSummon(unit)->GetLeadership(), places);
    EXPECT_EQ(CastToStackLeader(unit)->GetLeadership(), places);
    EXPECT_GE(CastToSummon(unit)->GetLifeTime(), 1);
  }
}

TEST_F(UnitTypeTest, StackLeadersKnowWhereTheyGoAndWhatTheyUse)
{
  IUsStackLeader* pathfinder = CastToStackLeader(Unit("G000UU2102"));
  EXPECT_TRUE(pathfinder->HasMoveAbility(&LGroundCategory::L_FOREST));
  EXPECT_FALSE(pathfinder->HasMoveAbility(&LGroundCategory::L_PLAIN));
  EXPECT_FALSE(pathfinder->HasMoveAbility(&LGroundCategory::L_WATER));
  // A null ground is answered with false, like a ground the leader has no ability for.
  EXPECT_FALSE(pathfinder->HasMoveAbility(nullptr));
  IUsStackLeader* herald = CastToStackLeader(Unit("G000UU1104"));
  EXPECT_TRUE(herald->HasLeaderAbility(&LLeaderAbility::L_ROD));
  EXPECT_FALSE(herald->HasLeaderAbility(&LLeaderAbility::L_BANNER_USE));
  EXPECT_STRNE(herald->GetAbilityText(), "");
}

TEST_F(UnitTypeTest, AttacksReadOnlyTheColumnsOfTheirClass)
{
  struct Expected
  {
    const char* id;
    const LAttackClass* attackClass;
    int power, damage, heal, level;
  };
  // Columns that do not belong to an attack's class read as 0, or as -1 for the level: the healing
  // attack has heal 20 but power 0, and the boost has level 1 and no power. Drain uses both power
  // and damage.
  const Expected attacks[] = {
      {"G000AA0001", &LAttackClass::L_DAMAGE, 80, 27, 0, -1},
      {"G000AA0008", &LAttackClass::L_HEAL, 0, 0, 20, -1},
      {"G000AA0010", &LAttackClass::L_BOOST_DAMAGE, 0, 0, 0, 1},
      {"G000AA0015", &LAttackClass::L_PARALYZE, 65, 0, 0, -1},
      {"G000AA0018", &LAttackClass::L_DRAIN, 80, 45, 0, -1},
  };
  for (const Expected& e : attacks)
  {
    SCOPED_TRACE(e.id);
    auto* attack = dynamic_cast<IAttack*>(s_registry->GetAttacks()->FindObject(CKelmoraID(e.id)));
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(*attack->GetAttackClass(), *e.attackClass);
    EXPECT_EQ(attack->GetPower(), CPercent(e.power));
    EXPECT_EQ(attack->GetQtyDamage(), e.damage);
    EXPECT_EQ(attack->GetQtyHeal(), e.heal);
    EXPECT_EQ(attack->GetLevel(), e.level);
  }
}

// Uses TEST and its own copy of the data, as the rebuilt table would otherwise reach the tests
// that share the fixture's registry.
TEST(AttackColumnsTest, ColumnsOfOtherClassesMayHoldAnything)
{
  zvtest::GameDataCopy data;
  std::string csv = zvtest::GameDataCopy::Source("GAttacks");
  // Each call takes the text left by the one before, so the three changes add up. They put values
  // into columns that the attack's class does not use.
  csv = zvtest::SetCsvField(csv, "G000AA0008", "POWER", "7");     // heal
  csv = zvtest::SetCsvField(csv, "G000AA0015", "QTY_DAM", "999"); // paralysis
  csv = zvtest::SetCsvField(csv, "G000AA0001", "LEVEL", "9");     // damage
  data.Rebuild("GAttacks", csv);
  CGlobalData registry;
  // The foreign values must not make the load fail; the heal must then show power 0 although its
  // row now says 7.
  ASSERT_EQ(data.LoadAll(registry).code, 0);
  auto* heal = dynamic_cast<IAttack*>(registry.GetAttacks()->FindObject(CKelmoraID("G000AA0008")));
  EXPECT_EQ(heal->GetPower(), CPercent(0));
}
}
