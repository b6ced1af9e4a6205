/*
 * Follows a single unit through creation, naming, modifiers, hit points and experience, copying,
 * change of type and streaming. A unit starts as a bare id and refuses names, copying and writing
 * until Create or a read gives it a type. The tests then change it through methods whose bool
 * result tells whether the call was accepted, not whether a value moved. The streaming tests write
 * a unit to fields and read them, as they are or with one field altered, into a fresh unit.
 */
#include "ObjectFixtures.h"
#include "ScenarioFixture.h"
#include "UnitFixtures.h"

#include "Data/Units/IUsRacialSoldier.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/CScenarioText.h"
#include "Scenario/Units/CKelUnit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using zvtest::Fields;
using zvtest::IdText;
using zvtest::MakeUnit;

class Unit : public ::testing::Test
{
protected:
  // Types and modifiers are looked up in the process-wide data, so it has to be loaded before a
  // test makes a unit.
  void SetUp() override { ASSERT_TRUE(zvtest::LoadProcessGlobalData()); }

  static const IUsSoldier* Soldier(const CKelUnit& unit) { return CastToSoldier(unit.GetUnitType()); }
};

TEST_F(Unit, CreateGivesTypeTurnFullHitPointsAndALeadersName)
{
  const CKelmoraID soldierType = zvtest::SmallSoldier();
  const CKelmoraID leaderType = zvtest::LeaderType();
  const CKelmoraID id = zvtest::UnitId(1, 11);
  CKelUnit unit(&id);
  EXPECT_FALSE(unit.IsCreated());
  EXPECT_EQ(unit.GetCreationTurn()->Get(), -1);
  // These two values lie just outside the accepted turns, which begin at -1; the unit stays
  // uncreated, so the later Create can still succeed.
  for (int turn : {-2, 1000})
  {
    EXPECT_FALSE(unit.Create(nullptr, soldierType, CTurnNumber(turn))) << turn;
  }
  EXPECT_FALSE(unit.Create(nullptr, CKelmoraID("G000UU0999"), CTurnNumber(0)));
  ASSERT_TRUE(unit.Create(nullptr, soldierType, CTurnNumber(5)));
  // A unit that has a type cannot be created again; it has to be cleared first, as the end of this
  // test does.
  EXPECT_FALSE(unit.Create(nullptr, soldierType, CTurnNumber(5)));
  EXPECT_EQ(unit.GetCreationTurn()->Get(), 5);
  EXPECT_EQ(unit.GetHp(), Soldier(unit)->GetHitPoints());
  EXPECT_EQ(unit.GetXp(), 0);
  EXPECT_TRUE(unit.IsAlive());
  EXPECT_TRUE(unit.IsSmall());
  EXPECT_STREQ(unit.GetName(), Soldier(unit)->GetName());
  // An ordinary soldier shows the name of its type and keeps its own name text empty. A leader
  // gets a text of its own, filled alike for each language compared below.
  EXPECT_STREQ(unit.GetNameText()->English().c_str(), "");

  auto leader = MakeUnit(1, 12, leaderType);
  EXPECT_STREQ(leader->GetName(), Soldier(*leader)->GetName());
  EXPECT_EQ(leader->GetNameText()->French(), leader->GetNameText()->English());

  EXPECT_TRUE(unit.Clear(nullptr));
  EXPECT_FALSE(unit.IsCreated());
  EXPECT_FALSE(unit.Clear(nullptr));
  // Clear leaves the unit ready for a new Create, and -1 is accepted as a turn although an
  // uncreated unit reports the same number. IsCreated is therefore the way to tell the two apart.
  EXPECT_TRUE(unit.Create(nullptr, soldierType, CTurnNumber(-1)));
}

TEST_F(Unit, OnlyALeaderTakesANameOfAtMostEighteenCharacters)
{
  auto leader = MakeUnit(1, 11, zvtest::LeaderType());
  auto soldier = MakeUnit(1, 12, zvtest::SmallSoldier());
  const std::string eighteen(18, 'a');
  // The limit is inclusive: 18 characters pass and 19 are refused outright, not cut short.
  EXPECT_FALSE(leader->SetName(nullptr, (eighteen + "b").c_str()));
  EXPECT_FALSE(leader->SetName(nullptr, nullptr));
  EXPECT_TRUE(leader->SetName(nullptr, eighteen.c_str()));
  EXPECT_EQ(leader->GetName(), eighteen);
  const std::string before = soldier->GetName();
  // Naming an ordinary soldier counts as success but changes nothing, so a caller cannot take the
  // result as proof that the name was stored.
  EXPECT_TRUE(soldier->SetName(nullptr, "Hedda"));
  EXPECT_EQ(soldier->GetName(), before);

  const CKelmoraID id = zvtest::UnitId(1, 13);
  CKelUnit notCreated(&id);
  EXPECT_FALSE(notCreated.SetName(nullptr, "Hedda"));
}

