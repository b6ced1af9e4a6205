/*
 * Checks how modifiers change a unit's values when they are stacked on it. A test writes modifier
 * lines with Lines, builds modifiers from them with Make, puts them on a FakeUnit or on another
 * modifier with Stack, and reads the values back; a modifier starts from the value below it and
 * applies its own change and bounds. The table file is written at the first Make or Error call of
 * a test, so Lines must come before them. The registry is shared by the suite because the L_
 * constants need its tables.
 */
#include "Base/Database/CDBTable.h"
#include "Data/Attacks/IAttack.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Loading/KyDbException.h"
#include "Data/Modifiers/CUmAttack.h"
#include "Data/Modifiers/CUmStack.h"
#include "Data/Modifiers/CUmUnit.h"
#include "Data/Modifiers/ModifierCasts.h"
#include "Data/Units/UnitCasts.h"
#include "GameDataFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace
{
using zvtest::CsvRows;

// An attack with settable values.
class FakeAttack : public IAttack
{
public:
  const CKelmoraID* GetId() const override { return &id; }
  const char* GetName() const override { return "fake"; }
  const char* GetDescription() const override { return ""; }
  const LAttackClass* GetAttackClass() const override { return nullptr; }
  const LAttackSource* GetAttackSource() const override { return nullptr; }
  int GetInitiative() const override { return initiative; }
  CPercent GetPower() const override { return CPercent(power); }
  const LAttackReach* GetAttackReach() const override { return nullptr; }
  int GetQtyDamage() const override { return damage; }
  int GetQtyHeal() const override { return heal; }
  int GetLevel() const override { return -1; }

  CKelmoraID id{"G000AA0001"};
  int initiative = 50;
  int power = 80;
  int damage = 40;
  int heal = 0;
};

// A unit type with settable values; it leads a stack when asked to.
class FakeUnit : public IUsUnit, public IUsSoldier, public IUsStackLeader
{
public:
  const CKelmoraID* GetId() const override { return &id; }
  IUsUnitExtension* GetExtension(UsInterface key) override
  {
    // The soldier view is always given, the leader view only while leads is true. One object
    // carries both interfaces, so the casts pick which base part is returned.
    if (key == UsInterface::Soldier)
    {
      return static_cast<IUsSoldier*>(this);
    }
    return key == UsInterface::StackLeader && leads ? static_cast<IUsStackLeader*>(this) : nullptr;
  }
  const LUnitCategory* GetCategory() const override { return &LUnitCategory::L_SOLDIER; }

  const char* GetName() const override { return "Fake"; }
  const char* GetDescription() const override { return ""; }
  const CKelmoraID* GetRaceId() const override { return nullptr; }
  const LUnitBranch* GetBranch() const override { return nullptr; }
  bool IsSizeSmall() const override { return true; }
  bool IsMale() const override { return true; }
  int GetLevel() const override { return 1; }
  int GetHitPoints() const override { return hitPoints; }
  CPercent GetArmor() const override { return CPercent(armor); }
  // Gives the address of the member, so the pointer is good only while the fake lives.
  const CPercent* GetRegeneration() const override { return &regeneration; }
  int GetXpNext() const override { return 0; }
  int GetXpKilled() const override { return 0; }
  const LImmuneCat* GetImmunity(const LAttackSource* source) const override
  {
    // Sources are keyed by id. One that the test did not set counts as L_NOTIMMUNE, and source
    // must not be null.
    auto it = immunities.find(source->GetId());
    return it != immunities.end() ? it->second : &LImmuneCat::L_NOTIMMUNE;
  }
  IAttack* GetAttack() const override { return attack.get(); }
  const CCurrency* GetEnrollCost() const override { return nullptr; }
  const CCurrency* GetReviveCost() const override { return nullptr; }
  const CCurrency* GetHealCost() const override { return nullptr; }
  const CCurrency* GetTrainingCost() const override { return nullptr; }

  int GetMovement() const override { return movement; }
  const char* GetAbilityText() const override { return ""; }
  bool HasMoveAbility(const LGroundCategory* ground) const override
  {
    return grounds.count(ground->GetId()) > 0;
  }
  int GetScoutingRange() const override { return scouting; }
  int GetLeadership() const override { return leadership; }
  int GetNegotiate() const override { return 0; }
  bool HasLeaderAbility(const LLeaderAbility* ability) const override
  {
    return abilities.count(ability->GetId()) > 0;
  }

  CKelmoraID id{"G000UU7001"};
  // The defaults lie inside the bounds probed below, so a test sets just the values it is about.
  int hitPoints = 100;
  int armor = 0;
  CPercent regeneration;
  std::map<int, const LImmuneCat*> immunities;
  std::unique_ptr<FakeAttack> attack = std::make_unique<FakeAttack>();
  bool leads = false;
  int movement = 20;
  int scouting = 3;
  int leadership = 2;
  std::set<int> grounds;
  std::set<int> abilities;
};

// One row of the modifier table without its id column. Values are text because they go into a CSV,
// and a column left empty stays blank, so a test names only the columns its type uses. Percent
// comes before number, so an amount for NUMBER needs an empty percent in front of it.
struct Line
{
  const LModifierElement* type;
  std::string percent = "", number = "", immunity = "", immuneCat = "", move = "", ability = "";
};

// Turns an amount or an enum id into column text. Enum ids are real only while a registry is
// loaded, so call this inside a test and not in static data.
std::string Id(int32_t value)
{
  return std::to_string(value);
}

// A registry with texts and lookup tables, and a line table the tests write.
class ModifierChainTest : public ::testing::Test
{
protected:
  // Runs once before the suite's first test. Two load steps are enough for the constants used
  // here, and code 1 is the right answer because later steps remain.
  static void SetUpTestSuite()
  {
    s_registry = new CGlobalData();
    ASSERT_EQ(zvtest::LoadSteps(*s_registry, zvtest::BuiltFolder(), zvtest::SharedEnvironment(), 2).code, 1);
  }
  // Deleting the registry unbinds the constants, so it waits until the last test of the suite has
  // run.
  static void TearDownTestSuite()
  {
    delete s_registry;
    s_registry = nullptr;
  }

  // Adds rows in memory only. Rows added after the first Open of a test never reach the file.
  void Lines(const std::string& id, std::initializer_list<Line> lines)
  {
    for (const Line& l : lines)
    {
      m_rows.push_back(
          {id, Id(l.type->GetId()), l.percent, l.number, l.immunity, l.immuneCat, l.move, l.ability});
    }
  }
  // The expected error messages quote the table by this path, so the separator has to match
  // theirs.
  std::string Path() const { return m_dir.Path().string() + "\\GModifL.dbf"; }
  CDBTable Open(const std::string& id)
  {
    // The file is written once per test with the rows of all ids together; the query below then
    // picks the lines of one id. An id without rows ends in the "Missing" error checked in the
    // last test.
    if (!m_written)
    {
      zvtest::WriteTable(m_dir.Path().string(), "GModifL", zvtest::RowsToCsv(m_rows));
      m_written = true;
    }
    char query[512];
    BuildFieldQuery(query, "BELONGS_TO", id.c_str(), false);
    return OpenDbTable(zvtest::SharedEnvironment(), m_dir.Path().string().c_str(), "GModifL.dbf", query);
  }
  // The table lives only inside this call, so M has to read its lines in the constructor. Bad
  // lines therefore throw here.
  template <class M> std::unique_ptr<M> Make(const std::string& id)
  {
    CDBTable table = Open(id);
    return std::make_unique<M>(CKelmoraID(id.c_str()), table, *s_registry);
  }
  template <class M> std::string Error(const std::string& id)
  {
    // Only the loader's own exception becomes text; an exception of an unrelated type escapes and
    // fails the test.
    try
    {
      Make<M>(id);
    }
    catch (const KyDbException& e)
    {
      return e.what();
    }
    return "no error";
  }

  // Static because googletest makes a new fixture object for each test, while the loaded tables
  // are shared. The folder, rows and flag below start afresh each time.
  static CGlobalData* s_registry;
  zvtest::TempDir m_dir;
  // The first row is the header, and Lines fills its columns in this order. NUMBER has room for
  // the ten digits of INT32_MAX, which the bound checks store.
  CsvRows m_rows{{"BELONGS_TO:C:10", "TYPE:N:5", "PERCENT:N:5", "NUMBER:N:11", "IMMUNITY:N:5",
                  "IMMUNECAT:N:5", "MOVE:N:5", "ABILITY:N:5"}};
  bool m_written = false;
};

CGlobalData* ModifierChainTest::s_registry = nullptr;

// Puts modifier on top of below without taking ownership, so both must outlive the reads that
// follow. The upward link is set only when below is itself a modifier; a plain unit gets none.
template <class M> M* Stack(M* modifier, IUsUnit* below)
{
  modifier->SetPrev(below);
  if (CUmModifier* lower = dynamic_cast<CUmModifier*>(below))
  {
    lower->SetNext(modifier);
  }
  return modifier;
}

TEST_F(ModifierChainTest, SoldierValuesAreChangedAndClamped)
{
  struct Case
  {
    const char* id;
    const LModifierElement* type;
    int value;
    int hitPoints, armor;
    int expectedHitPoints, expectedArmor;
  };
  // Hit points change by percent and end between 1 and 1000: 600 raised by 100 percent would be
  // 1200 and gives 1000, 40 lowered by 100 percent would be 0 and gives 1. Half of 15 is 7.5 and
  // must come out as 8. Armor changes by points and ends between 0 and 90: 80 + 20 gives 90, 30 -
  // 50 gives 0. The INT32_MAX row checks that 30 plus the largest amount gives 90 and does not
  // wrap to a negative sum.
  const Case cases[] = {
      {"G000UM7001", &LModifierElement::L_HP, 20, 100, 0, 120, 0},
      {"G000UM7002", &LModifierElement::L_HP, -20, 100, 0, 80, 0},
      {"G000UM7003", &LModifierElement::L_HP, 100, 600, 0, 1000, 0},
      {"G000UM7004", &LModifierElement::L_HP, -50, 15, 0, 8, 0},
      {"G000UM7005", &LModifierElement::L_HP, -100, 40, 0, 1, 0},
      {"G000UM7006", &LModifierElement::L_ARMOR, -50, 100, 30, 100, 0},
      {"G000UM7007", &LModifierElement::L_ARMOR, 20, 100, 80, 100, 90},
      {"G000UM7008", &LModifierElement::L_ARMOR, INT32_MAX, 100, 30, 100, 90},
  };
  for (const Case& c : cases)
  {
    bool hp = c.type == &LModifierElement::L_HP;
    // Hit points go into PERCENT and armor into NUMBER. All cases are added before the next loop
    // makes the first modifier, which writes the file.
    Lines(c.id, {{c.type, hp ? Id(c.value) : "", hp ? "" : Id(c.value)}});
  }
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.id);
    FakeUnit unit;
    unit.hitPoints = c.hitPoints;
    unit.armor = c.armor;
    auto modifier = Make<CUmUnit>(c.id);
    Stack(modifier.get(), &unit);
    IUsSoldier* soldier = CastToSoldier(modifier.get());
    ASSERT_NE(soldier, nullptr);
    EXPECT_EQ(soldier->GetHitPoints(), c.expectedHitPoints);
    EXPECT_EQ(soldier->GetArmor().Get(), c.expectedArmor);
    // Identity passes through the modifier: the id is the unit's, not c.id.
    EXPECT_EQ(*modifier->GetId(), unit.id);
    EXPECT_EQ(modifier->GetCategory(), &LUnitCategory::L_SOLDIER);
  }
}

