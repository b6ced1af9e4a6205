/*
 * Pins the order in which a request to grow a city is answered: growth already done this turn
 * outranks a missing price, and a missing price outranks the size limit. Each row passes its
 * decision straight on to the text lookup, so the answer and the message id it leads to are
 * checked together.
 */
#include "Popups/Fortifications/CityGrowth.h"

#include <gtest/gtest.h>

namespace
{
TEST(CityGrowth, TheRefusalsComeInOrder)
{
  const struct
  {
    const char* name;
    bool grownThisTurn;
    bool canPay;
    // Size 4 of 5 may still grow; 5 of 5 may not, nor may 3 of 2.
    int size;
    int maxCity;
    CityGrowthAnswer answer;
    const char* text;
  } cases[] = {
      {"grown this turn, even with the gold", true, true, 1, 5, CityGrowthAnswer::kGrownThisTurn,
       "X005TA0274"},
      {"grown this turn and poor", true, false, 5, 5, CityGrowthAnswer::kGrownThisTurn, "X005TA0274"},
      {"poor at the limit: the price first", false, false, 5, 5, CityGrowthAnswer::kCannotPay, "X005TA0217"},
      {"poor below the limit", false, false, 2, 5, CityGrowthAnswer::kCannotPay, "X005TA0217"},
      {"can pay below the limit", false, true, 4, 5, CityGrowthAnswer::kAsk, "X005TA0216"},
      {"can pay at the limit", false, true, 5, 5, CityGrowthAnswer::kAtLimit, "X005TA0275"},
      {"a scenario limit below the size", false, true, 3, 2, CityGrowthAnswer::kAtLimit, "X005TA0275"},
  };
  for (const auto& c : cases)
  {
    const CityGrowthAnswer answer = DecideCityGrowth(c.grownThisTurn, c.canPay, c.size, c.maxCity);
    EXPECT_EQ(answer, c.answer) << c.name;
    EXPECT_STREQ(GetCityGrowthText(answer), c.text) << c.name;
  }
}
} // namespace
