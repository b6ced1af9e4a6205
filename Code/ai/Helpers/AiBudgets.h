#pragma once

#include "Base/CCurrency.h"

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
// Whether the player keeps its gold for a healing building: one of its
// stacks waits for its fallen leader's revival, it holds no healing
// building and may build one now. Hiring and enrolling spend nothing then,
// so that the capital reaches the building's price.
bool SavesForHealer(const CAiContext& context);
