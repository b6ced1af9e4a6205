/*
 * Checks that a turn is valid from -1, the value of a new CTurnNumber, up to 999, and that Set
 * keeps even an invalid number such as 1000 for Get to return.
 */
#include "Data/World/CTurnNumber.h"

#include <gtest/gtest.h>

TEST(TurnNumber, ValidRange)
{
  CTurnNumber none;
  EXPECT_EQ(none.Get(), -1);
  EXPECT_TRUE(none.IsValid());
  for (auto [turn, valid] : {std::pair{-1, true}, {0, true}, {999, true}, {-2, false}, {1000, false}})
  {
    EXPECT_EQ(CTurnNumber::IsValidTurn(turn), valid) << turn;
    CTurnNumber t;
    t.Set(turn);
    EXPECT_EQ(t.IsValid(), valid);
    EXPECT_EQ(t.Get(), turn);
  }
  CTurnNumber copy = CTurnNumber(5);
  EXPECT_EQ(copy, CTurnNumber(5));
  EXPECT_LT(none, copy);
}
