#pragma once

// What the grow button of a village answers, in the order the checks run:
// one growth a turn, then the price, then the scenario's city limit.
enum class CityGrowthAnswer
{
  kGrownThisTurn, // "X005TA0274"
  kCannotPay,     // "X005TA0217"
  kAsk,           // "X005TA0216", a question; yes sends the growth
  kAtLimit        // "X005TA0275"
};

CityGrowthAnswer DecideCityGrowth(bool grownThisTurn, bool canPay, int size, int maxCity);
// The text identifier of the answer.
const char* GetCityGrowthText(CityGrowthAnswer answer);
