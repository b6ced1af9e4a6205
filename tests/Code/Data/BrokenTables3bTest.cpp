/*
 * Runs damaged-copy cases over landmark types, AI attitudes, AI chat lines, noble actions and tile
 * variations, checking only the load of the global data. Cases built with Tiles or Tile differ
 * from the others: instead of editing an existing table, they generate a complete one as CSV text,
 * change its rows, and have the copy rebuild GTileDbi from the result. That work is wrapped in a
 * CopyEdit, so it happens when LoadCopy runs the edit and not when the case list is built. A last
 * test outside the list looks into the loaded registry, which a message comparison cannot do.
 */
#include "BrokenCopyTest.h"
#include "Data/Races/TNobleActionList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{
using zvtest::AppendRow;
using zvtest::BrokenCopy;
using zvtest::CopyEdit;
using zvtest::CsvRows;
using zvtest::GameDataCopy;
using zvtest::kQueryAll;
using zvtest::RemoveRow;
using zvtest::RemoveRows;
using zvtest::RepeatRow;
using zvtest::SetFields;
using zvtest::SetRow;
using zvtest::SetWhere;

// The chat lines: rows are keyed by race and category together.
zvtest::RowMatch Chat(const char* race, const char* category)
{
  return {{"RACE_ID", race}, {"MSG_CAT", category}};
}

// The tile variations come from a rule at build time; the test writes its
// own complete table: every tile of every terrain code and ground letter the
// map needs, one variation each, with edit applied to the rows.
std::string TileTable(const std::function<void(CsvRows&)>& edit)
{
  // Each set is a terrain code and a ground letter, already joined by the comma that splits them
  // into two columns, and its number of tiles. Seven sets of 82 and five of 1 give 7 * 82 + 5 =
  // 579 rows below the header.
  const std::pair<const char*, int> sets[] = {{"NE,P", 82}, {"NE,F", 1}, {"WA,W", 82}, {"MO,M", 82},
                                              {"DW,P", 82}, {"DW,F", 1}, {"HE,P", 82}, {"HE,F", 1},
                                              {"HU,P", 82}, {"HU,F", 1}, {"UN,P", 82}, {"UN,F", 1}};
  std::string csv = "TERRAIN:C:2,GROUND:C:1,NDX:N:5,QTY:N:5\n";
  for (const auto& [codes, count] : sets)
  {
    for (int tile = 0; tile < count; ++tile)
    {
      // Index and quantity complete the row: the first is NE,P,0,1, and the last of a set of 82
      // has index 81.
      csv += std::string(codes) + "," + std::to_string(tile) + ",1\n";
    }
  }
  CsvRows rows = zvtest::CsvToRows(csv);
  edit(rows);
  return zvtest::RowsToCsv(rows);
}

CopyEdit Tiles(std::function<void(CsvRows&)> edit)
{
  // The lambda holds edit by value, since it runs after Tiles has returned.
  return [=](const GameDataCopy& copy) { copy.Rebuild("GTileDbi", TileTable(edit)); };
}

// The rows of one tile set to fields (terrain, ground, index, quantity); an
// empty quantity removes the rows.
CopyEdit Tile(const char* terrain, const char* ground, const char* index,
              std::vector<std::string> replacement)
{
  return Tiles(
      [=](CsvRows& rows)
      {
        // Walks from the last row down to row 1, so that erasing row i moves only rows already
        // visited and the header stays.
        for (std::size_t i = rows.size(); i-- > 1;)
        {
          // Columns are addressed by position, in the order of TileTable's header, and the
          // comparison is case-sensitive, so the codes must be given as they are written in sets.
          if (rows[i][0] == terrain && rows[i][1] == ground && rows[i][2] == index)
          {
            if (replacement.empty())
            {
              rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
            }
            else
            {
              // The whole row is replaced, so a case can also change the codes: tile 7 of MO,M
              // rewritten as DW,M leaves the neutral mountains one tile short.
              rows[i] = replacement;
            }
          }
        }
      });
}

