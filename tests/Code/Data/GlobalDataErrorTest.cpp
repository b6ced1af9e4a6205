/*
 * Loads damaged copies of the game data and checks how the registry reports them. Each entry of
 * the first table names edits to CSV sources, the step that must fail and the exact message; the
 * parameterized test rebuilds those tables in a fresh copy and calls Load step by step until it
 * answers something other than 1. A second table holds values at the limits, which must load
 * completely. The remaining tests cover what a failure leaves behind: tables already built, the
 * step that runs next, and the category constants, which are shared by all registries of the
 * process.
 */
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "GameDataFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using zvtest::AppendCsvLine;
using zvtest::GameDataCopy;
using zvtest::ReplaceCsvLine;
using zvtest::SetCsvField;

using Edit = std::function<std::string(const std::string&)>;

// One damaged data set and the failure it must cause. The name becomes part of the test's name, so
// it has to be unique and made of letters and digits.
struct BrokenCopy
{
  const char* name;
  // Tables rewritten from edited copies of their sources.
  std::vector<std::pair<const char*, Edit>> edits;
  // The failing step (0..5) and the exact message, given the copy's paths.
  int step;
  // A function rather than a text, because the path of the copy is known only once the test has
  // made it.
  std::function<std::string(const GameDataCopy&)> message;
};

// The helpers from here on build edits that run later, on the source text. The closure keeps the
// pointers, not the characters, so the arguments must outlive it, as string literals do.
Edit Field(const char* key, const char* field, const char* value)
{
  return [=](const std::string& csv) { return SetCsvField(csv, key, field, value); };
}

// Replaces the row with this key by the whole given line, key included, so it can also rename a
// key or spoil its spelling.
Edit Line(const char* key, const char* line)
{
  return [=](const std::string& csv) { return ReplaceCsvLine(csv, key, line); };
}

// Adds a row and leaves the existing ones alone, which is how the duplicate cases get a second row
// with a key already used.
Edit Append(const char* line)
{
  return [=](const std::string& csv) { return AppendCsvLine(csv, line); };
}

// For messages that hold no path: the copy is ignored.
std::function<std::string(const GameDataCopy&)> Text(const std::string& text)
{
  return [=](const GameDataCopy&) { return text; };
}

// A message that names a table of the copy: %T stands for its path.
std::function<std::string(const GameDataCopy&)> InTable(const char* file, const std::string& text)
{
  // The text is copied on each call, since the closure's own copy is const and has to keep its %T.
  return [=](const GameDataCopy& data)
  {
    std::string message = text;
    // Replaces the first %T only, and the text must contain one: otherwise find gives npos and
    // replace throws std::out_of_range.
    message.replace(message.find("%T"), 2, data.TablePath(file));
    return message;
  };
}

// Leaves %T in the text, so the result has to go through InTable. For HIT_POINT 1001 it gives "DB:
// Invalid value '1001' in field 'HIT_POINT' in table", followed by the path and the query line.
std::string Invalid(const char* value, const char* field)
{
  return std::string("DB: Invalid value '") + value + "' in field '" + field +
         "' in table '%T'\n    Query is '.T.'";
}

// The form that names the attack as well. POWER shows the difference from the plain form: 49 is
// reported with the attack, while 101, which is no percentage, is reported without it. This one
// also leaves %T to InTable.
std::string AttackInvalid(const char* value, const char* field, const char* attack)
{
  return std::string("DB: Invalid value '") + value + "' in field '" + field + "', Attack '" + attack +
         "'\n    Table is '%T'\n    Query is '.T.'";
}

// Names the table by its bare file name, so it is used with Text and not with InTable.
std::string UnitError(const char* what, const char* unit)
{
  return std::string("DB Unit: Error ") + what + " for unit '" + unit + "', table 'GUnits.dbf'";
}

// For references that name a missing or unsuitable record. These can be checked only when the
// tables on both sides are read, so the entries using it expect step 5.
std::string LinkError(const char* unit, const char* target)
{
  return std::string("GLOBAL: Error linking '") + unit + "' to '" + target + "' in file 'GUnits.dbf'";
}