TEST_F(ModifierChainTest, RegenerationTakesTheLargerValue)
{
  // Regeneration is not added up: 10 on a unit with 20 leaves 20, where a sum would give 30, and
  // 30 on the same unit gives 30, where a sum would give 50.
  Lines("G000UM7011", {{&LModifierElement::L_REGENERATION, "10"}});
  Lines("G000UM7012", {{&LModifierElement::L_REGENERATION, "30"}});
  FakeUnit unit;
  unit.regeneration = CPercent(20);
  auto weaker = Make<CUmUnit>("G000UM7011");
  auto stronger = Make<CUmUnit>("G000UM7012");
  Stack(weaker.get(), &unit);
  EXPECT_EQ(weaker->GetRegeneration()->Get(), 20);
  // Placed on the unit itself and not on weaker, so 30 is compared with the unit's own 20.
  Stack(stronger.get(), &unit);
  EXPECT_EQ(stronger->GetRegeneration()->Get(), 30);
}

TEST_F(ModifierChainTest, ImmunityIsTheStrongerOfUnitAndModifier)
{
  const std::string fire = Id(LAttackSource::L_FIRE.GetId());
  const std::string water = Id(LAttackSource::L_WATER.GetId());
  Lines("G000UM7021", {{&LModifierElement::L_IMMUNITY, "", "", fire, Id(LImmuneCat::L_ALWAYS.GetId())}});
  Lines("G000UM7022", {{&LModifierElement::L_IMMUNITY, "", "", fire, Id(LImmuneCat::L_NOTIMMUNE.GetId())}});
  Lines("G000UM7023", {{&LModifierElement::L_IMMUNITY, "", "", water, Id(LImmuneCat::L_ALWAYS.GetId())}});
  struct Case
  {
    const char* id;
    const LImmuneCat* fireAnswer;
  };
  // The unit has L_ONCE against fire. L_ALWAYS is stronger and wins, L_NOTIMMUNE is weaker and
  // loses, and a line for water leaves the fire answer alone.
  for (const Case& c : {Case{"G000UM7021", &LImmuneCat::L_ALWAYS}, Case{"G000UM7022", &LImmuneCat::L_ONCE},
                        Case{"G000UM7023", &LImmuneCat::L_ONCE}})
  {
    SCOPED_TRACE(c.id);
    FakeUnit unit;
    unit.immunities[LAttackSource::L_FIRE.GetId()] = &LImmuneCat::L_ONCE;
    auto modifier = Make<CUmUnit>(c.id);
    Stack(modifier.get(), &unit);
    EXPECT_EQ(*modifier->GetImmunity(&LAttackSource::L_FIRE), *c.fireAnswer);
    // An immunity line counts as a bonus by itself, even the L_NOTIMMUNE one that changes nothing
    // on this unit.
    EXPECT_TRUE(modifier->HasBonus());
    EXPECT_FALSE(modifier->HasPenalty());
  }
}

