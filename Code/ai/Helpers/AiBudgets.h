#pragma once

#include "Base/CCurrency.h"

#include <optional>

class CAiContext;

// How a manager turns its share of the bank into a budget.

// The bank with each amount replaced by percent × amount / 100, truncated.
CCurrency PercentOfBank(const CCurrency& bank, int percent);
// The start value grown by 5 a turn since `sinceTurn`, cut to the cap; a
// value below -100 (a turn far in the future) leaves the start value.
int GrowPercent(int start, int turn, int sinceTurn, int cap);
// The range-checked setting of a percentage: a value outside -100..100
// keeps the previous one.
int SettlePercent(int previous, int value);
// The player's bank share, logged on the manager's own line ("label =
// G0000:...").
CCurrency ComputeBudget(const CAiContext& context, int percent, const char* label);
// The player's bank; an empty one without a player.
CCurrency PlayerBank(const CAiContext& context);
// What the player keeps for a healing building: the bank whose capital
// share pays for it, while one of its stacks waits for its fallen leader's
// revival, it holds no healing building and may build one now; none
// otherwise.
std::optional<CCurrency> HealerReserve(const CAiContext& context);
// Whether the player keeps gold for a healing building (a reserve above).
bool SavesForHealer(const CAiContext& context);
// The part of the bank hiring and enrolling draw on: the whole bank, or
// while the player saves for a healing building what lies above the
// reserve, and below it half a turn's income, so that the army keeps
// growing while the building is saved for and the capital buys it once
// the reserve stands.
CCurrency HiringBank(const CAiContext& context);
// The hiring bank's share, logged as ComputeBudget logs.
CCurrency ComputeHiringBudget(const CAiContext& context, int percent, const char* label);