// Ordered by the step that fails: texts in 0, lookup tables in 1, attacks and units in 2, links
// between tables in 5. Loading stops at the first failure, so an edit must break nothing that is
// checked earlier, or another message appears. Two limits can guard one column: ARMOR 91 and 101
// are separate entries though both expect the same form of message. An entry that changes two rows
// or fields of one table nests the calls in a single edit.
const BrokenCopy kBrokenCopies[] = {
    // The text table.
    {"DuplicateTextId",
     {{"TGlobal", Append("X100TA1011,Militia,Milice,Miliz")}},
     0,
     InTable("TGlobal.dbf", "DB: Duplicate id 'X100TA1011'. Table '%T'")},
    {"MalformedTextId",
     {{"TGlobal", Append("X100TA10G1,Militia,Milice,Miliz")}},
     0,
     InTable("TGlobal.dbf",
             "DB: Invalid value 'X100TA10G1' in field 'TXT_ID'.\n    Table is '%T'\n    Query is '.T.'")},
    // The lookup tables.
    {"MissingNamedConstant",
     {{"LGround", Line("1", "1,l_plain")}},
     1,
     Text("DB: Missing 'L_PLAIN' from 'LGround.dbf'")},
    {"RepeatedLookupText", {{"LAttR", Append("9,L_ANY")}}, 1, Text("DB: Error with file 'LAttR.dbf'")},
    {"RepeatedLookupId", {{"LAttR", Append("1,L_EVERY")}}, 1, Text("DB: Error with file 'LAttR.dbf'")},
    {"ResourceOutOfCurrencyOrder",
     {{"LRes", [](const std::string& csv)
       { return ReplaceCsvLine(ReplaceCsvLine(csv, "2", "2,L_ORANGE"), "3", "3,L_YELLOW"); }}},
     1,
     Text("DB: Error mismatch value '2' in table 'LRes.dbf'")},
    // Attacks.
    {"AttackInitiativeTooHigh",
     {{"GAttacks", Field("G000AA0001", "INITIATIVE", "151")}},
     2,
     InTable("GAttacks.dbf", AttackInvalid("151", "INITIATIVE", "G000AA0001"))},
    {"AttackInitiativeZero",
     {{"GAttacks", Field("G000AA0008", "INITIATIVE", "0")}},
     2,
     InTable("GAttacks.dbf", AttackInvalid("0", "INITIATIVE", "G000AA0008"))},
    {"DamagePowerTooLow",
     {{"GAttacks", Field("G000AA0001", "POWER", "49")}},
     2,
     InTable("GAttacks.dbf", AttackInvalid("49", "POWER", "G000AA0001"))},
    {"PowerNoPercentage",
     {{"GAttacks", Field("G000AA0001", "POWER", "101")}},
     2,
     InTable("GAttacks.dbf", Invalid("101", "POWER"))},
    {"DrainDamageTooHigh",
     {{"GAttacks", Field("G000AA0018", "QTY_DAM", "251")}},
     2,
     InTable("GAttacks.dbf", AttackInvalid("251", "QTY_DAM", "G000AA0018"))},
    {"BoostLevelTooHigh",
     {{"GAttacks", Field("G000AA0010", "LEVEL", "4")}},
     2,
     InTable("GAttacks.dbf", AttackInvalid("4", "LEVEL", "G000AA0010"))},
    {"AttackClassNotInLookup",
     {{"GAttacks", Field("G000AA0001", "CLASS", "99")}},
     2,
     InTable("GAttacks.dbf", "DB: Error finding lookup '99'. field 'CLASS', table '%T'")},
    {"AttackNameNotInTexts",
     {{"GAttacks", Field("G000AA0001", "NAME_TXT", "X100TAffff")}},
     2,
     InTable("GAttacks.dbf", "DB: Error missing requested text 'X100TAffff', field 'NAME_TXT', table '%T'")},
    {"DuplicateAttack",
     {{"GAttacks", Append("G000AA0001,X103TA0001,X104TA0001,3,1,3,50,80,25,,")}},
     2,
     InTable("GAttacks.dbf", "DB: Error duplicate record. id 'G000AA0001', table '%T'")},
    // Units and their side tables.
    {"UnitNameTooLong",
     {{"TGlobal", Line("X100TA1011", "X100TA1011,Militiaman of Ruthe,Milicien,Landwehrmann")}},
     2,
     Text("DB Unit: Unit name 'Militiaman of Ruthe' too long")},
    {"UnitNameEmpty",
     {{"TGlobal", Line("X100TA1011", "X100TA1011,,Milicien,Landwehrmann")}},
     2,
     Text("DB Unit: Unit name '' too long")},
    {"DuplicateImmunity",
     {{"GImmu", Append("G000UU4011,4,2")}},
     2,
     InTable("GImmu.dbf", "DB: Duplicate immunity for unit 'G000UU4011'. Table '%T'")},
    {"DuplicateMovement",
     {{"GMAbi", Append("G000UU1102,2")}},
     2,
     InTable("GMAbi.dbf", "DB: Duplicate movement for unit 'G000UU1102'. Table '%T'")},
    {"DuplicateLeaderAbility",
     {{"GLAbi", Append("G000UU1104,7")}},
     2,
     InTable("GLAbi.dbf", "DB: Duplicate ability for leader 'G000UU1104'. Table '%T'")},
    {"UnknownUnitCategory",
     {{"GUnits", Field("G000UU1011", "UNIT_CAT", "99")}},
     2,
     InTable("GUnits.dbf", "DB: Error finding lookup '99'. field 'UNIT_CAT', table '%T'")},
    // A category of the lookup table that no unit class stands for.
    {"UnitCategoryWithoutClass",
     {{"LUnitC", Append("9,L_MERCHANT")}, {"GUnits", Field("G000UU1011", "UNIT_CAT", "9")}},
     2,
     InTable("GUnits.dbf",
             "DB: Invalid value '9' in field 'UNIT_CAT'.\n    Table is '%T'\n    Query is '.T.'")},
    {"HitPointsTooHigh",
     {{"GUnits", Field("G000UU1011", "HIT_POINT", "1001")}},
     2,
     InTable("GUnits.dbf", Invalid("1001", "HIT_POINT"))},
    {"HitPointsZero",
     {{"GUnits", Field("G000UU1011", "HIT_POINT", "0")}},
     2,
     InTable("GUnits.dbf", Invalid("0", "HIT_POINT"))},
    {"ArmorTooHigh",
     {{"GUnits", Field("G000UU1011", "ARMOR", "91")}},
     2,
     InTable("GUnits.dbf", Invalid("91", "ARMOR"))},
    {"ArmorNoPercentage",
     {{"GUnits", Field("G000UU1011", "ARMOR", "101")}},
     2,
     InTable("GUnits.dbf", Invalid("101", "ARMOR"))},
    {"ScoutTooHigh",
     {{"GUnits", Field("G000UU1101", "SCOUT", "8")}},
     2,
     InTable("GUnits.dbf", Invalid("8", "SCOUT"))},
    {"LeadershipZero",
     {{"GUnits", Field("G000UU1101", "LEADERSHIP", "0")}},
     2,
     InTable("GUnits.dbf", Invalid("0", "LEADERSHIP"))},
    {"MoveTooHigh",
     {{"GUnits", Field("G000UU1101", "MOVE", "101")}},
     2,
     InTable("GUnits.dbf", Invalid("101", "MOVE"))},
    {"SummonLivesNoTurn",
     {{"GUnits", Field("G000UU1401", "LIFE_TIME", "0")}},
     2,
     InTable("GUnits.dbf", Invalid("0", "LIFE_TIME"))},
    {"NeutralSoldierWithRace",
     {{"GUnits", Field("G000UU5001", "RACE_ID", "G000RR0001")}},
     2,
     Text(UnitError("invalid race", "G000UU5001"))},
    {"RacialSoldierWithoutRace",
     {{"GUnits", Field("G000UU1011", "RACE_ID", "")}},
     2,
     Text(UnitError("missing race", "G000UU1011"))},
    {"SoldierOfHeroBranch",
     {{"GUnits", Field("G000UU1011", "BRANCH", "6")}},
     2,
     Text(UnitError("invalid branch 'L_HERO'", "G000UU1011"))},
    {"SoldierLevelFive",
     {{"GUnits", Field("G000UU1014", "LEVEL", "5")}},
     2,
     Text(UnitError("invalid level '5'", "G000UU1014"))},
    {"LeaderLevelEleven",
     {{"GUnits",
       [](const std::string& csv)
       {
         // Two fields change, the inner call first. The level alone might be answered by a
         // complaint about the previous unit, as UpgradeWithoutPrevious shows for a soldier, so
         // the leader gets one and the level 11 is what is refused.
         return SetCsvField(SetCsvField(csv, "G000UU1101", "LEVEL", "11"), "G000UU1101", "PREV_ID",
                            "G000UU1102");
       }}},
     2,
     Text(UnitError("invalid level '11'", "G000UU1101"))},
    {"SummonLevelTwo",
     {{"GUnits", Field("G000UU1401", "LEVEL", "2")}},
     2,
     Text(UnitError("invalid level '2'", "G000UU1401"))},
    {"BigGuardian",
     {{"GUnits", Field("G000UU1301", "SIZE_SMALL", "F")}},
     2,
     Text(UnitError("invalid size", "G000UU1301"))},
    {"FirstLevelWithPrevious",
     {{"GUnits", Field("G000UU1021", "PREV_ID", "G000UU1011")}},
     2,
     Text(UnitError("invalid previous", "G000UU1021"))},
    {"UpgradeWithoutPrevious",
     {{"GUnits", Field("G000UU1022", "PREV_ID", "")}},
     2,
     Text(UnitError("missing previous", "G000UU1022"))},
    {"UpgradeWithoutBuilding",
     {{"GUnits", Field("G000UU1022", "UPGRADE_B", "")}},
     2,
     Text(UnitError("invalid upgrade building", "G000UU1022"))},
    {"UpgradeWithHiringBuilding",
     {{"GUnits", Field("G000UU1022", "ENROLL_B", "G000BB0009")}},
     2,
     Text(UnitError("invalid hiring building", "G000UU1022"))},
    {"SideshowWithoutHiringBuilding",
     {{"GUnits", Field("G000UU1051", "ENROLL_B", "")}},
     2,
     Text("DB Unit: Error missing hiring building for sideshow unit 'G000UU1051', table 'GUnits.dbf'")},
    {"DuplicateUnit",
     {{"GUnits",
       [](const std::string& csv) { return SetCsvField(csv, "G000UU1012", "UNIT_ID", "G000UU1011"); }}},
     2,
     InTable("GUnits.dbf", "DB: Error duplicate record. id 'G000UU1011', table '%T'")},
    // References between tables, found only once every table is read.
    {"AttackMissing",
     {{"GUnits", Field("G000UU1011", "ATTACK_ID", "G000AA00ff")}},
     5,
     Text(LinkError("G000UU1011", "G000AA00ff"))},
    {"PreviousOfOtherClass",
     {{"GUnits", Field("G000UU1022", "PREV_ID", "G000UU5003")}},
     5,
     Text(LinkError("G000UU1022", "G000UU5003"))},
    {"PreviousTwoLevelsBelow",
     {{"GUnits", Field("G000UU1013", "PREV_ID", "G000UU1011")}},
     5,
     Text(LinkError("G000UU1013", "G000UU1011"))},
    {"PreviousLeaderNotALeader",
     {{"GUnits",
       Append("G000UU11f1,3,X100TA1101,X101TA1101,G000RR0001,6,T,T,2,160,10,0,200,50,"
              "G0090:R0000:Y0000:E0000:W0000,G0001:R0000:Y0000:E0000:W0000,"
              "G0120:R0000:Y0000:E0000:W0000,G0001:R0000:Y0000:E0000:W0000,G000AA0002,20,X102TA0001,3,3,10,"
              "G000UU1011,1,,,")}},
     5,
     Text(LinkError("G000UU11f1", "G000UU1011"))},
    {"PreviousLeaderHadMoreAbilities",
     {{"GUnits",
       Append("G000UU11f1,3,X100TA1101,X101TA1101,G000RR0001,6,T,T,2,160,10,0,200,50,"
              "G0090:R0000:Y0000:E0000:W0000,G0001:R0000:Y0000:E0000:W0000,"
              "G0120:R0000:Y0000:E0000:W0000,G0001:R0000:Y0000:E0000:W0000,G000AA0002,20,X102TA0001,3,3,10,"
              "G000UU1101,1,,,")},
      {"GLAbi", Append("G000UU11f1,4")}},
     5,
     Text(UnitError("invalid previous", "G000UU11f1"))},
    {"BigNeutralLeaderLeadsOnePlace",
     {{"GUnits", Field("G000UU5104", "LEADERSHIP", "1")}},
     5,
     Text("Leader: Invalid leadership '1' for unit 'G000UU5104'")},
};

