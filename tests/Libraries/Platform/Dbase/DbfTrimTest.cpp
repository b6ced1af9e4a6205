/*
 * Runs stored field text through the three trims and compares with a table: spaces go from the
 * ends, while inner blanks and tabs stay.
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