TEST_F(ModifierChainTest, AttackIsSeenThroughTheModifier)
{
  Lines("G000UM7031", {{&LModifierElement::L_QTY_DAMAGE, "20"}});
  Lines("G000UM7032", {{&LModifierElement::L_QTY_DAMAGE, "50"},
                       {&LModifierElement::L_POWER, "50"},
                       {&LModifierElement::L_INITIATIVE, "-100"}});
  // Zero damage raised by 20 percent is still 0 and is then lifted to the lower bound of 1. Power
  // and healing have no line in this modifier, so they stay 0 and 25.
  FakeUnit healer;
  healer.attack->damage = 0;
  healer.attack->power = 0;
  healer.attack->heal = 25;
  auto modifier = Make<CUmAttack>("G000UM7031");
  Stack(modifier.get(), &healer);
  IAttack* attack = modifier->GetAttack();
  ASSERT_NE(attack, nullptr);
  EXPECT_EQ(attack, modifier->GetAttack());
  EXPECT_EQ(attack->GetQtyDamage(), 1);
  EXPECT_EQ(attack->GetPower().Get(), 0);
  EXPECT_EQ(attack->GetQtyHeal(), 25);
  EXPECT_EQ(attack->GetId(), healer.attack->GetId());

  FakeUnit fighter;
  fighter.attack->damage = 200;
  fighter.attack->power = 80;
  fighter.attack->initiative = 40;
  auto strong = Make<CUmAttack>("G000UM7032");
  Stack(strong.get(), &fighter);
  // Damage 200 plus 50 percent is 300 and stops at 250, power 80 stops at 100, and initiative 40
  // less 100 percent is 0 and is raised to 1. Two values go up and one goes down, so both flags
  // below are true.
  EXPECT_EQ(strong->GetAttack()->GetQtyDamage(), 250);
  EXPECT_EQ(strong->GetAttack()->GetPower().Get(), 100);
  EXPECT_EQ(strong->GetAttack()->GetInitiative(), 1);
  EXPECT_TRUE(strong->HasBonus());
  EXPECT_TRUE(strong->HasPenalty());
  // A copy carries the percentages but no base attack of its own.
  std::unique_ptr<CUmModifier> copy(strong->Clone());
  auto* copied = dynamic_cast<CUmAttack*>(copy.get());
  ASSERT_NE(copied, nullptr);
  // The copy must be linked to a unit before its attack is read. It then works out 250 from the
  // fighter's 200 by itself, through an attack object separate from the one in strong.
  copied->SetPrev(&fighter);
  EXPECT_EQ(copied->GetAttack()->GetQtyDamage(), 250);
  EXPECT_NE(copied->GetAttack(), strong->GetAttack());
}