// Runs once per entry of kBrokenCopies, each time with a new fixture object, so no entry sees the
// files of another.
class GlobalDataErrorTest : public ::testing::TestWithParam<BrokenCopy>
{
};

// Rebuilds the tables, then loads until a step fails, and compares the step, the message and the
// state of the registry.
TEST_P(GlobalDataErrorTest, FailsItsStepWithItsMessage)
{
  const BrokenCopy& broken = GetParam();
  GameDataCopy data;
  for (const auto& [table, edit] : broken.edits)
  {
    // Each edit starts from the unedited source. Two edits listed for the same table would leave
    // only the second in effect.
    data.Rebuild(table, edit(GameDataCopy::Source(table)));
  }
  CGlobalData registry;
  const std::string folder = data.Folder();
  GlobalLoadResult result;
  int step = 0;
  // The loop is written out here because LoadAll returns only the result, while this test also
  // needs the number of the step. The break skips the increment, so step stays at the failing one:
  // a bad attack ends with 2 after steps 0 and 1 have answered 1.
  for (; step < CGlobalData::kStepCount; ++step)
  {
    result = registry.Load(0, folder.c_str(), data.Environment());
    if (result.code != 1)
    {
      break;
    }
  }
  EXPECT_EQ(result.code, -1);
  EXPECT_EQ(step, broken.step);
  // Compares the whole text, with the path of this very copy filled in, so any change of wording,
  // line break or spacing in the loader's message fails here.
  EXPECT_EQ(std::string(result.message.c_str()), broken.message(data));
  EXPECT_FALSE(registry.IsLoaded());
}