// Limits may depend on another field of the row: with L_MIN set to 5, an L_MAX of 4 is refused
// against [+5:+15]. Gaps are refused in GAI and TAiMsg, and a tile with quantity 0 counts as
// missing. A chat line with an empty race is refused, while one for the unknown race G000RR0009
// loads. Chat text may have 64 characters but not 65. TilesTable deletes the file itself, so its
// message is only the start of the answer.
const BrokenCopy kCases[] = {
    // Landmark types
    {"LandmarkThreeByThree", SetFields("GLmark", "G000MM0001", {{"CX", "3"}, {"CY", "3"}}), ""},
    {"LandmarkNotSquare", SetFields("GLmark", "G000MM0001", {{"CX", "2"}, {"CY", "3"}}),
     "Landmark: Invalid size '2:3'. Landmark 'G000MM0001'"},
    {"LandmarkTooLarge", SetFields("GLmark", "G000MM0002", {{"CX", "11"}, {"CY", "11"}}),
     "Landmark: Invalid size '11:11'. Landmark 'G000MM0002'"},
    {"LandmarkOfNoSize", SetFields("GLmark", "G000MM0002", {{"CX", "0"}, {"CY", "0"}}),
     "Landmark: Invalid size '0:0'. Landmark 'G000MM0002'"},
    {"LandmarkTwice", RepeatRow("GLmark", "G000MM0003"),
     "DB: Error duplicate record. id 'G000MM0003', table '{dir}\\GLmark.dbf'"},
    {"LandmarkNameMissing", SetRow("GLmark", "G000MM0004", "NAME_TXT", "X250TA0999"),
     "DB: Error missing requested text 'X250TA0999', field 'NAME_TXT', table '{dir}\\GLmark.dbf'"},
    // AI attitudes
    {"AttitudesRowMissing", RemoveRow("GAI", "3"), "AiAttitudes: Missing behaviors"},
    {"AttitudesCategoryTwice", SetRow("GAI", "2", "CATEGORY", "1"),
     "AiAttitudes: Duplicate category L_AI_SMALL"},
    {"AttitudesCategoryUnknown", SetRow("GAI", "4", "CATEGORY", "9"),
     "DB: Error finding lookup '9'. field 'CATEGORY', table '{dir}\\GAI.dbf'"},
    {"AttitudesLMin0", SetRow("GAI", "1", "L_MIN", "0"),
     "DB: Value '0' from 'L_MIN' is out of bound [+1:+15]. Table '{dir}\\GAI.dbf'"},
    {"AttitudesTMin0", SetRow("GAI", "1", "T_MIN", "0"), ""},
    {"AttitudesLMaxBelowLMin", SetFields("GAI", "2", {{"L_MIN", "5"}, {"L_MAX", "4"}}),
     "DB: Value '4' from 'L_MAX' is out of bound [+5:+15]. Table '{dir}\\GAI.dbf'"},
    {"AttitudesRMax16", SetRow("GAI", "2", "R_MAX", "16"),
     "DB: Value '16' from 'R_MAX' is out of bound [+1:+15]. Table '{dir}\\GAI.dbf'"},
    {"AttitudesBudget101", SetRow("GAI", "3", "B_CAP", "101"),
     "DB: Invalid value '101' in field 'B_CAP' in table '{dir}\\GAI.dbf" + kQueryAll},
    {"AttitudesBudgetMinus100", SetRow("GAI", "3", "B_CAP", "-100"), ""},
    {"AttitudesDescriptionMissing", SetRow("GAI", "1", "DESC_TXT", "X252TA0099"),
     "DB: Error missing requested text 'X252TA0099', field 'DESC_TXT', table '{dir}\\GAI.dbf'"},
    // AI chat lines
    {"ChatLineOf64", SetWhere("TAiMsg", Chat("G000RR0002", "8"), "ENGLISH", std::string(64, 'x')), ""},
    {"ChatLineOf65", SetWhere("TAiMsg", Chat("G000RR0002", "8"), "ENGLISH", std::string(65, 'x')),
     "DB: Error string. Table '{dir}\\TAiMsg.dbf'. Query '.T.'"},
    {"ChatLineEmpty", SetWhere("TAiMsg", Chat("G000RR0003", "1"), "ENGLISH", ""),
     "DB: Error string. Table '{dir}\\TAiMsg.dbf'. Query '.T.'"},
    {"ChatCategoryMissing", RemoveRows("TAiMsg", Chat("G000RR0002", "11")),
     "Missing Ai Message category L_NO_GOLD for Race Brannoc Holds"},
    {"ChatCategoryUnknown", SetWhere("TAiMsg", Chat("G000RR0004", "9"), "MSG_CAT", "12"),
     "DB: Error finding lookup '12'. field 'MSG_CAT', table '{dir}\\TAiMsg.dbf'"},
    {"ChatWithoutRace", SetWhere("TAiMsg", Chat("G000RR0004", "9"), "RACE_ID", ""),
     "DB: Invalid value '' in field 'RACE_ID'.\n    Table is '{dir}\\TAiMsg.dbf" + kQueryAll},
    {"ChatOfUnknownRaceIsKept", AppendRow("TAiMsg", {"G000RR0009", "3", "Hello", "Salut", "Hallo"}), ""},
    // Noble actions
    {"NobleActionTwice", SetRow("GAction", "5", "CATEGORY", "2"),
     "DB: Error duplicate record. id '2', table '{dir}\\GAction.dbf'"},
    {"NobleActionChance0", SetRow("GAction", "3", "CHANCE", "0"),
     "DB: Value '0' from 'CHANCE' is out of bound [+1:+100]. Table '{dir}\\GAction.dbf'"},
    {"NobleActionChance100", SetRow("GAction", "3", "CHANCE", "100"), ""},
    {"NobleActionCategoryUnknown", SetRow("GAction", "13", "CATEGORY", "14"),
     "DB: Error finding lookup '14'. field 'CATEGORY', table '{dir}\\GAction.dbf'"},
    {"NobleActionNameMissing", SetRow("GAction", "1", "NAME_TXT", "X253TA0099"),
     "DB: Error missing requested text 'X253TA0099', field 'NAME_TXT', table '{dir}\\GAction.dbf'"},
    // Tile variations
    {"TilesComplete", Tiles([](CsvRows&) {}), ""},
    {"TilesLowerCaseCodes", Tile("WA", "W", "5", {"wa", "w", "5", "1"}), ""},
    {"TilesHumanPlainsLastMissing", Tile("HU", "P", "81", {}),
     "TileVariation: Missing tiles for Human, Plains"},
    {"TilesWaterWithNoPicture", Tile("WA", "W", "5", {"WA", "W", "5", "0"}),
     "TileVariation: Missing tiles for Neutral, Water"},
    {"TilesForestMissing", Tile("DW", "F", "0", {}), "TileVariation: Missing tiles for Dwarf, Forest"},
    {"TilesMountainOnlyNeutral", Tile("MO", "M", "7", {"DW", "M", "7", "1"}),
     "TileVariation: Missing tiles for Neutral, Mountains"},
    {"TilesUnknownTerrain", Tile("UN", "P", "3", {"XX", "P", "3", "1"}),
     "DB: Invalid value 'XX' in field 'TERRAIN'.\n    Table is '{dir}\\GTileDbi.dbf" + kQueryAll},
    {"TilesUnknownGround", Tile("UN", "P", "3", {"UN", "S", "3", "1"}),
     "DB: Invalid value 'S' in field 'GROUND'.\n    Table is '{dir}\\GTileDbi.dbf" + kQueryAll},
    {"TilesNegativeQuantity", Tile("UN", "P", "3", {"UN", "P", "3", "-2"}),
     "DB: Value '-2' from 'QTY' is out of bound [+0:+2147483647]. Table '{dir}\\GTileDbi.dbf'"},
    {"TilesTable",
     [](const GameDataCopy& copy)
     { std::filesystem::remove(std::filesystem::path(copy.Folder()) / "GTileDbi.dbf"); },
     "DB: Error opening '{dir}\\GTileDbi.dbf': "},
};

