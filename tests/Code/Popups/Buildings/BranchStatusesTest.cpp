/*
 * Checks the status that a building branch gives its cells, and the layout tables those cells come
 * from. The status tests describe a capital with plain building numbers in a fake IBuildingFacts,
 * pass it to Compute, Choose or Reset, and compare the resulting statuses by number. The layout
 * tests walk the four race letters and the branch kinds, holding the cells to the numbers 1 to 68
 * and to the pictures named in the panel script. That last comparison reads the script from the
 * source tree, so it needs the file on disk.
 */
#include "Popups/Buildings/BranchLayouts.h"
#include "Popups/Buildings/CBranchStatuses.h"
#include "Popups/Buildings/IBuildingFacts.h"

#include "TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
// A capital told by building numbers: what is built, what each building
// requires, which pairs exclude each other.
class BranchStatusesFacts : public IBuildingFacts
{
public:
  bool hasSet = true;
  std::set<int> built;
  // Maps a building to the single one it requires; a building without an entry has no requirement.
  std::map<int, int> required;
  // Each pair is stored in one order only; AreExclusive looks it up both ways round.
  std::set<std::pair<int, int>> exclusive;

  bool HasBuildingSet() const override { return hasSet; }
  bool IsBuilt(const CKelmoraID& building) const override
  {
    return built.count(BuildingIdToNumber(building)) != 0;
  }
  // Null means nothing is required. Otherwise the pointer leads to the one m_required slot, which
  // the next successful call on the same object overwrites, so a caller must not keep it across
  // calls.
  const CKelmoraID* GetRequired(const CKelmoraID& building) const override
  {
    const auto found = required.find(BuildingIdToNumber(building));
    if (found == required.end())
      return nullptr;
    m_required = BuildingNumberToId(found->second);
    return &m_required;
  }
  bool AreExclusive(const CKelmoraID& first, const CKelmoraID& second) const override
  {
    const int a = BuildingIdToNumber(first);
    const int b = BuildingIdToNumber(second);
    return exclusive.count({a, b}) != 0 || exclusive.count({b, a}) != 0;
  }

private:
  mutable CKelmoraID m_required;
};

// The human fighters' branch: 3 and 1 are the two lines, 4 follows 3, 2
// follows 1, and 10 and 11 both follow 2 as alternatives.
BranchStatusesFacts HumanFighterFacts(std::set<int> built)
{
  BranchStatusesFacts facts;
  facts.built = std::move(built);
  facts.required = {{4, 3}, {2, 1}, {10, 2}, {11, 2}};
  // The fake derives nothing from the requirements, so each pair across the two lines is written
  // out: 3 and 4 against 1, 2, 10 and 11, and finally 10 against 11.
  facts.exclusive = {{3, 1}, {3, 2}, {4, 1}, {4, 2}, {3, 10}, {3, 11}, {4, 10}, {4, 11}, {10, 11}};
  return facts;
}

// ASSERT cannot be used in a function that returns a value, so a missing layout is recorded as a
// failure and an empty layout stands in, which avoids dereferencing null.
CBranchStatuses HumanFighter()
{
  const BranchLayout* layout = FindBranchLayout("DLG_H_FIGHTER");
  EXPECT_NE(layout, nullptr);
  return CBranchStatuses(layout != nullptr ? *layout : BranchLayout{});
}

using BranchStatusesExpected = std::map<int, int>;
constexpr int kAv = CBranchStatuses::kAvailable;
constexpr int kBu = CBranchStatuses::kBuilt;
constexpr int kRq = CBranchStatuses::kRequirementMissing;
constexpr int kEx = CBranchStatuses::kExcluded;

// Checks only the numbers listed in expected; a building left out of the table goes unnoticed.
void ExpectStatuses(const CBranchStatuses& statuses, const BranchStatusesExpected& expected, const char* name)
{
  for (const auto& [number, status] : expected)
    EXPECT_EQ(statuses.GetStatus(number), status) << name << ": building " << number;
}