// Uses the entry's name in place of a running number, so a failure can be found in the table
// directly.
INSTANTIATE_TEST_SUITE_P(BrokenCopies, GlobalDataErrorTest, ::testing::ValuesIn(kBrokenCopies),
                         [](const ::testing::TestParamInfo<BrokenCopy>& info) { return info.param.name; });

// Values at the edge of what a table allows still load.
struct AcceptedCopy
{
  // Has no step or message, since a complete load is the only result allowed.
  const char* name;
  std::vector<std::pair<const char*, Edit>> edits;
};

// The counterparts of the refused values above. "Militiaman of Ruth" has 10 + 1 + 2 + 1 + 4 = 18
// characters and loads, while "Militiaman of Ruthe" with 19 does not. In the same way HIT_POINT
// 1000, ARMOR 90, SCOUT 7 and MOVE 100 load, and one more of each is refused. An immunity row for
// a unit that does not exist is accepted too.
const AcceptedCopy kAcceptedCopies[] = {
    {"UnitNameOfEighteenCharacters",
     {{"TGlobal", Line("X100TA1011", "X100TA1011,Militiaman of Ruth,Milicien,Landwehrmann")}}},
    {"SoldierColumnsAtTheirBounds",
     {{"GUnits",
       [](const std::string& csv) {
         // Both limits are set in one edit on the same row; the outer call works on the text the
         // inner one returns.
         return SetCsvField(SetCsvField(csv, "G000UU1011", "HIT_POINT", "1000"), "G000UU1011", "ARMOR", "90");
       }}}},
    {"LeaderColumnsAtTheirBounds",
     {{"GUnits", [](const std::string& csv)
       { return SetCsvField(SetCsvField(csv, "G000UU1101", "SCOUT", "7"), "G000UU1101", "MOVE", "100"); }}}},
    {"FirstLevelFighterWithHiringBuilding", {{"GUnits", Field("G000UU1011", "ENROLL_B", "G000BB0002")}}},
    {"ImmunityOfAnUnknownUnit", {{"GImmu", Append("G000UU9999,1,2")}}},
};