TEST_F(Unit, ModifiersStackInOrderAndLeaveFromTheTop)
{
  const CKelmoraID type = zvtest::SmallSoldier();
  auto unit = MakeUnit(1, 11, type);
  const std::vector<CKelmoraID> modifiers = zvtest::ApplicableModifiers(type, 2);
  ASSERT_EQ(modifiers.size(), 2u);
  const CKelmoraID a = modifiers[0];
  const CKelmoraID b = modifiers[1];
  // The same modifier may be listed twice, and the order of adding is kept, so the list reads a,
  // b, a.
  for (const CKelmoraID& id : {a, b, a})
  {
    ASSERT_TRUE(unit->AddModifier(nullptr, id)) << IdText(id);
  }
  CKelUnit::ModifierIds ids;
  ASSERT_TRUE(unit->GetModifierIds(&ids));
  EXPECT_EQ(ids, (CKelUnit::ModifierIds{a, b, a}));
  // The unit still answers as its type.
  EXPECT_EQ(*unit->GetUnitType()->GetId(), type);

  EXPECT_FALSE(unit->AddModifier(nullptr, CKelmoraID("G000UM0999")));
  EXPECT_FALSE(unit->RemoveModifier(nullptr, CKelmoraID("G000UM0999")));
  // Of two equal entries the last one added goes first: a, b, a becomes a, b. The next removal of
  // a takes the one beneath b, so a modifier need not be on top to be removed.
  EXPECT_TRUE(unit->RemoveModifier(nullptr, a));
  unit->GetModifierIds(&ids);
  EXPECT_EQ(ids, (CKelUnit::ModifierIds{a, b}));
  EXPECT_TRUE(unit->RemoveModifier(nullptr, a));
  EXPECT_TRUE(unit->RemoveModifier(nullptr, b));
  EXPECT_FALSE(unit->RemoveModifier(nullptr, b));
  unit->GetModifierIds(&ids);
  EXPECT_TRUE(ids.empty());
  // This compares pointers, not ids: without modifiers the unit answers with the very type object
  // of the global data again.
  EXPECT_EQ(unit->GetUnitType(), zvtest::UnitType(type));
}

TEST_F(Unit, AModifierThatDoesNotApplyIsRefused)
{
  const CKelmoraID soldier = zvtest::SmallSoldier();
  const CKelmoraID leader = zvtest::LeaderType();
  const CKelmoraID leadersOnly = zvtest::LeaderOnlyModifier();
  ASSERT_TRUE(leadersOnly.IsValid());
  auto unit = MakeUnit(1, 11, soldier);
  // The modifier exists and is valid, so the refusal comes from the unit's type; the leader below
  // accepts the same id.
  EXPECT_FALSE(unit->AddModifier(nullptr, leadersOnly));
  EXPECT_TRUE(MakeUnit(1, 12, leader)->AddModifier(nullptr, leadersOnly));
}

TEST_F(Unit, HitPointsAndExperienceStayWithinTheirLimits)
{
  auto unit = MakeUnit(1, 11, zvtest::SmallSoldier());
  const int maxHp = Soldier(*unit)->GetHitPoints();
  const int maxXp = Soldier(*unit)->GetXpNext();
  // Revive is for the dead alone and fails on a living unit.
  EXPECT_FALSE(unit->Revive(nullptr));
  EXPECT_TRUE(unit->ChangeHp(nullptr, 1000));
  EXPECT_EQ(unit->GetHp(), maxHp);
  EXPECT_TRUE(unit->ChangeXp(nullptr, 1 << 30));
  EXPECT_EQ(unit->GetXp(), maxXp);
  EXPECT_TRUE(unit->ChangeXp(nullptr, -(1 << 30)));
  EXPECT_EQ(unit->GetXp(), 0);
  // One above the smallest int, so adding the current positive hit points cannot overflow; the sum
  // is then held at 0, which means death.
  EXPECT_TRUE(unit->ChangeHp(nullptr, -2147483647));
  EXPECT_EQ(unit->GetHp(), 0);
  EXPECT_FALSE(unit->IsAlive());
  // The dead stay dead until revived.
  EXPECT_TRUE(unit->ChangeHp(nullptr, 5));
  EXPECT_TRUE(unit->ChangeXp(nullptr, 5));
  EXPECT_EQ(unit->GetHp(), 0);
  EXPECT_EQ(unit->GetXp(), 0);
  EXPECT_TRUE(unit->Revive(nullptr));
  // Revival gives a single hit point, not full health, and from then on changes count again: 1 + 5
  // = 6.
  EXPECT_EQ(unit->GetHp(), 1);
  EXPECT_TRUE(unit->ChangeHp(nullptr, 5));
  EXPECT_EQ(unit->GetHp(), 6);
}

