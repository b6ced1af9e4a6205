/*
 * Turns the state of a village into one growth answer, and the answer into its text identifier,
 * from plain values alone.
 */
#include "Popups/Fortifications/CityGrowth.h"

CityGrowthAnswer DecideCityGrowth(bool grownThisTurn, bool canPay, int size, int maxCity)
{
  if (grownThisTurn)
    return CityGrowthAnswer::kGrownThisTurn;
  if (!canPay)
    return CityGrowthAnswer::kCannotPay;
  // The limit itself is excluded: size 4 of 5 may grow, size 5 may not.
  return size < maxCity ? CityGrowthAnswer::kAsk : CityGrowthAnswer::kAtLimit;
}

const char* GetCityGrowthText(CityGrowthAnswer answer)
{
  switch (answer)
  {
  case CityGrowthAnswer::kGrownThisTurn:
    return "X005TA0274";
  case CityGrowthAnswer::kCannotPay:
    return "X005TA0217";
  case CityGrowthAnswer::kAsk:
    return "X005TA0216";
  case CityGrowthAnswer::kAtLimit:
    return "X005TA0275";
  }
  return "";
}