// With 1, 2 and 10 built, 11 has its requirement 2 but is excluded by 10, so exclusion wins over
// availability. With 3 and 2 built, 2 shows as excluded despite being built, and 4 is excluded by
// 2 although its requirement 3 stands.
TEST(BranchStatuses, WhatCanBeBuiltFollowsTheCapital)
{
  const struct
  {
    const char* name;
    std::set<int> built;
    BranchStatusesExpected expected;
  } cases[] = {
      {"nothing built", {}, {{3, kAv}, {1, kAv}, {4, kRq}, {2, kRq}, {10, kRq}, {11, kRq}}},
      {"one line begun shuts the other with its subtree",
       {3},
       {{3, kBu}, {1, kEx}, {4, kAv}, {2, kEx}, {10, kEx}, {11, kEx}}},
      {"a chosen alternative shuts its neighbour and the other line",
       {1, 2, 10},
       {{3, kEx}, {4, kEx}, {1, kBu}, {2, kBu}, {10, kBu}, {11, kEx}}},
      {"an exclusion is applied first and stays over a built building",
       {3, 2},
       {{3, kBu}, {1, kEx}, {4, kEx}, {2, kEx}, {10, kEx}, {11, kEx}}},
  };
  for (const auto& c : cases)
  {
    CBranchStatuses statuses = HumanFighter();
    statuses.Compute(HumanFighterFacts(c.built));
    ExpectStatuses(statuses, c.expected, c.name);
  }
}

// Building 3 is built here, which would normally show it as built, exclude 1 and leave 10 lacking
// its requirement. Without a building set none of that counts.
TEST(BranchStatuses, WithoutABuildingSetEveryCellIsAvailable)
{
  BranchStatusesFacts facts = HumanFighterFacts({3});
  facts.hasSet = false;
  CBranchStatuses statuses = HumanFighter();
  statuses.Compute(facts);
  ExpectStatuses(statuses, {{3, kAv}, {1, kAv}, {4, kAv}, {2, kAv}, {10, kAv}, {11, kAv}}, "no set");
}

// Clicking 3 in an empty capital excludes 1 and its followers 2, 10 and 11, while 4 still lacks
// its requirement because 3 is only previewed, not built. Clicking 4 gives the same picture
// through its root 3. Clicking the built 2 shuts nothing further, so 10 and 11 both stay
// available.
TEST(BranchStatuses, AClickPreviewsWhatTheChoiceWouldShutOut)
{
  const struct
  {
    const char* name;
    std::set<int> built;
    int clicked;
    BranchStatusesExpected expected;
    int selectedStatus;
    // Not the same as an available status: a click on 77, which has no cell, reports kAvailable
    // yet cannot be built.
    bool canBuild;
  } cases[] = {
      {"an available root shuts its alternative's subtree",
       {},
       3,
       {{3, kAv}, {1, kEx}, {4, kRq}, {2, kEx}, {10, kEx}, {11, kEx}},
       kAv,
       true},
      {"an unavailable building previews only its root",
       {},
       4,
       {{3, kAv}, {1, kEx}, {4, kRq}, {2, kEx}, {10, kEx}, {11, kEx}},
       kRq,
       false},
      {"an available building shuts its row's alternative",
       {1, 2},
       10,
       {{3, kEx}, {4, kEx}, {1, kBu}, {2, kBu}, {10, kAv}, {11, kEx}},
       kAv,
       true},
      {"a built building is selected but cannot be ordered",
       {1, 2},
       2,
       {{3, kEx}, {4, kEx}, {1, kBu}, {2, kBu}, {10, kAv}, {11, kAv}},
       kBu,
       false},
      {"a click on no building selects nothing that can be built", {}, 77, {{3, kAv}, {1, kAv}}, kAv, false},
  };
  for (const auto& c : cases)
  {
    CBranchStatuses statuses = HumanFighter();
    statuses.Choose(HumanFighterFacts(c.built), c.clicked);
    ExpectStatuses(statuses, c.expected, c.name);
    EXPECT_EQ(statuses.GetSelected(), c.clicked) << c.name;
    EXPECT_EQ(statuses.GetSelectedStatus(), c.selectedStatus) << c.name;
    EXPECT_EQ(statuses.CanBuildSelected(), c.canBuild) << c.name;
  }
}