TEST(GlobalDataAcceptedTest, EdgeValuesLoad)
{
  // A plain loop in one test: the trace names the entry that fails, and the others still run
  // because the check below is not fatal. Copy and registry are made anew for each entry.
  for (const AcceptedCopy& accepted : kAcceptedCopies)
  {
    SCOPED_TRACE(accepted.name);
    GameDataCopy data;
    for (const auto& [table, edit] : accepted.edits)
    {
      data.Rebuild(table, edit(GameDataCopy::Source(table)));
    }
    CGlobalData registry;
    const GlobalLoadResult result = data.LoadAll(registry);
    // 0 is the answer of a completed load; 1 would mean that steps are still to come.
    EXPECT_EQ(result.code, 0) << result.message.c_str();
  }
}

TEST(GlobalDataErrorFileTest, AFailedStepKeepsTheTablesBuiltBeforeItAndTheNextCallRunsTheNextStep)
{
  GameDataCopy data;
  // Initiative 0 is below the allowed range, so step 2 fails at the attacks, after other tables
  // have been built.
  data.Rebuild("GAttacks", SetCsvField(GameDataCopy::Source("GAttacks"), "G000AA0001", "INITIATIVE", "0"));
  CGlobalData registry;
  ASSERT_EQ(data.LoadAll(registry).code, -1);
  EXPECT_NE(registry.GetBuildings(), nullptr);
  EXPECT_NE(registry.GetUnitTypes(), nullptr);
  EXPECT_NE(registry.GetModifiers(), nullptr);
  // The table that failed is not kept, and the item types are not there either.
  EXPECT_EQ(registry.GetAttacks(), nullptr);
  EXPECT_EQ(registry.GetItemTypes(), nullptr);
  const std::string folder = data.Folder();
  // The failed step is not repeated. This call runs the one after it, which answers 1 and builds
  // the spells, but the registry does not count as loaded.
  EXPECT_EQ(registry.Load(0, folder.c_str(), data.Environment()).code, 1);
  EXPECT_NE(registry.GetSpells(), nullptr);
  EXPECT_FALSE(registry.IsLoaded());
}

