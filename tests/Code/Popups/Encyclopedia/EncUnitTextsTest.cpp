// The texts of a unit's encyclopedia page, over a text table whose texts
// are their identifiers followed by their placeholders, so that each built
// text shows which texts it joined and what went where.
#include "Popups/Encyclopedia/Texts/EncUnitTexts.h"

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Data/Attacks/IAttack.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Modifiers/CPercent.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsStackLeader.h"
#include "IdTextTable.h"
#include "SampleGlobals.h"
#include "UnitTypeMocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using testing::_;
using testing::NiceMock;
using testing::Return;

namespace
{
using EncMockAttack = zvtest::MockAttack;
using EncMockLeader = zvtest::MockLeader;
using EncMockSoldier = zvtest::MockSoldier;

// Feeds mocked unit and attack types, and later the loaded game data, to the text builders and
// compares whole lines, so a value in the wrong placeholder shows up as well as a wrong value.
class EncUnitTextsTest : public testing::Test
{
protected:
  // X005TA0145 to X005TA0152 are the eight attack sources in the order weapon, mind, life, death,
  // fire, water, air, earth, and X005TA0473 is used for none of them. X005TA0486 and X005TA0487
  // mark a raised and a lowered value, and X005TA0488 closes either.
  EncUnitTextsTest()
      : m_texts({{"X005TA0486", "%NUMBER%"},
                 {"X005TA0487", "%NUMBER%"},
                 {"X005TA0488", ""},
                 {"X005TA0423", "%LEVEL% %HP1% %HP2% %ARMOR% %XP% %LEADERSHIP% %AP% %IMMU% %WARD%"},
                 {"X005TA0648", ""},
                 {"X005TA0649", "%XP1% %XP2%"},
                 {"X005TA0650", "%AP%"},
                 {"X005TA0583", "%MAX%"},
                 {"X005TA0469", ""},
                 {"X005TA0145", ""},
                 {"X005TA0146", ""},
                 {"X005TA0147", ""},
                 {"X005TA0148", ""},
                 {"X005TA0149", ""},
                 {"X005TA0150", ""},
                 {"X005TA0151", ""},
                 {"X005TA0152", ""},
                 {"X005TA0473", ""},
                 {"X005TA0424", "%EFFECT% %ATTACK% %HIT% %DAMAGE% %SOURCE% %INIT% %REACH% %TARGETS%"},
                 {"X005TA0503", ""},
                 {"X005TA0504", ""},
                 {"X005TA0534", ""},
                 {"X005TA0535", "%BOOST%"},
                 {"X005TA0200", ""},
                 {"X005TA0201", ""},
                 {"X005TA0674", ""},
                 {"X005TA0675", ""},
                 {"X005TA0850", ""},
                 {"X005TA0851", ""},
                 {"X005TA0852", "%EFFECT% %ATTACK% %DAMAGE% %TARGETS%"},
                 {"X005TA0513", "%BUILDING%"}})
  {
  }

  // The game data binds the named values the texts are chosen by.
  void SetUp() override
  {
    ASSERT_TRUE(m_texts.IsLoaded()) << m_texts.Error();
    ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0);
  }

  // A soldier of level 2, 30 hit points, the armour given, 100 experience
  // to the next level, not immune to anything.
  static void Soldier(NiceMock<EncMockSoldier>& soldier, int armour)
  {
    ON_CALL(soldier, GetLevel()).WillByDefault(Return(2));
    ON_CALL(soldier, GetHitPoints()).WillByDefault(Return(30));
    ON_CALL(soldier, GetArmor()).WillByDefault(Return(CPercent(armour)));
    ON_CALL(soldier, GetXpNext()).WillByDefault(Return(100));
    // The answer for any source. A test that wants an exception sets it after this call, because
    // gmock prefers the ON_CALL set last.
    ON_CALL(soldier, GetImmunity(_)).WillByDefault(Return(&LImmuneCat::L_NOTIMMUNE));
  }