TEST_F(Unit, OverlayCopiesTheOtherUnit)
{
  const CKelmoraID leaderType = zvtest::LeaderType();
  auto model = MakeUnit(1, 11, leaderType);
  model->SetName(nullptr, "Ysolde");
  const std::vector<CKelmoraID> modifiers = zvtest::ApplicableModifiers(leaderType, 2);
  for (const CKelmoraID& id : modifiers)
  {
    model->AddModifier(nullptr, id);
  }
  // Moving both values off their starting points makes sure that the copy takes the model's state
  // and is not merely set up afresh from the type.
  model->ChangeHp(nullptr, -3);
  model->ChangeXp(nullptr, 7);

  auto copy = MakeUnit(1, 12, zvtest::SmallSoldier());
  const CKelmoraID id = zvtest::UnitId(1, 13);
  CKelUnit notCreated(&id);
  // Both sides must have been created: an uncreated unit can be neither the source nor the target.
  EXPECT_FALSE(copy->Overlay(nullptr, notCreated));
  EXPECT_FALSE(notCreated.Overlay(nullptr, *model));
  ASSERT_TRUE(copy->Overlay(nullptr, *model));
  EXPECT_EQ(copy->GetCreationTurn()->Get(), 1);
  EXPECT_STREQ(copy->GetName(), "Ysolde");
  EXPECT_EQ(copy->GetHp(), model->GetHp());
  EXPECT_EQ(copy->GetXp(), 7);
  CKelUnit::ModifierIds ids;
  copy->GetModifierIds(&ids);
  EXPECT_EQ(ids, modifiers);
  // The copy began as a small soldier, so the leader type shows that Overlay replaces the type as
  // well as the values.
  EXPECT_EQ(*copy->GetUnitType()->GetId(), leaderType);
}

TEST_F(Unit, ChangeTypeKeepsTheModifiersOfTheSameKind)
{
  const CKelmoraID start = zvtest::LineStartSoldier();
  auto unit = MakeUnit(1, 11, start);
  const std::vector<CKelmoraID> modifiers = zvtest::ApplicableModifiers(start, 1);
  ASSERT_TRUE(unit->AddModifier(nullptr, modifiers[0]));
  unit->ChangeXp(nullptr, 10);
  // Picks a type whose previous type is the starting one, which makes it a direct step up the same
  // line.
  const CKelmoraID target = zvtest::FindUnitType(
      [&](IUsUnit* type)
      {
        const IUsRacialSoldier* soldier = CastToRacialSoldier(type);
        return soldier != nullptr && soldier->GetPrevId() != nullptr && *soldier->GetPrevId() == start;
      });

  EXPECT_FALSE(unit->ChangeType(nullptr, zvtest::LeaderType()));
  EXPECT_FALSE(unit->ChangeType(nullptr, CKelmoraID("G000UU0999")));
  // A refused change must leave the unit as it was, including the 10 experience points gained
  // above.
  EXPECT_EQ(*unit->GetUnitType()->GetId(), start);
  EXPECT_EQ(unit->GetXp(), 10);

  ASSERT_TRUE(unit->ChangeType(nullptr, target));
  EXPECT_EQ(*unit->GetUnitType()->GetId(), target);
  // The new type brings full hit points and sets experience back to 0, while the modifier stays.
  // The maximum is read after the change, so it is that of the new type.
  EXPECT_EQ(unit->GetHp(), Soldier(*unit)->GetHitPoints());
  EXPECT_EQ(unit->GetXp(), 0);
  CKelUnit::ModifierIds ids;
  unit->GetModifierIds(&ids);
  EXPECT_EQ(ids, modifiers);
}