TEST_F(ModifierChainTest, StackValuesAreChangedAndClamped)
{
  // Scouting and leadership change by points in NUMBER and movement by percent, while the last two
  // lines name the ground and the ability they add.
  Lines(
      "G000UM7041",
      {{&LModifierElement::L_SCOUTING_RANGE, "", "2"},
       {&LModifierElement::L_LEADERSHIP, "", "-3"},
       {&LModifierElement::L_MOVE_ALLOWANCE, "50"},
       {&LModifierElement::L_MOVE_ABILITY, "", "", "", "", Id(LGroundCategory::L_WATER.GetId())},
       {&LModifierElement::L_LEADER_ABILITY, "", "", "", "", "", Id(LLeaderAbility::L_BANNER_USE.GetId())}});
  Lines("G000UM7042", {{&LModifierElement::L_SCOUTING_RANGE, "", Id(INT32_MAX)},
                       {&LModifierElement::L_LEADERSHIP, "", Id(INT32_MAX)}});
  FakeUnit leader;
  leader.leads = true;
  leader.scouting = 7;
  leader.leadership = 1;
  leader.movement = 20;
  leader.grounds = {LGroundCategory::L_PLAIN.GetId()};
  auto modifier = Make<CUmStack>("G000UM7041");
  Stack(modifier.get(), &leader);
  IUsStackLeader* view = CastToStackLeader(modifier.get());
  ASSERT_EQ(view, static_cast<IUsStackLeader*>(modifier.get()));
  // Scouting 7 + 2 is cut to 7, leadership 1 - 3 is raised to 1, and movement 20 plus 50 percent
  // is 30.
  EXPECT_EQ(view->GetScoutingRange(), 7);
  EXPECT_EQ(view->GetLeadership(), 1);
  EXPECT_EQ(view->GetMovement(), 30);
  // Abilities add up: water comes from the modifier, plain from the unit, and mountain from
  // neither.
  EXPECT_TRUE(view->HasMoveAbility(&LGroundCategory::L_WATER));
  EXPECT_TRUE(view->HasMoveAbility(&LGroundCategory::L_PLAIN));
  EXPECT_FALSE(view->HasMoveAbility(&LGroundCategory::L_MOUNTAIN));
  EXPECT_TRUE(view->HasLeaderAbility(&LLeaderAbility::L_BANNER_USE));
  EXPECT_FALSE(view->HasLeaderAbility(&LLeaderAbility::L_ROD));
  // The soldier view passes through to the unit below.
  EXPECT_EQ(CastToSoldier(modifier.get()), static_cast<IUsSoldier*>(&leader));

  FakeUnit soldier;
  // Both fakes report L_SOLDIER as their category, yet only the leading one is accepted, so the
  // check on a unit cannot go by category alone. The checks on a bare category refuse L_SOLDIER.
  EXPECT_FALSE(modifier->CanApplyToUnit(&soldier));
  EXPECT_TRUE(modifier->CanApplyToUnit(&leader));
  EXPECT_FALSE(modifier->CanApplyToCategory(&LUnitCategory::L_SOLDIER));
  EXPECT_FALSE(modifier->CanApplyToCategory(&LUnitCategory::L_GUARDIAN));
  EXPECT_TRUE(modifier->CanApplyToCategory(&LUnitCategory::L_LEADER));
  EXPECT_TRUE(modifier->CanApplyToCategory(&LUnitCategory::L_ILLUSION));

  // The largest amounts a table holds still end at the bounds.
  auto huge = Make<CUmStack>("G000UM7042");
  Stack(huge.get(), &leader);
  EXPECT_EQ(huge->GetScoutingRange(), 7);
  EXPECT_EQ(huge->GetLeadership(), 6);
}