  // An attack of the class and reach with its power, damage, heal,
  // initiative and level; like a loaded attack, it answers values of its
  // own.
  static void Attack(NiceMock<EncMockAttack>& attack, const LAttackClass* kind, const LAttackReach* reach,
                     int power, int damage, int heal, int initiative)
  {
    ON_CALL(attack, GetName()).WillByDefault(Return("Bite"));
    // RecordValue hands out a value separate from the named constant. The text builders must
    // therefore compare values, as a comparison of addresses would find no match.
    ON_CALL(attack, GetAttackClass()).WillByDefault(Return(zvtest::RecordValue(*kind)));
    ON_CALL(attack, GetAttackReach()).WillByDefault(Return(zvtest::RecordValue(*reach)));
    ON_CALL(attack, GetAttackSource()).WillByDefault(Return(zvtest::RecordValue(LAttackSource::L_FIRE)));
    ON_CALL(attack, GetPower()).WillByDefault(Return(CPercent(power)));
    // Damage and heal are separate figures, so a line that reads the wrong one shows 0.
    ON_CALL(attack, GetQtyDamage()).WillByDefault(Return(damage));
    ON_CALL(attack, GetQtyHeal()).WillByDefault(Return(heal));
    ON_CALL(attack, GetInitiative()).WillByDefault(Return(initiative));
  }

  zvtest::IdTextTable m_texts;
};

TEST_F(EncUnitTextsTest, BonusTextsShowTheSignedDifferenceAndNothingForNone)
{
  const struct
  {
    // The sign picks the text and the number is printed without it: 5 gives "X005TA0486 5", -5
    // gives "X005TA0487 5". A difference of 0 leaves the text as it was.
    int delta;
    const char* text;
  } cases[] = {
      {0, "40"},
      {5, "40X005TA0486 5X005TA0488"},
      {-5, "40X005TA0487 5X005TA0488"},
      {1, "40X005TA0486 1X005TA0488"},
      {-250, "40X005TA0487 250X005TA0488"},
  };
  for (const auto& c : cases)
  {
    // The text goes in with the base value, and the bonus is appended to it.
    ky_string text("40");
    EXPECT_STREQ(AppendBonusText(c.delta, text).c_str(), c.text) << c.delta;
  }
}

// The statistics: the base armour with the modifiers' difference, the
// experience or the text of a unit that may rise no further, a leader's
// places and movement, the immunities and wards.
TEST_F(EncUnitTextsTest, StatisticsShowBaseArmourWithItsBonusExperienceLeadershipAndMovement)
{
  // The figures come out as level, current and full hit points, armour and experience, so "2 25 30
  // 10" is level 2, 25 of 30 hit points and armour 10. Places, movement, immunities and wards
  // follow. A soldier has neither places nor movement, and these two empty placeholders leave
  // three spaces in a row.
  const struct
  {
    const char* name;
    // The base armour is printed and the difference follows as a bonus: 30 against 10 gives
    // "10X005TA0486 20X005TA0488", and 0 against 10 gives "10X005TA0487 10X005TA0488".
    int currentArmour;
    int baseArmour;
    // A blocked unit shows X005TA0648 in place of its experience and the amount it needs.
    bool blocked;
    // The text shows one less than the leadership: 4 is printed as 3 and 2 as 1.
    int leadership; // 0: a soldier
    // With -1 the movement text is left out, even for a leader, while 20 gives "X005TA0650 20".
    int movement;
    const char* text;
  } cases[] = {
      {"equal armour", 10, 10, false, 0, -1,
       "X005TA0423 2 25 30 10 X005TA0649 40 100   X005TA0469 X005TA0469"},
      {"armour raised", 30, 10, false, 0, -1,
       "X005TA0423 2 25 30 10X005TA0486 20X005TA0488 X005TA0649 40 100   X005TA0469 X005TA0469"},
      {"armour lowered", 0, 10, false, 0, -1,
       "X005TA0423 2 25 30 10X005TA0487 10X005TA0488 X005TA0649 40 100   X005TA0469 X005TA0469"},
      {"may not rise", 10, 10, true, 0, -1, "X005TA0423 2 25 30 10 X005TA0648   X005TA0469 X005TA0469"},
      {"a leader of four", 10, 10, false, 4, -1,
       "X005TA0423 2 25 30 10 X005TA0649 40 100 X005TA0583 3  X005TA0469 X005TA0469"},
      {"a leader type that moves", 10, 10, false, 2, 20,
       "X005TA0423 2 25 30 10 X005TA0649 40 100 X005TA0583 1 X005TA0650 20 X005TA0469 X005TA0469"},
  };
  for (const auto& c : cases)
  {
    NiceMock<EncMockSoldier> current;
    NiceMock<EncMockSoldier> base;
    Soldier(current, c.currentArmour);
    Soldier(base, c.baseArmour);
    NiceMock<EncMockLeader> leader;
    ON_CALL(leader, GetLeadership()).WillByDefault(Return(c.leadership));
    // These belong to the unit itself, unlike the values of its type: 25 hit points remain of the
    // type's 30, and 40 experience is gained towards 100.
    EncUnitFigures figures;
    figures.hitPoints = 25;
    figures.experience = 40;
    figures.upgradeBlocked = c.blocked;
    figures.movement = c.movement;
    // The old content must be gone from the result, which shows that the text is replaced and not
    // appended to.
    ky_string out("left over");
    // A null leader makes the builder treat the unit as a plain soldier, so the leader mock is
    // passed just where the row has a leadership.
    EXPECT_STREQ(EncUnitStatsText(current, base, c.leadership > 0 ? &leader : nullptr, figures, out).c_str(),
                 c.text)
        << c.name;
  }
}

