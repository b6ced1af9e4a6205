#pragma once

class CKelPlayer;

// The amounts of gold a player names for another player: the price asked
// for an item or a spell, and a gift.

// The common step of the amount buttons.
constexpr int kGoldStep = 50;

// The price for the requested one: at most the maximum, never below one step.
int PriceAmount(int requested, int maximum);

// The step of the gift's buttons: the game's gift unit when it is positive,
// else the common step; so a gift unit above the common step still moves.
int GiftStep(int giftUnit);
// The gift for the requested one: within 0 and the gold, rounded down to a
// whole number of gift units when that is positive (no rounding otherwise).
int GiftAmount(int requested, int gold, int giftUnit);

// One step up or down, never below 0.
int StepAmount(int amount, int step, bool up);

// The player's gold as the game shows and compares it (0 for no player).
int PlayerGold(const CKelPlayer* player);
// A price equal to the gold is paid.
bool CanPayPrice(int gold, int price);