TEST_F(ModifierChainTest, EveryModifierClampsItsOwnResultSoOrderMatters)
{
  Lines("G000UM7051", {{&LModifierElement::L_ARMOR, "", "20"}, {&LModifierElement::L_HP, "50"}});
  Lines("G000UM7052", {{&LModifierElement::L_ARMOR, "", "-20"}, {&LModifierElement::L_HP, "-50"}});
  struct Case
  {
    const char* lower;
    const char* upper;
    int lowerArmor, upperArmor, lowerHp, upperHp;
  };
  // In the first case armor 80 + 20 is cut to 90, and 90 - 20 gives 70. In the second 80 - 20
  // gives 60, and 60 + 20 gives 80 without meeting a bound. One clamp at the very end would give
  // 80 both times. Hit points meet no bound, so 100 goes through 150 or 50 and ends at 75 either
  // way.
  for (const Case& c :
       {Case{"G000UM7051", "G000UM7052", 90, 70, 150, 75}, Case{"G000UM7052", "G000UM7051", 60, 80, 50, 75}})
  {
    FakeUnit unit;
    unit.armor = 80;
    unit.leads = true;
    auto lower = Make<CUmUnit>(c.lower);
    auto upper = Make<CUmUnit>(c.upper);
    Stack(lower.get(), &unit);
    Stack(upper.get(), lower.get());
    EXPECT_EQ(lower->GetNext(), upper.get());
    EXPECT_EQ(upper->GetPrev(), lower.get());
    // CastToModifier tells whether another modifier lies below. It gives null for the unit at the
    // bottom and accepts null, so a walk down the chain can end on either.
    EXPECT_EQ(CastToModifier(upper->GetPrev()), lower.get());
    EXPECT_EQ(CastToModifier(lower->GetPrev()), nullptr);
    EXPECT_EQ(CastToModifier(nullptr), nullptr);
    EXPECT_EQ(lower->GetArmor().Get(), c.lowerArmor);
    EXPECT_EQ(upper->GetArmor().Get(), c.upperArmor);
    EXPECT_EQ(lower->GetHitPoints(), c.lowerHp);
    EXPECT_EQ(CastToSoldier(upper.get())->GetHitPoints(), c.upperHp);
    // Interfaces the modifiers do not change come from the unit type.
    EXPECT_EQ(CastToStackLeader(upper.get()), static_cast<IUsStackLeader*>(&unit));
    EXPECT_EQ(*upper->GetId(), unit.id);
  }
}