TEST_F(EncUnitTextsTest, StatisticsListTheSourcesTheUnitIsImmuneToAndWardsOnce)
{
  NiceMock<EncMockSoldier> soldier;
  Soldier(soldier, 0);
  // These answers are set after Soldier() so that they override its general "not immune" for three
  // sources, and the other five keep it.
  ON_CALL(soldier, GetImmunity(&LAttackSource::L_FIRE))
      .WillByDefault(Return(zvtest::RecordValue(LImmuneCat::L_ALWAYS)));
  ON_CALL(soldier, GetImmunity(&LAttackSource::L_WEAPON))
      .WillByDefault(Return(zvtest::RecordValue(LImmuneCat::L_ONCE)));
  ON_CALL(soldier, GetImmunity(&LAttackSource::L_WATER))
      .WillByDefault(Return(zvtest::RecordValue(LImmuneCat::L_ONCE)));
  EncUnitFigures figures;
  ky_string out;
  // The same mock is both current and base, so no armour bonus appears. Fire lands in the immunity
  // list, weapon and water in the ward list, joined by a comma. Untouched figures give 0 hit
  // points and 0 experience and no movement.
  EXPECT_STREQ(EncUnitStatsText(soldier, soldier, nullptr, figures, out).c_str(),
               "X005TA0423 2 0 30 0 X005TA0649 0 100   X005TA0149 X005TA0145, X005TA0150");
}

TEST_F(EncUnitTextsTest, TheFirstBoostFlagFoundGivesTheLevel)
{
  // The flags 0x08, 0x10 and 0x20 stand for levels 1, 2 and 3 and are looked at from the lowest
  // up. 0x18 holds the first two and gives 1, 0x30 gives 2. Other bits are ignored: 0x47 gives 0,
  // and 0x40 beside 0x20 still gives 3.
  const struct
  {
    int flags;
    int level;
  } cases[] = {{0, 0}, {0x08, 1}, {0x10, 2}, {0x20, 3}, {0x18, 1}, {0x30, 2}, {0x47, 0}, {0x40 | 0x20, 3}};
  for (const auto& c : cases)
    EXPECT_EQ(EncBoostLevel(c.flags), c.level) << c.flags;
}

