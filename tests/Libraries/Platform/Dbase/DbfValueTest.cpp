/*
 * Checks how stored field text becomes values: blanks trimmed at either end, numbers parsed with a
 * flag for whether the whole text was usable, and logicals read as true or not.
 */
#include "Platform/Dbase/DbfFormat.h"

#include <gtest/gtest.h>

TEST(DbfTrim, DropsOnlyPaddingBlanks)
{
  const struct
  {
    std::string_view stored, left, right, both;
  } cases[] = {
      {"", "", "", ""},
      {"   ", "", "", ""},
      {" a b  ", "a b  ", " a b", "a b"},
      {"\ta\t", "\ta\t", "\ta\t", "\ta\t"},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(DbfTrimLeft(c.stored), c.left) << '"' << c.stored << '"';
    EXPECT_EQ(DbfTrimRight(c.stored), c.right) << '"' << c.stored << '"';
    EXPECT_EQ(DbfTrim(c.stored), c.both) << '"' << c.stored << '"';
  }
}

TEST(DbfValue, NumbersAndLogicalsAsStored)
{
  const struct
  {
    std::string_view stored;
    bool whole;
    // A blank or empty field counts as a whole 0. " 12a" keeps the 12 read before the letter but
    // reports false, and the overflowing "1e999" gives 0, not infinity.
    double value;
  } numbers[] = {
      {"   12", true, 12}, {" -1.50", true, -1.5}, {"  +7 ", true, 7},  {"     ", true, 0},
      {"", true, 0},       {" 12a", false, 12},    {"  abc", false, 0}, {"1e999", false, 0},
  };
  for (const auto& c : numbers)
  {
    // No case expects -1, so a parse that leaves the value unset fails.
    double value = -1;
    EXPECT_EQ(DbfParseNumber(c.stored, value), c.whole) << '"' << c.stored << '"';
    EXPECT_EQ(value, c.value) << '"' << c.stored << '"';
  }
  for (std::string_view yes : {"T", "t", "Y", "y"})
    EXPECT_TRUE(DbfIsTrue(yes)) << yes;
  for (std::string_view no : {"F", "N", " ", "?", ""})
    EXPECT_FALSE(DbfIsTrue(no)) << '"' << no << '"';
}