TEST_F(Unit, StreamsTypeModifiersAndValues)
{
  const CKelmoraID leaderType = zvtest::LeaderType();
  auto unit = MakeUnit(1, 11, leaderType);
  unit->SetName(nullptr, "Ysolde");
  const std::vector<CKelmoraID> modifiers = zvtest::ApplicableModifiers(leaderType, 3);
  for (const CKelmoraID& id : modifiers)
  {
    unit->AddModifier(nullptr, id);
  }
  unit->ChangeHp(nullptr, -1);
  unit->ChangeXp(nullptr, 4);
  const Fields written = zvtest::WriteFields(unit.get());
  std::vector<std::string> names;
  for (const auto& field : written)
  {
    names.push_back(field.name);
  }
  // The third field is named after the unit's own id, with 11 written in hex as 000b. Its value is
  // the number of MODIF_ID fields that follow, here 3, so the count must agree with them.
  const std::vector<std::string> expected = {
      "UNIT_ID",  "TYPE",     "S001UN000b",       "MODIF_ID",        "MODIF_ID",
      "MODIF_ID", "CREATION", "NAME_TXT_ENGLISH", "NAME_TXT_GERMAN", "NAME_TXT_FRENCH",
      "HP",       "XP"};
  EXPECT_EQ(names, expected);
  EXPECT_EQ(zvtest::FieldValue(written, "S001UN000b"), "3");

  const CKelmoraID id = zvtest::UnitId(1, 11);
  CKelUnit read(&id);
  ASSERT_EQ(zvtest::ReadFields(&read, written), "");
  CKelUnit::ModifierIds ids;
  read.GetModifierIds(&ids);
  EXPECT_EQ(ids, modifiers);
  EXPECT_STREQ(read.GetName(), "Ysolde");
  EXPECT_EQ(read.GetHp(), unit->GetHp());
  EXPECT_EQ(read.GetXp(), 4);
  // Writing the unit just read has to give the same fields in the same order, which also covers
  // values not compared one by one, such as the creation turn.
  EXPECT_EQ(zvtest::WriteFields(&read), written);

  const CKelmoraID empty = zvtest::UnitId(1, 12);
  CKelUnit notCreated(&empty);
  zvtest::CMemoryStreamEnv env;
  // Without a type there is nothing to write, so Stream reports failure.
  EXPECT_FALSE(notCreated.Stream(nullptr, &env));
}

TEST_F(Unit, ReadingChecksTypeModifiersAndKeepsValuesInRange)
{
  const CKelmoraID soldierType = zvtest::SmallSoldier();
  auto unit = MakeUnit(1, 11, soldierType);
  const int maxHp = Soldier(*unit)->GetHitPoints();
  const CKelmoraID modifier = zvtest::ApplicableModifiers(soldierType, 1)[0];
  unit->AddModifier(nullptr, modifier);
  const Fields written = zvtest::WriteFields(unit.get());
  struct Case
  {
    const char* field;
    std::string value;
    std::string error; // empty: the read succeeds
  };
  // Values out of range are corrected for HP and XP but are errors elsewhere. A maximum plus 50
  // comes back as the unit's own hit points and -4 as 0, while a wrong id, type, modifier or turn
  // stops the read.
  const Case cases[] = {
      {"HP", std::to_string(maxHp + 50), ""},
      {"XP", "-4", ""},
      {"UNIT_ID", "S001UN000c", "Id 'S001UN000c' is not the object's 'S001UN000b', field 'UNIT_ID'"},
      {"TYPE", "G000UU0999", "KelUnit: Invalid unit type 'G000UU0999'"},
      {"MODIF_ID", "G000UM0999", "KelUnit: Invalid modifier 'G000UM0999', unit 'S001UN000b'"},
      {"MODIF_ID", IdText(zvtest::LeaderOnlyModifier()), "KelUnit: Invalid modifier"},
      {"CREATION", "1000", "Invalid turn '1000', field 'CREATION'"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.field);
    const CKelmoraID id = zvtest::UnitId(1, 11);
    // A fresh unit for each case keeps a failed read from affecting the next one. Its id must be
    // that of the written unit, or the UNIT_ID check would fail in every case.
    CKelUnit read(&id);
    const std::string error = zvtest::ReadFields(&read, zvtest::WithField(written, c.field, c.value));
    if (c.error.empty())
    {
      EXPECT_EQ(error, "");
      EXPECT_EQ(read.GetHp(), unit->GetHp());
      EXPECT_EQ(read.GetXp(), 0);
    }
    else
    {
      // The expected text need only occur within the message, so a case may give just its
      // beginning.
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
}
}
