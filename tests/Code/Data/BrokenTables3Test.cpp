/*
 * Damages one table of a fresh copy of the sample content per case, loads it, and compares the
 * answer with the exact message the case expects. The cases cover races, exchange rates, leader
 * and player names, lords, leader upgrades and campaigns. A case's edit runs inside LoadCopy,
 * which also fills in the folder and loads the global data; the test then loads the campaign list
 * from the same folder, using the registry just filled. Control passes to the campaigns only after
 * the global data has loaded, so a case for a campaign table needs the rest of the copy to stay
 * valid.
 */
#include "BrokenCopyTest.h"
#include "Data/Campaigns/CampaignList.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using zvtest::AppendRow;
using zvtest::BrokenCopy;
using zvtest::CopyEdit;
using zvtest::GameDataCopy;
using zvtest::kQueryAll;
using zvtest::RemoveRows;
using zvtest::RepeatRow;
using zvtest::SetRow;
using zvtest::SetWhere;

// Builds the filter text that some load messages quote: QueryOf("RACE_ID", "G000RR0001") gives
// UPPER(RACE_ID) = "G000RR0001". The id is inside double quotes, while the single quotes around
// the whole query belong to the message, so the cases add them.
std::string QueryOf(const char* field, const char* id)
{
  return std::string("UPPER(") + field + ") = \"" + id + "\"";
}

// Sets a field of the exchange-rate row of the race for that resource.
CopyEdit Rate(const char* race, const char* resource, const char* field, const char* value)
{
  // Both pairs must hold for a row to change, and the match is tested before the value is written,
  // so the field may be RESOURCE itself. Rate("G000RR0003", "1", "RESOURCE", "2") turns that
  // race's row for resource 1 into a second row for resource 2, which the load answers as a
  // duplicate record of the race.
  return SetWhere("Gconver", {{"RACE_ID", race}, {"RESOURCE", resource}}, field, value);
}