// The attack line of each class: the chance to hit only where it depends on
// the power, the damage capped at 250 with the modifiers' and the battle
// boost's bonus, a boosting attack's boost, the reach and the targets.
TEST_F(EncUnitTextsTest, AttackLinesByClassWithTheirBonusesAndTheDamageCap)
{
  const struct
  {
    const char* name;
    const LAttackClass* kind;
    const LAttackReach* reach;
    // Each pair is the type's base value and the current one. The line prints the base with the
    // difference as a bonus, so power 80 and 90 become "80%X005TA0486 10X005TA0488", with the
    // bonus after the percent sign. Initiative 50 and 40 become a loss of 10.
    int basePower, power;
    int baseDamage, damage;
    int baseInit, init;
    // The battle boost in percent of the damage: 25 on 40 adds 10. The cap of 250 applies to the
    // sum, so 240 with a quarter more stops at 250 and the bonus over the base of 200 is 50. A
    // base of 300 is itself shown as 250, with no bonus.
    int flagBoost;
    const char* text;
  } cases[] = {
      {"plain damage", &LAttackClass::L_DAMAGE, &LAttackReach::L_ADJACENT, 80, 80, 40, 40, 50, 50, 0,
       "X005TA0424 X005TA0503 Bite 80% 40 X005TA0149 50 X005TA0201 X005TA0675"},
      {"modified damage and power", &LAttackClass::L_DAMAGE, &LAttackReach::L_ANY, 80, 90, 40, 55, 50, 40, 0,
       "X005TA0424 X005TA0503 Bite 80%X005TA0486 10X005TA0488 40X005TA0486 15X005TA0488 X005TA0149 "
       "50X005TA0487 "
       "10X005TA0488 X005TA0200 X005TA0675"},
      {"battle boost of a quarter", &LAttackClass::L_DRAIN, &LAttackReach::L_ANY, 70, 70, 40, 40, 30, 30, 25,
       "X005TA0424 X005TA0503 Bite 70% 40X005TA0486 10X005TA0488 X005TA0149 30 X005TA0200 X005TA0675"},
      {"a bonus past the cap stops at it", &LAttackClass::L_DAMAGE, &LAttackReach::L_ALL, 60, 60, 200, 240,
       30, 30, 25,
       "X005TA0424 X005TA0503 Bite 60% 200X005TA0486 50X005TA0488 X005TA0149 30 X005TA0200 X005TA0674"},
      {"a base above the cap shows the cap", &LAttackClass::L_DAMAGE, &LAttackReach::L_ALL, 60, 60, 300, 300,
       30, 30, 0, "X005TA0424 X005TA0503 Bite 60% 250 X005TA0149 30 X005TA0200 X005TA0674"},
      // Healing and strengthening reach allies, whatever their power.
      {"healing all allies", &LAttackClass::L_HEAL, &LAttackReach::L_ALL, 50, 60, 25, 25, 20, 20, 0,
       "X005TA0852 X005TA0504 Bite 25 X005TA0851"},
      {"healing one ally", &LAttackClass::L_HEAL, &LAttackReach::L_ANY, 50, 60, 25, 25, 20, 20, 0,
       "X005TA0852 X005TA0504 Bite 25 X005TA0850"},
      {"paralysis does no damage", &LAttackClass::L_PARALYZE, &LAttackReach::L_ANY, 65, 65, 0, 0, 20, 20, 0,
       "X005TA0424 X005TA0503 Bite 65% 0 X005TA0149 20 X005TA0200 X005TA0675"},
      {"a damage boost shows its boost", &LAttackClass::L_BOOST_DAMAGE, &LAttackReach::L_ALL, 100, 100, 0, 0,
       20, 20, 0, "X005TA0852 X005TA0534 Bite X005TA0535 35 X005TA0851"},
  };
  for (const auto& c : cases)
  {
    NiceMock<EncMockAttack> base;
    NiceMock<EncMockAttack> current;
    // For a healing attack the row's amounts go into the heal figure and the damage stays 0, so
    // the expected 25 can come from the heal figure alone.
    const bool heals = c.kind == &LAttackClass::L_HEAL;
    Attack(base, c.kind, c.reach, c.basePower, heals ? 0 : c.baseDamage, heals ? c.baseDamage : 0,
           c.baseInit);
    Attack(current, c.kind, c.reach, c.power, heals ? 0 : c.damage, heals ? c.damage : 0, c.init);
    ky_string out("left over");
    // Every row is given a boost of 35, but it appears just in the row whose class strengthens
    // damage. The healing rows have different powers, 50 and 60, and still no chance to hit is
    // printed.
    EXPECT_STREQ(EncAttackText(current, base, c.flagBoost, 35, out).c_str(), c.text) << c.name;
  }
}

TEST_F(EncUnitTextsTest, TheUpgradeHintNamesTheBuildings)
{
  ky_string out;
  // The same text object serves both calls, so the second result also shows that no building names
  // are left from the first. A null list counts as an empty one.
  EXPECT_STREQ(EncUpgradeHintText("Forge, Tower", out).c_str(), "X005TA0513 Forge, Tower");
  EXPECT_STREQ(EncUpgradeHintText(nullptr, out).c_str(), "X005TA0513 ");
}