TEST(BranchStatuses, ResetReturnsToTheFirstBuilding)
{
  const BranchStatusesFacts facts = HumanFighterFacts({});
  CBranchStatuses statuses = HumanFighter();
  statuses.Choose(facts, 1);
  // Makes sure the click on 1 really excluded 3, otherwise the checks after Reset would prove
  // nothing.
  ASSERT_EQ(statuses.GetStatus(3), kEx);
  statuses.Reset(facts);
  EXPECT_EQ(statuses.GetSelected(), 3);
  EXPECT_TRUE(statuses.CanBuildSelected());
  EXPECT_EQ(statuses.GetStatus(3), kAv);
  // Reset also previews its selection: 3 is selected, so 1 is shown as excluded though nothing is
  // built.
  EXPECT_EQ(statuses.GetStatus(1), kEx);
}

TEST(BranchStatuses, AHiddenFirstBuildingIsSelectedButCannotBeOrdered)
{
  CBranchStatuses statuses = HumanFighter();
  statuses.ClearCell(3);
  statuses.Reset(HumanFighterFacts({}));
  // Clearing the cell does not change the first number, so Reset still selects 3 even though its
  // status is now -1.
  EXPECT_EQ(statuses.GetFirstNumber(), 3);
  EXPECT_EQ(statuses.GetSelected(), 3);
  EXPECT_EQ(statuses.GetStatus(3), -1);
  EXPECT_FALSE(statuses.CanBuildSelected());
  // With its cell gone, building 4 heads its column and 1 has no alternative.
  EXPECT_EQ(statuses.FindTreeRoot(4), 0);
  EXPECT_EQ(statuses.GetStatus(1), kAv);
}

// The root cannot be told from the numbers: building 63 has the higher 64 as its root. A building
// outside the layout gives 0, and so does 0 itself, which marks an empty cell and must not be
// matched as a building.
TEST(BranchStatuses, TheRootIsTheFirstTopCellLeftOfTheBuilding)
{
  const struct
  {
    const char* dialog;
    int building;
    int root;
  } cases[] = {
      {"DLG_H_FIGHTER", 3, 3},   {"DLG_H_FIGHTER", 4, 3},  {"DLG_H_FIGHTER", 10, 1},
      {"DLG_H_FIGHTER", 11, 1},  {"DLG_M_MAGE", 31, 23},   {"DLG_M_MAGE", 30, 23},
      {"DLG_E_FIGHTER", 48, 35}, {"DLG_E_MAGE", 45, 42},   {"DLG_U_SPECIAL", 63, 64},
      {"DLG_M_SPECIAL", 22, 20}, {"DLG_H_FIGHTER", 60, 0}, {"DLG_H_FIGHTER", 0, 0},
  };
  for (const auto& c : cases)
  {
    const BranchLayout* layout = FindBranchLayout(c.dialog);
    ASSERT_NE(layout, nullptr) << c.dialog;
    EXPECT_EQ(CBranchStatuses(*layout).FindTreeRoot(c.building), c.root) << c.dialog << " " << c.building;
  }
}

TEST(BranchStatuses, TheSubtreeTakesTheNextColumnOnlyFromAnEvenOne)
{
  const BranchLayout* layout = FindBranchLayout("DLG_E_MAGE");
  ASSERT_NE(layout, nullptr);
  const struct
  {
    int marked;
    std::set<int> excluded;
  } cases[] = {
      {42, {42, 43, 44, 45}},
      {46, {46, 47}},
      {45, {45}},
      {44, {44}},
  };
  for (const auto& c : cases)
  {
    CBranchStatuses statuses(*layout);
    // No buildings, requirements or exclusions, so the cells start out available and an excluded
    // one can only come from MarkSubtree.
    BranchStatusesFacts facts;
    statuses.Compute(facts);
    statuses.MarkSubtree(c.marked, kEx);
    for (const int number : {42, 43, 44, 45, 46, 47})
      EXPECT_EQ(statuses.GetStatus(number), c.excluded.count(number) != 0 ? kEx : kAv)
          << "marked " << c.marked << ", building " << number;
  }
}