// Several cases with an empty message pin the last value that still loads, beside one that fails:
// REGEN_H 100 against 101, a leader name of 18 characters against 19, level 10 with priority 99
// against 11 and 100. The id in a duplicate message need not be the edited row's: giving
// G000LO0012 category 1 is answered with G000LO0011, and repeating the GLeaUpg row of lord
// G000LO0011 is answered with the modifier G000UM0062. Where kQueryAll is added, the text before
// it stops at .dbf, because kQueryAll brings the closing quote.
const BrokenCopy kCases[] = {
    // Races
    {"RaceSoldierTwice", SetRow("Grace", "G000RR0001", "SOLDIER_3", "G000UU1011"),
     "DB: Error duplicate record. id 'G000UU1011', table '{dir}\\Grace.dbf'"},
    {"RaceLeaderTwice", SetRow("Grace", "G000RR0002", "LEADER_4", "G000UU2102"),
     "DB: Error duplicate record. id 'G000UU2102', table '{dir}\\Grace.dbf'"},
    {"RaceSoldierEmpty", SetRow("Grace", "G000RR0001", "SOLDIER_5", ""),
     "DB: Invalid value '' in field 'SOLDIER_5'.\n    Table is '{dir}\\Grace.dbf" + kQueryAll},
    {"RaceWithoutArcher", SetRow("Grace", "G000RR0001", "SOLDIER_2", "G000UU1012"),
     "GLOBAL: Error missing unit branch 'L_ARCHER' for 'G000RR0001'"},
    {"RaceSoldierIsNoUnit", SetRow("Grace", "G000RR0003", "SOLDIER_1", "G000UU3999"),
     "GLOBAL: Error linking 'G000RR0003' to 'G000UU3999' in file 'Grace.dbf'"},
    {"RaceGuardianIsNoUnit", SetRow("Grace", "G000RR0001", "GUARDIAN", "G000UU1999"),
     "GLOBAL: Error linking 'G000RR0001' to 'G000UU1999' in file 'Grace.dbf'"},
    {"CapitalProtectionMissing", SetRow("Grace", "G000RR0004", "PROTECTION", "G000UM0099"),
     "GLOBAL: Invalid protection modifier for capital 'G000RR0004'"},
    {"NoUndeadRace", SetRow("Grace", "G000RR0004", "RACE_TYPE", "5"),
     "DB: Missing 'L_UNDEAD' from 'Grace.dbf'"},
    {"RaceCategoryUnknown", SetRow("Grace", "G000RR0002", "RACE_TYPE", "9"),
     "DB: Error finding lookup '9'. field 'RACE_TYPE', table '{dir}\\Grace.dbf'"},
    {"RaceRegeneration101", SetRow("Grace", "G000RR0001", "REGEN_H", "101"),
     "DB: Invalid value '101' in field 'REGEN_H' in table '{dir}\\Grace.dbf" + kQueryAll},
    {"RaceRegeneration100", SetRow("Grace", "G000RR0001", "REGEN_H", "100"), ""},
    {"DuplicateRace", RepeatRow("Grace", "G000RR0002"),
     "DB: Error duplicate record. id 'G000RR0002', table '{dir}\\Grace.dbf'"},
    {"UnitOfMissingRace", SetRow("GUnits", "G000UU1011", "RACE_ID", "G000RR0009"),
     "GLOBAL: Error linking 'G000UU1011' to 'G000RR0009' in file 'GUnits.dbf'"},
    {"RaceVillageSizeMissing", RemoveRows("GCityInf", {{"RACE_ID", "G000RR0003"}, {"SIZE", "4"}}),
     "{dir}\\GCityInf.dbf"},
    {"RaceVillageProtectionOfSize5",
     SetWhere("GCityInf", {{"RACE_ID", "G000RR0002"}, {"SIZE", "5"}}, "PROTECTION", "G000UM0099"),
     "VillageInfo: Invalid protection 'G000UM0099'"},
    {"DefaultVillageProtectionOfSize5",
     SetWhere("GCityInf", {{"RACE_ID", "G000RR9999"}, {"SIZE", "5"}}, "PROTECTION", "G000UM0098"),
     "VillageInfo: Invalid protection 'G000UM0098'"},
    // Exchange rates
    {"ThreeManaKinds", RemoveRows("Gconver", {{"RACE_ID", "G000RR0002"}, {"RESOURCE", "3"}}),
     "DB: Missing 'G000RR0002' from 'Gconver.dbf'"},
    {"GoldRate", Rate("G000RR0001", "1", "RESOURCE", "0"),
     "DB: Invalid value '0' in field 'RESOURCE' in table '{dir}\\Gconver.dbf'\n    Query is '" +
         QueryOf("RACE_ID", "G000RR0001") + "'"},
    {"SameManaTwice", Rate("G000RR0003", "1", "RESOURCE", "2"),
     "DB: Error duplicate record. id 'G000RR0003', table '{dir}\\Gconver.dbf'"},
    {"RatioFromZero", Rate("G000RR0001", "2", "RATIO_FROM", "0"),
     "DB: Invalid value '0' in field 'RATIO_FROM' in table '{dir}\\Gconver.dbf'\n    Query is '" +
         QueryOf("RACE_ID", "G000RR0001") + "'"},
    {"ResourceUnknown", Rate("G000RR0001", "2", "RESOURCE", "7"),
     "DB: Error finding lookup '7'. field 'RESOURCE', table '{dir}\\Gconver.dbf'"},
    // Leader and player names
    {"OnlyMaleLeaders", SetWhere("TLeader", {{"RACE_ID", "G000RR0002"}}, "SEX_M", "T"),
     "DB: List must contain male and female names. Table '{dir}\\TLeader.dbf'"},
    {"LeaderNameOf18", SetRow("TLeader", "G000RR0001", "ENGLISH", "Aldric the Bold I."), ""},
    {"LeaderNameOf19", SetRow("TLeader", "G000RR0001", "ENGLISH", "Aldric the Bold II."),
     "DB: Name too long. Table '{dir}\\TLeader.dbf'. Query '" + QueryOf("RACE_ID", "G000RR0001") + "'"},
    {"LeaderNameEmpty", SetRow("TLeader", "G000RR0004", "ENGLISH", ""),
     "DB: Error empty string. Table '{dir}\\TLeader.dbf'. Query '" + QueryOf("RACE_ID", "G000RR0004") + "'"},
    {"LeaderNameTwice", RepeatRow("TLeader", "G000RR0001"),
     "DB: Error duplicate record. name 'Aldric', table '{dir}\\TLeader.dbf'"},
    {"RaceWithoutLeaderNames", RemoveRows("TLeader", {{"RACE_ID", "G000RR0003"}}),
     "DB: List is empty. Table '{dir}\\TLeader.dbf'"},
    {"RaceWithoutPlayerNames", RemoveRows("TPlayer", {{"RACE_ID", "G000RR0002"}}),
     "DB: List is empty. Table '{dir}\\TPlayer.dbf'"},
    {"PlayerNameTwice", RepeatRow("TPlayer", "G000RR0004"),
     "DB: Error duplicate record. 'Legion of Bones'. Table '{dir}\\TPlayer.dbf', Query '" +
         QueryOf("RACE_ID", "G000RR0004") + "'"},
    // Lords
    {"DuplicateLord", RepeatRow("GLord", "G000LO0021"),
     "DB: Error duplicate record. id 'G000LO0021', table '{dir}\\GLord.dbf'"},
    {"NeighbourLordsOfOneKind", SetRow("GLord", "G000LO0012", "CATEGORY", "1"),
     "DB: Error duplicate record. id 'G000LO0011', table 'GLord.dbf'"},
    {"DistantLordsOfOneKind", SetRow("GLord", "G000LO0033", "CATEGORY", "1"),
     "DB: Error duplicate record. id 'G000LO0031', table 'GLord.dbf'"},
    {"LordCategoryUnknown", SetRow("GLord", "G000LO0011", "CATEGORY", "7"),
     "DB: Error finding lookup '7'. field 'CATEGORY', table '{dir}\\GLord.dbf'"},
    {"LordOfMissingRace", SetRow("GLord", "G000LO0042", "RACE_ID", "G000RR0009"),
     "GLOBAL: Error linking 'G000LO0042' to 'G000RR0009' in file 'GLord.dbf'"},
    {"LordNameMissing", SetRow("GLord", "G000LO0011", "NAME_TXT", "X201TA0999"),
     "DB: Error missing requested text 'X201TA0999', field 'NAME_TXT', table '{dir}\\GLord.dbf'"},
    {"LordBuildingTwice", AppendRow("GBuiList", {"G000LO0011", "G000BB0003"}),
     "DB: Error duplicate record. id 'G000BB0003', table '{dir}\\GBuiList.dbf'"},
    {"LordBuildingMissing", AppendRow("GBuiList", {"G000LO0031", "G000BB0099"}),
     "GLOBAL: Error linking 'G000LO0031' to 'G000BB0099' in file 'GBuiList.dbf'"},
    {"LordWithoutBuildings", RemoveRows("GBuiList", {{"LORD_ID", "G000LO0043"}}), ""},
    {"LordSpellTwice", AppendRow("GSpellR", {"G000LO0022", "G000SS0010", "G0100:R0000:Y0000:E0000:W0000"}),
     "DB: Error duplicate record. id 'G000SS0010', table '{dir}\\GSpellR.dbf'"},
    {"LordSpellMissing", AppendRow("GSpellR", {"G000LO0022", "G000SS0099", "G0100:R0000:Y0000:E0000:W0000"}),
     "GLOBAL: Error linking 'G000LO0022' to 'G000SS0099' in file 'GSpellR.dbf'"},
    {"LordSpellCostMalformed", AppendRow("GSpellR", {"G000LO0022", "G000SS0001", "G100"}),
     "DB: Invalid value 'G100' in field 'RESEARCH'.\n    Table is '{dir}\\GSpellR.dbf'\n    Query is '" +
         QueryOf("LORD_ID", "G000LO0022") + "'"},
    // Leader upgrades
    {"UpgradeTwice", RepeatRow("GLeaUpg", "G000LO0011"),
     "DB: Error duplicate record. id 'G000UM0062', table '{dir}\\GLeaUpg.dbf'"},
    {"UpgradeLevel0", SetRow("GLeaUpg", "G000LO0012", "MIN_LEVEL", "0"),
     "DB: Value '0' from 'MIN_LEVEL' is out of bound [+1:+10]. Table '{dir}\\GLeaUpg.dbf'"},
    {"UpgradeLevel11", SetRow("GLeaUpg", "G000LO0012", "MIN_LEVEL", "11"),
     "DB: Value '11' from 'MIN_LEVEL' is out of bound [+1:+10]. Table '{dir}\\GLeaUpg.dbf'"},
    {"UpgradeLevel10Priority99",
     zvtest::Both(SetRow("GLeaUpg", "G000LO0012", "MIN_LEVEL", "10"),
                  SetRow("GLeaUpg", "G000LO0012", "PRIORITY", "99")),
     ""},
    {"UpgradePriority100", SetRow("GLeaUpg", "G000LO0012", "PRIORITY", "100"),
     "DB: Value '100' from 'PRIORITY' is out of bound [+0:+99]. Table '{dir}\\GLeaUpg.dbf'"},
    {"UpgradeOfMissingModifier", SetRow("GLeaUpg", "G000LO0033", "MODIF_ID", "G000UM0099"),
     "GLOBAL: Error linking 'G000LO0033' to 'G000UM0099' in file 'GLeaUpg.dbf'"},
    // Campaigns
    {"ScenarioNumberTwice", SetWhere("CScen", {{"SCEN_ID", "S102SC0002"}}, "SCEN_NO", "10"),
     "Campaign: Duplicate scenario 'S102SC0002', query '" + QueryOf("CAMP_ID", "C000CC0002") + "'"},
    {"ScenarioTwice", SetWhere("CScen", {{"SCEN_ID", "S103SC0003"}}, "SCEN_ID", "S103SC0001"),
     "Campaign: Duplicate scenario 'S103SC0001', query '" + QueryOf("CAMP_ID", "C000CC0003") + "'"},
    {"ScenarioOfCampaignCategory", SetWhere("CScen", {{"SCEN_ID", "S104SC0002"}}, "SCEN_ID", "C104SC0002"),
     "Campaign: Invalid scenario 'C104SC0002', query '" + QueryOf("CAMP_ID", "C000CC0004") + "'"},
    {"ScenarioOfOtherType", SetWhere("CScen", {{"SCEN_ID", "S104SC0002"}}, "SCEN_ID", "S104CC0002"),
     "Campaign: Invalid scenario 'S104CC0002', query '" + QueryOf("CAMP_ID", "C000CC0004") + "'"},
    {"CampaignWithoutScenarios", AppendRow("CCamp", {"C000CC0006", "1", "EXTRA"}),
     "Campaign: Missing scenarios for campaign 'C000CC0006'"},
    {"CampaignTwice", RepeatRow("CCamp", "C000CC0002"),
     "CampaignList: Duplicate campaign 'C000CC0002', table '{dir}\\CCamp.dbf'"},
    {"NeededCampaignMissing", RemoveRows("CCamp", {{"CAMP_ID", "C000CC0004"}}),
     "CampaignList: Missing needed campaign"},
    {"DwarfCampaignPlayedByHumans", SetRow("CCamp", "C000CC0003", "PLAY_RACE", "1"),
     "CampaignList: Error skirmish"},
    {"IntroductionPlayedByAnyRace", SetRow("CCamp", "C000CC0001", "PLAY_RACE", "4"), ""},
    {"CampaignRaceUnknown", SetRow("CCamp", "C000CC0002", "PLAY_RACE", "8"),
     "DB: Error finding lookup '8'. field 'PLAY_RACE', table '{dir}\\CCamp.dbf'"},
};