class BrokenTables3bTest : public zvtest::BrokenCopyTest
{
};

// The name is turned into a std::string for the comparison because != on two char pointers would
// compare addresses. For TilesTable the answer is cut to the length of m_expected, so text after
// the colon and space is not compared.
TEST_P(BrokenTables3bTest, LoadAnswersTheMessage)
{
  LoadCopy();
  // An open error ends with the database's own text.
  ExpectLoadAnswer(GetParam().name != std::string("TilesTable"));
}

INSTANTIATE_TEST_SUITE_P(Tables, BrokenTables3bTest, ::testing::ValuesIn(kCases), zvtest::BrokenCopyName);

TEST(NobleActionListTest, ACategoryWithoutARowLoadsAndIsNotFound)
{
  GameDataCopy copy;
  // RemoveRow only builds the edit; the second pair of parentheses runs it on the copy, which must
  // happen before LoadAll.
  RemoveRow("GAction", "7")(copy);
  CGlobalData registry;
  ASSERT_EQ(copy.LoadAll(registry).code, 0);
  EXPECT_EQ(registry.GetNobleActions()->Find(LNobleActionCat::L_POISON_CITY), nullptr);
  // A category whose row is still there is found, so the null above comes from the removed row and
  // not from an empty list.
  EXPECT_NE(registry.GetNobleActions()->Find(LNobleActionCat::L_STEAL_SPELL), nullptr);
}
}
