// The rows of the in-game options and the row a setting selects.
#include "Popups/Options/OptionRows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

TEST(OptionRowsTest, TheTablesHoldTheValuesTheSettingsTake)
{
  EXPECT_EQ(OptionRows::Volumes(), (std::vector<std::int32_t>{0, 41, 83, 127}));
  EXPECT_EQ(OptionRows::Speeds(), (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(OptionRows::ScrollDelays(), (std::vector<std::int32_t>{100, 50, 0}));
  EXPECT_EQ(OptionRows::Switches(), (std::vector<std::int32_t>{1, 0}));
}

TEST(OptionRowsTest, ASettingSelectsTheNearestRowTheEarlierOnATie)
{
  struct Case
  {
    std::vector<std::int32_t> rows;
    std::int32_t setting;
    int row;
  };
  const Case cases[] = {
      {OptionRows::Volumes(), 100, 2},
      {OptionRows::Volumes(), 127, 3},
      {OptionRows::Volumes(), 20, 0},
      {OptionRows::Volumes(), 21, 1},
      {OptionRows::Volumes(), 62, 1},
      {OptionRows::Volumes(), 200, 3},
      {OptionRows::Volumes(), -5, 0},
      {OptionRows::ScrollDelays(), 75, 0},
      {OptionRows::ScrollDelays(), 25, 1},
      {OptionRows::ScrollDelays(), 0, 2},
      {OptionRows::Speeds(), 2, 1},
      {OptionRows::Speeds(), 9, 2},
      {OptionRows::Switches(), 1, 0},
      {OptionRows::Switches(), 0, 1},
      {{}, 5, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OptionRows::NearestRow(c.rows, c.setting), c.row) << c.setting;
}

// Each table has a text for each of its rows, and the rows that make the
// units or the map move slowest read "slow": the scroll delays fall as the
// scrolling quickens, so their first row, the longest delay, is the slow one.
TEST(OptionRowsTest, EachRowReadsAsWhatItDoes)
{
  const struct
  {
    const char* table;
    std::vector<std::int32_t> rows;
    std::vector<const char*> labels;
    std::vector<std::string> expected;
  } cases[] = {
      {"volumes",
       OptionRows::Volumes(),
       OptionRows::VolumeLabels(),
       {"X005TA0110", "X005TA0111", "X005TA0112", "X005TA0113"}},
      {"speeds", OptionRows::Speeds(), OptionRows::SpeedLabels(), {"X005TA0114", "X005TA0115", "X005TA0116"}},
      {"scroll delays",
       OptionRows::ScrollDelays(),
       OptionRows::ScrollLabels(),
       {"X005TA0114", "X005TA0115", "X005TA0116"}},
      {"switches", OptionRows::Switches(), OptionRows::SwitchLabels(), {"X005TA0417", "X005TA0418"}},
  };
  for (const auto& c : cases)
  {
    ASSERT_EQ(c.labels.size(), c.rows.size()) << c.table;
    EXPECT_EQ(std::vector<std::string>(c.labels.begin(), c.labels.end()), c.expected) << c.table;
  }
}