// GoogleTest ties TEST_P and its instantiation to a fixture class by name, so this empty class
// gives the list a suite of its own, while the members and LoadCopy come from the base.
class BrokenTables3Test : public zvtest::BrokenCopyTest
{
};

// The global data, then the campaigns: the first failure is the answer.
TEST_P(BrokenTables3Test, LoadAnswersTheMessage)
{
  // Must come first: it fills m_result and m_expected, which the lines below read. GoogleTest
  // builds a new fixture for each case, so m_copy and m_registry are not shared between cases.
  LoadCopy();
  std::string message = m_result.message.c_str();
  // A failed global load keeps its message and skips the campaigns, which would otherwise be
  // loaded against a registry that may be filled only in part.
  if (m_result.code == 0)
  {
    const std::string folder = m_copy.Folder();
    // The text is copied into message within this statement, before the temporary result that owns
    // it is destroyed. It replaces the message of the global load, so a case with "" needs the
    // campaigns to load without a message too.
    message = LoadCampaignList(folder.c_str(), m_copy.Environment(), m_registry).message.c_str();
  }
  // ExpectLoadAnswer is not used here because it looks at m_result alone: after a campaign failure
  // m_result.code is still 0 while m_expected holds a message, so its check of the code would
  // fail. Comparing the final text covers both loads.
  EXPECT_EQ(message, m_expected);
}

// Each element of kCases becomes one test, named after the case, as in
// Tables/BrokenTables3Test.LoadAnswersTheMessage/GoldRate. GoogleTest needs these names to be
// unique and made of letters, digits and underscores, so a new case must follow that.
INSTANTIATE_TEST_SUITE_P(Tables, BrokenTables3Test, ::testing::ValuesIn(kCases), zvtest::BrokenCopyName);
}