TEST(BranchLayouts, NamesAndNumbers)
{
  const struct
  {
    char letter;
    int kind;
    const char* name;
  } cases[] = {
      {'H', 0, "DLG_H_FIGHTER"},
      {'M', 1, "DLG_M_MAGE"},
      {'E', 2, "DLG_E_ARCHER"},
      {'U', 3, "DLG_U_OTHER"},
      {'H', 4, "DLG_H_SPECIAL"},
      {'H', 5, ""},
      {'H', -1, ""},
      {'X', 0, ""},
      {0, 0, ""},
  };
  // A letter other than the four races, or a kind outside 0 to 4, gives an empty name.
  for (const auto& c : cases)
    EXPECT_EQ(GetBranchDialogName(c.letter, c.kind), c.name) << c.letter << " " << c.kind;

  EXPECT_EQ(BuildingNumberToId(7), CKelmoraID("G000BB0007"));
  EXPECT_EQ(BuildingNumberToId(68), CKelmoraID("G000BB0068"));
  // Valid numbers run from 1 to 99; 0 and 100 lie just outside and give an invalid ID, which
  // converts back to 0.
  EXPECT_FALSE(BuildingNumberToId(0).IsValid());
  EXPECT_FALSE(BuildingNumberToId(100).IsValid());
  for (int number = 1; number <= 99; ++number)
    EXPECT_EQ(BuildingIdToNumber(BuildingNumberToId(number)), number);
  EXPECT_EQ(BuildingIdToNumber(CKelmoraID::Invalid()), 0);
  EXPECT_EQ(FindBranchLayout("DLG_X_FIGHTER"), nullptr);
}

TEST(BranchLayouts, EveryBuildingHasOneCellInOneRace)
{
  // Collects, for each building number, one dialog name per cell holding it, so a number repeated
  // inside a single dialog also shows up as two entries.
  std::map<int, std::vector<std::string>> cells;
  for (const char letter : {'H', 'M', 'E', 'U'})
    for (int kind = 0; kind < static_cast<int>(BranchKind::kCount); ++kind)
    {
      const std::string name = GetBranchDialogName(letter, kind);
      const BranchLayout* layout = FindBranchLayout(name);
      ASSERT_NE(layout, nullptr) << name;
      EXPECT_GT(layout->cells[0][0], 0) << name << " starts with an empty cell";
      for (const auto& row : layout->cells)
        for (const auto cell : row)
          if (cell != 0)
            cells[cell].push_back(name);
    }
  // 68 different numbers, all within 1 to 68, mean that no number is missing.
  EXPECT_EQ(cells.size(), 68u);
  for (const auto& [number, dialogs] : cells)
  {
    EXPECT_GE(number, 1);
    EXPECT_LE(number, 68);
    EXPECT_EQ(dialogs.size(), 1u) << "building " << number;
  }
}
} // namespace

namespace
{
// The building numbers of the pictures "IMG_n" of each dialog of the panel
// scripts, read from the script source.
std::map<std::string, std::set<int>> BranchLayoutsScriptCells()
{
  std::map<std::string, std::set<int>> cells;
  // A file that cannot be opened yields no lines and an empty map, which the calling test rejects
  // before comparing.
  std::ifstream in(zvtest::SourceDir() / "Content/Interface/Interf/BuildingBranchPanel.dlg");
  std::string line;
  std::string dialog;
  const std::regex dialogLine(R"(^\s*DIALOG\s+(DLG_[A-Z_]+),)");
  // Only pictures named with digits alone after the prefix count as building cells.
  const std::regex imageLine(R"(^\s*IMAGE\s+IMG_(\d+),)");
  std::smatch match;
  while (std::getline(in, line))
  {
    // The dialog name stays in force until the next matching DIALOG line, so each picture is filed
    // under the dialog last seen above it.
    if (std::regex_search(line, match, dialogLine))
      dialog = match[1];
    else if (std::regex_search(line, match, imageLine))
      cells[dialog].insert(std::stoi(match[1]));
  }
  return cells;
}

TEST(BranchLayouts, EachPanelScriptHasAPictureForEveryCell)
{
  const auto script = BranchLayoutsScriptCells();
  ASSERT_FALSE(script.empty());
  for (const char letter : {'H', 'M', 'E', 'U'})
    for (int kind = 0; kind < static_cast<int>(BranchKind::kCount); ++kind)
    {
      const std::string name = GetBranchDialogName(letter, kind);
      const BranchLayout* layout = FindBranchLayout(name);
      ASSERT_NE(layout, nullptr) << name;
      std::set<int> numbers;
      for (const auto& row : layout->cells)
        for (const auto cell : row)
          if (cell != 0)
            numbers.insert(cell);
      const auto found = script.find(name);
      ASSERT_NE(found, script.end()) << name;
      // Comparing whole sets catches both a cell without a picture and a numbered picture without
      // a cell.
      EXPECT_EQ(found->second, numbers) << name;
    }
}
} // namespace