// What the attack line of an attack of the game data must say, read from the
// record by the values' identifiers.
std::string ExpectedSampleAttackLine(const IAttack& attack)
{
  const LAttackClass& kind = *attack.GetAttackClass();
  // For these classes the line shows the attack's own power as the chance to hit. The remaining
  // classes that get this line show 100.
  const bool hits = kind == LAttackClass::L_DAMAGE || kind == LAttackClass::L_DRAIN ||
                    kind == LAttackClass::L_PARALYZE || kind == LAttackClass::L_PETRIFY ||
                    kind == LAttackClass::L_FEAR;
  const char* effect = kind == LAttackClass::L_HEAL           ? "X005TA0504"
                       : kind == LAttackClass::L_BOOST_DAMAGE ? "X005TA0534"
                                                              : "X005TA0503";
  // Classes that neither damage, heal nor boost keep the 0. Damage and heal are capped as in the
  // line itself: 300 becomes 250 and 40 stays 40. The 35 has to match the boost passed by the test
  // below.
  std::string amount = "0";
  if (kind == LAttackClass::L_DAMAGE || kind == LAttackClass::L_DRAIN)
    amount = std::to_string(std::min(attack.GetQtyDamage(), 250));
  else if (kind == LAttackClass::L_HEAL)
    amount = std::to_string(std::min(attack.GetQtyHeal(), 250));
  else if (kind == LAttackClass::L_BOOST_DAMAGE)
    amount = "X005TA0535 35";
  // The order carries meaning, because the position in this list is added to 45 to form the text's
  // identifier: fire at 4 gives X005TA0149 and earth at 7 gives X005TA0152. Moving an entry would
  // make the test expect the wrong source.
  const LAttackSource* const sources[] = {
      &LAttackSource::L_WEAPON, &LAttackSource::L_MIND,  &LAttackSource::L_LIFE, &LAttackSource::L_DEATH,
      &LAttackSource::L_FIRE,   &LAttackSource::L_WATER, &LAttackSource::L_AIR,  &LAttackSource::L_EARTH};
  // Stays in place when the attack has no source or one that matches none of the eight.
  std::string source = "X005TA0473";
  for (int i = 0; i < 8; ++i)
    if (attack.GetAttackSource() != nullptr && *attack.GetAttackSource() == *sources[i])
      source = "X005TA01" + std::to_string(45 + i);
  const LAttackReach& reach = *attack.GetAttackReach();
  // Healing and strengthening name their allies, without a chance or reach.
  if (kind == LAttackClass::L_HEAL || kind == LAttackClass::L_BOOST_DAMAGE)
    return std::string("X005TA0852 ") + effect + " " + attack.GetName() + " " + amount + " " +
           (reach == LAttackReach::L_ALL ? "X005TA0851" : "X005TA0850");
  // Reach and targets are derived separately from the one reach value. An adjacent attack gives
  // X005TA0201 and X005TA0675, one that hits all gives X005TA0200 and X005TA0674, and any other
  // gives X005TA0200 and X005TA0675.
  return std::string("X005TA0424 ") + effect + " " + attack.GetName() + " " +
         (hits ? std::to_string(attack.GetPower().Get()) : std::string("100")) + "% " + amount + " " +
         source + " " + std::to_string(attack.GetInitiative()) + " " +
         (reach == LAttackReach::L_ADJACENT ? "X005TA0201" : "X005TA0200") + " " +
         (reach == LAttackReach::L_ALL ? "X005TA0674" : "X005TA0675");
}

// Every attack of the game data as a unit's page shows it: its own chance to
// hit, damage, source and reach, whatever values of its own it holds.
TEST_F(EncUnitTextsTest, AttackLinesOfTheGameDataFollowEachAttacksRecord)
{
  ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0);
  const TGlobalTable* attacks = CGlobalData::Get()->GetAttacks();
  ASSERT_NE(attacks, nullptr);
  // Remembers whether the loop met at least one adjacent damage attack, so that an empty table or
  // one without such an attack cannot pass.
  bool adjacentDamage = false;
  for (const auto& [id, object] : *attacks)
  {
    // Used to name the attack in failure messages.
    char name[16];
    id.ToString(name);
    // The table holds its objects under a more general type, so the cast also proves that the
    // entry is an attack. Class and reach are asserted next because the expected line dereferences
    // both.
    const auto* attack = dynamic_cast<const IAttack*>(object);
    ASSERT_NE(attack, nullptr) << name;
    ASSERT_NE(attack->GetAttackClass(), nullptr) << name;
    ASSERT_NE(attack->GetAttackReach(), nullptr) << name;
    adjacentDamage = adjacentDamage || (*attack->GetAttackClass() == LAttackClass::L_DAMAGE &&
                                        *attack->GetAttackReach() == LAttackReach::L_ADJACENT);
    ky_string out;
    // The attack is passed as both current and base and the battle boost is 0, so no bonus can
    // appear and the expected line needs none.
    EXPECT_EQ(std::string(EncAttackText(*attack, *attack, 0, 35, out).c_str()),
              ExpectedSampleAttackLine(*attack))
        << name;
  }
  EXPECT_TRUE(adjacentDamage) << "the game data has no sword to show";
}
}
