#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zvtest
{
// One side of a measure of balance: the unit types of a stack by position
// (lanes: 0, 2 and 4 in front, 1, 3 and 5 behind), the first leading it;
// a null type leaves its place empty.
struct BalanceSide
{
  const char* name;
  const char* units[6];
};

// How many battles a pairing fights and the fewest either side must win.
struct BalanceBand
{
  int battles;
  int least;
};

// The gold the side's units cost to hire (a summon costs none).
int HiringCost(const BalanceSide& side);

// The mana its spell costs a turn of the summoned creature's life: what one
// battle of the creature costs its caster.
int SummonCostPerTurn(const char* summonType, const char* spellId);

// Fails the test for each cost below the dearest by more than the percent.
void ExpectCostsWithin(const std::vector<BalanceSide>& sides, const std::vector<int>& costs,
                       int spreadPercent);

// The battles the first side wins of the band's number, the battle logic and
// the battle AI deciding for both, each side attacking in half of them and
// every battle seeded from the seed and its number.
int FirstSideWins(const BalanceSide& first, const BalanceSide& second, int battles, uint32_t seed);

// Plays every pairing of the sides and fails the test for each pairing that
// either side wins fewer battles of than the band's least.
void ExpectPairingsInBand(const std::vector<BalanceSide>& sides, const BalanceBand& band, uint32_t seed);

// The same, each side against one reference side.
void ExpectEachInBandAgainst(const std::vector<BalanceSide>& sides, const BalanceSide& reference,
                             const BalanceBand& band, uint32_t seed);
}
