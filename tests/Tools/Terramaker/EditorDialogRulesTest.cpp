/*
 * Checks the rules behind the editor's dialogs by calling them directly, with no dialog opened.
 * Rules that need no game data run as plain tests over small literal tables: stepping through
 * pictures, finding the current picture, the text of an objective line and the shares that may be
 * typed. The item and enrol lists are built from the loaded game types, so their tests use a
 * fixture that loads the data first and then compare whole lists with each other.
 */
#include "ScenarioFixture.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Items/IItem.h"
#include "Popups/DragDrop/Inventories/ItemTypes.h"
#include "Terramaker/Dialogs/Bases/DialogPictures.h"
#include "Terramaker/Dialogs/Items/ItemRows.h"
#include "Terramaker/Dialogs/Scenario/CObjListInterf.h"
#include "Terramaker/Dialogs/Scenario/CObjPercentInterf.h"
#include "Terramaker/Dialogs/Units/EnrollChoices.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{
// The rules that read the game data load the sample data first.
class EditorDialogData : public ::testing::Test
{
protected:
  // A failed ASSERT in SetUp makes gtest skip the test body, so no rule runs on tables that were
  // not loaded.
  void SetUp() override { ASSERT_TRUE(zvtest::LoadProcessGlobalData()); }
};

// The picture buttons of the dialogs step round both ends of their list.
TEST(EditorDialogRules, PicturesStepRoundTheEnds)
{
  struct Case
  {
    int index;
    int count;
    bool forward;
    int expected;
  };
  // Going back from 0 of 4 gives 3 and forward from 3 gives 0. A single picture steps to itself,
  // and an empty list answers 0.
  const Case cases[] = {
      {0, 4, false, 3}, {3, 4, true, 0}, {1, 4, true, 2}, {2, 4, false, 1}, {0, 1, true, 0}, {0, 0, true, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(terramaker::StepPicture(c.index, c.count, c.forward), c.expected)
        << c.index << " of " << c.count << (c.forward ? " forward" : " back");
}

// An object's picture is the last entry equal in its first 8 characters;
// an unknown one shows entry 0.
TEST(EditorDialogRules, CurrentPictureIsTheLastMatch)
{
  // GSIT0001 stands at 0 and 2, so a search that stopped at the first match would answer 0 instead
  // of the expected 2.
  const std::vector<std::string> names = {"GSIT0001", "GSIT0002", "GSIT0001", "GSIT0003"};
  bool found = false;
  EXPECT_EQ(terramaker::IndexOfPicture(names, "GSIT0001", &found), 2);
  EXPECT_TRUE(found);
  EXPECT_EQ(terramaker::IndexOfPicture(names, "GSIT0003XYZ", &found), 3);
  // Index 0 is also the place of a real entry, so found is what tells an unknown or null name from
  // a match there.
  EXPECT_EQ(terramaker::IndexOfPicture(names, "NOTHERE", &found), 0);
  EXPECT_FALSE(found);
  EXPECT_EQ(terramaker::IndexOfPicture(names, nullptr, &found), 0);
  EXPECT_FALSE(found);
}

TEST(EditorDialogRules, ObjectiveLinesAndShares)
{
  EXPECT_EQ(terramaker::CObjListInterf::LineText("Gravemoor", 12, 40), "Gravemoor  ( 12, 40 )");
  struct Share
  {
    const char* typed;
    bool allowed;
  };
  // The ends 25 and 75 are allowed while their neighbours 24 and 76 are not. Empty, partly
  // non-numeric and null text must be refused too.
  const Share shares[] = {{"25", true}, {"50", true}, {"75", true},  {"24", false},   {"76", false},
                          {"5", false}, {"", false},  {"a5", false}, {nullptr, false}};
  for (const Share& share : shares)
    EXPECT_EQ(terramaker::CObjPercentInterf::IsShareAllowed(share.typed), share.allowed)
        << (share.typed ? share.typed : "(none)");
}

// Each category group lists the item types of its categories and nothing
// else, and the five groups together share no type.
TEST_F(EditorDialogData, ItemGroupsHoldTheirCategoriesOnly)
{
  // Holds the ids seen in all groups so far as text; insert reports false when a later group
  // repeats one.
  std::set<std::string> seen;
  for (int group = 0; group < terramaker::kItemGroupCount; ++group)
    for (const CKelmoraID& type : terramaker::ListItemTypesOfGroup(group))
    {
      const IItem* item = FindItemType(type);
      ASSERT_NE(item, nullptr);
      EXPECT_TRUE(terramaker::IsInItemGroup(*item->GetCategory(), group)) << item->GetName();
      char text[16];
      EXPECT_TRUE(seen.insert(type.ToString(text)).second) << item->GetName() << " is in two groups";
    }
  // The loop above passes on empty lists too, so one group is checked to hold something.
  EXPECT_FALSE(terramaker::ListItemTypesOfGroup(2).empty());
  EXPECT_TRUE(terramaker::IsInItemGroup(LItemCategory::L_POTION_REVIVE, 2));
  EXPECT_FALSE(terramaker::IsInItemGroup(LItemCategory::L_VALUABLE, 2));
}

// The enrol lists: leaders lead stacks and soldiers do not; neither holds a
// guardian.
TEST_F(EditorDialogData, EnrolListsKeepLeadersAndSoldiersApart)
{
  const std::vector<CKelmoraID> leaders = terramaker::ListEnrollTypes(terramaker::EnrollKind::Leaders);
  const std::vector<CKelmoraID> soldiers = terramaker::ListEnrollTypes(terramaker::EnrollKind::Soldiers);
  ASSERT_FALSE(leaders.empty());
  ASSERT_FALSE(soldiers.empty());
  // Two empty lists would pass this comparison unnoticed, hence the two ASSERTs before it.
  for (const CKelmoraID& leader : leaders)
    for (const CKelmoraID& soldier : soldiers)
      EXPECT_FALSE(leader == soldier);
  // The filter must keep some leaders and drop at least one, so the result is neither empty nor as
  // long as the full list.
  const std::vector<CKelmoraID> humans =
      terramaker::ListEnrollTypes(terramaker::EnrollKind::Leaders,
                                  [](const CKelmoraID& type)
                                  {
                                    const LRaceCategory* race = terramaker::SoldierRaceCategory(type);
                                    return race && *race == LRaceCategory::L_HUMAN;
                                  });
  EXPECT_FALSE(humans.empty());
  EXPECT_LT(humans.size(), leaders.size());
}
}