TEST_F(ModifierChainTest, BonusAndPenalty)
{
  // The modifiers in this test are never put on a unit, so the flags must come from the lines
  // alone.
  Lines("G000UM7061", {{&LModifierElement::L_ARMOR, "", "-20"}});
  Lines("G000UM7062", {{&LModifierElement::L_HP, "-10"},
                       {&LModifierElement::L_IMMUNITY, "", "", Id(LAttackSource::L_MIND.GetId()),
                        Id(LImmuneCat::L_ONCE.GetId())}});
  Lines("G000UM7063", {{&LModifierElement::L_MOVE_ALLOWANCE, "-25"}});
  auto lowering = Make<CUmUnit>("G000UM7061");
  EXPECT_TRUE(lowering->HasPenalty());
  EXPECT_FALSE(lowering->HasBonus());
  auto mixed = Make<CUmUnit>("G000UM7062");
  EXPECT_FALSE(mixed->HasPenalty());
  EXPECT_TRUE(mixed->HasBonus());
  auto slowing = Make<CUmStack>("G000UM7063");
  EXPECT_TRUE(slowing->HasPenalty());
  EXPECT_FALSE(slowing->HasBonus());
}

TEST_F(ModifierChainTest, BadLinesStopTheLoadWithTheirMessages)
{
  // The ids stand for a type given twice, an amount of zero, a type of another modifier class, a
  // negative regeneration and a type that is refused. G000UM7070, read below, gets no rows at all.
  Lines("G000UM7071", {{&LModifierElement::L_HP, "10"}, {&LModifierElement::L_HP, "20"}});
  Lines("G000UM7072", {{&LModifierElement::L_ARMOR, "", "0"}});
  Lines("G000UM7073", {{&LModifierElement::L_POWER, "10"}});
  Lines("G000UM7074", {{&LModifierElement::L_REGENERATION, "-5"}});
  Lines("G000UM7075", {{&LModifierElement::L_QTY_TARGET, "", "1"}});
  // Repeats the text that BuildFieldQuery makes for these ids, because the messages quote the
  // query. A change of the query form has to be made here too.
  auto query = [](const char* id) { return std::string("UPPER(BELONGS_TO) = \"") + id + "\""; };
  const std::string path = Path();
  // These messages are compared in full, with their spaces and line breaks, and the layout differs
  // from one kind of error to another.
  EXPECT_EQ(Error<CUmUnit>("G000UM7070"), "DB: Missing 'G000UM7070' from '" + path + "'");
  EXPECT_EQ(Error<CUmUnit>("G000UM7071"), "DB: Error loading modifier. Duplicate entry for type '" +
                                              Id(LModifierElement::L_HP.GetId()) + "' in table '" + path +
                                              "'. \n    Query: " + query("G000UM7071"));
  EXPECT_EQ(Error<CUmUnit>("G000UM7072"),
            "DB: Error loading modifier. \nInvalid value for field 'NUMBER', modifier category 'L_ARMOR'. \n"
            "    Table: '" +
                path + "' \n    Query: '" + query("G000UM7072") + "'");
  EXPECT_EQ(Error<CUmUnit>("G000UM7073"), "DB: Error loading modifier. Invalid type '" +
                                              Id(LModifierElement::L_POWER.GetId()) + "' in table '" + path +
                                              "'. \n    Query: " + query("G000UM7073"));
  EXPECT_EQ(Error<CUmUnit>("G000UM7074"), "DB: Invalid value '-5' in field 'PERCENT' in table '" + path +
                                              "'\n    Query is '" + query("G000UM7074") + "'");
  // L_QTY_TARGET belongs to no class; a power line is an attack's.
  EXPECT_EQ(Error<CUmAttack>("G000UM7073"), "no error");
  EXPECT_NE(Error<CUmAttack>("G000UM7075").find("Invalid type"), std::string::npos);
  // G000UM7071 also holds a duplicate, but for CUmStack the foreign type is what gets reported.
  EXPECT_NE(Error<CUmStack>("G000UM7071").find("Invalid type"), std::string::npos);
}
}