// Takes tables of different kinds and removes each from a fresh copy, so that each failure comes
// from that one file.
TEST(GlobalDataErrorFileTest, MissingTableFailsItsStepAndNamesThePath)
{
  for (const char* file : {"TGlobal.dbf", "LImmune.dbf", "GAttacks.dbf", "GImmu.dbf"})
  {
    GameDataCopy data;
    data.Remove(file);
    CGlobalData registry;
    const GlobalLoadResult result = data.LoadAll(registry);
    EXPECT_EQ(result.code, -1);
    // Only the beginning is compared, up to the colon after the path; the reason that follows is
    // left open.
    const std::string prefix = "DB: Error opening '" + data.TablePath(file) + "': ";
    EXPECT_EQ(std::string(result.message.c_str()).substr(0, prefix.size()), prefix) << result.message.c_str();
  }
}

TEST(GlobalDataErrorFileTest, NoFurtherStepAfterAFailedLastStep)
{
  GameDataCopy data;
  // The unknown attack id is found only when units are linked to attacks, in the last step, so all
  // steps are used up when LoadAll returns.
  data.Rebuild("GUnits",
               SetCsvField(GameDataCopy::Source("GUnits"), "G000UU1011", "ATTACK_ID", "G000AA00ff"));
  CGlobalData registry;
  ASSERT_EQ(data.LoadAll(registry).code, -1);
  const std::string folder = data.Folder();
  // With no step left, a further call answers -1 again and does not start over.
  EXPECT_EQ(registry.Load(0, folder.c_str(), data.Environment()).code, -1);
  EXPECT_FALSE(registry.IsLoaded());
}
// A category table that fails while binding (a missing row, the resource
// order check) leaves its constants as they were: unbound, or bound to the
// registry loaded before, never to the freed table.
TEST(GlobalDataErrorFileTest, AFailedCategoryTableLeavesItsConstantsAsTheyWere)
{
  // One category table with the edit that spoils it and the constants to watch. Constants of the
  // two category types need separate lists because their pointer types differ; each case fills one
  // and leaves the other empty.
  struct Case
  {
    const char* table;
    Edit edit;
    std::vector<std::pair<const CEnumConstant<LGroundCategory>*, const char*>> ground;
    std::vector<std::pair<const CEnumConstant<LResourceType>*, const char*>> resources;
  };
  // The first edit changes only the case of a name, which is enough for L_PLAIN to count as
  // missing. The second keeps the names L_ORANGE and L_YELLOW but gives them the ids 2 and 3, so
  // the order check fails instead.
  const Case cases[] = {
      {"LGround",
       Line("1", "1,l_plain"),
       {{&LGroundCategory::L_PLAIN, "L_PLAIN"}, {&LGroundCategory::L_WATER, "L_WATER"}},
       {}},
      {"LRes",
       [](const std::string& csv)
       { return ReplaceCsvLine(ReplaceCsvLine(csv, "2", "2,L_ORANGE"), "3", "3,L_YELLOW"); },
       {},
       {{&LResourceType::L_GOLD, "L_GOLD"},
        {&LResourceType::L_RED, "L_RED"},
        {&LResourceType::L_WHITE, "L_WHITE"}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.table);
    GameDataCopy good;
    CGlobalData before;
    // The pass without a loaded registry has to come first, since a load binds the constants. The
    // registry is declared outside this loop, so it stays alive while the second pass compares
    // against it.
    for (bool loadedBefore : {false, true})
    {
      if (loadedBefore)
      {
        ASSERT_EQ(good.LoadAll(before).code, 0);
      }
      // Records the table address and id of each constant. The addresses are only compared and not
      // followed, so taking a snapshot does not depend on the table behind them.
      auto snapshot = [&]
      {
        std::vector<std::pair<const void*, int32_t>> values;
        for (const auto& [constant, name] : c.ground)
          values.push_back({constant->GetTable(), constant->GetId()});
        for (const auto& [constant, name] : c.resources)
          values.push_back({constant->GetTable(), constant->GetId()});
        return values;
      };
      // Taken before the broken load, as the constants may already be bound here, even in the
      // first pass, if another load ran earlier in the process.
      const auto was = snapshot();
      GameDataCopy broken;
      broken.Rebuild(c.table, c.edit(GameDataCopy::Source(c.table)));
      {
        // The inner block destroys the failed registry at its end. The constants are compared once
        // while it exists and once after, so a binding to its table would show in either place.
        CGlobalData registry;
        ASSERT_EQ(broken.LoadAll(registry).code, -1);
        EXPECT_EQ(snapshot(), was);
      }
      EXPECT_EQ(snapshot(), was);
      // Reading the text goes through the binding, which the snapshot does not do. After a good
      // load the name must be there; in the first pass an unbound constant gives an empty text and
      // a bound one its name.
      for (const auto& [constant, name] : c.ground)
        EXPECT_STREQ(constant->GetText(), loadedBefore ? name : (constant->IsBound() ? name : ""));
      for (const auto& [constant, name] : c.resources)
        EXPECT_STREQ(constant->GetText(), loadedBefore ? name : (constant->IsBound() ? name : ""));
    }
  }
}
}
