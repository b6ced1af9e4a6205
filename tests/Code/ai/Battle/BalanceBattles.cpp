/*
 * Measures how evenly sides are matched, by price and by battles won. Prices come from the loaded
 * unit and spell tables, which must be in place first, and are held against the dearest. Wins are
 * counted over newly built scenes, each with its own seed, while the two sides take turns at
 * attacking. The pairing checks move the seed on and hold the wins inside a band that binds both
 * sides alike.
 */
#include "BalanceBattles.h"

#include <iostream>

#include "AiBattles.h"
#include "BattleScene.h"

#include "Base/CCurrency.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsSummon.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/TStrategicSpell.h"
#include "Server/Battle/Logic/CBatLogic.h"
#include "Server/Rules/CBattleResultList.h"
#include "Server/Rules/CBattleState.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zvtest
{
namespace
{
// Any lord reads a spell's casting cost: no lord pays another price.
const char* const kBalanceBattlesLord = "G000LO0011";

IUsUnit* FindUnitType(const char* type)
{
  const TGlobalTable* table = LoadedTable(&CGlobalData::GetUnitTypes);
  // Null when the table is not loaded or the record is not a unit.
  return table != nullptr ? dynamic_cast<IUsUnit*>(table->Find(CKelmoraID(type))) : nullptr;
}

int CurrencyTotal(const CCurrency& amounts)
{
  int total = 0;
  for (int kind = 0; kind < CCurrency::kKinds; ++kind)
  {
    total += amounts.Get(kind);
  }
  return total;
}

CKelmoraID PlaceSide(BattleScene& scene, const BalanceSide& side, int player, MapPosition cell)
{
  // The first unit is required, since its stack is what the others join; a null in places 1 to 5
  // is skipped.
  const CKelmoraID stack = scene.AddStack(side.units[0], player, cell, 0);
  for (int position = 1; position < 6; ++position)
  {
    if (side.units[position] != nullptr)
    {
      scene.AddUnit(stack, side.units[position], position);
    }
  }
  return stack;
}
}

int HiringCost(const BalanceSide& side)
{
  int gold = 0;
  for (const char* type : side.units)
  {
    // Places left out of a side's initializer are null too, so a lone leader sums to one price.
    if (type == nullptr)
    {
      continue;
    }
    const IUsSoldier* soldier = CastToSoldier(FindUnitType(type));
    EXPECT_NE(soldier, nullptr) << type;
    // Only kind 0 of the price counts, and a type without a price adds nothing.
    gold += soldier != nullptr && soldier->GetEnrollCost() != nullptr ? soldier->GetEnrollCost()->Get(0) : 0;
  }
  return gold;
}

int SummonCostPerTurn(const char* summonType, const char* spellId)
{
  const IUsSummon* summon = CastToSummon(FindUnitType(summonType));
  const TGlobalTable* spells = LoadedTable(&CGlobalData::GetSpells);
  const TStrategicSpell* spell = FindRecord<TStrategicSpell>(spells, CKelmoraID(spellId));
  EXPECT_NE(summon, nullptr) << summonType;
  EXPECT_NE(spell, nullptr) << spellId;
  // The expectations above record a failure but go on, so this keeps null pointers from being read
  // and a life of 0 from dividing.
  if (summon == nullptr || spell == nullptr || summon->GetLifeTime() <= 0)
  {
    return 0;
  }
  EXPECT_TRUE(spell->GetUnitId() != nullptr && *spell->GetUnitId() == CKelmoraID(summonType)) << spellId;
  const CCurrency* casting = spell->GetCastingCost(CKelmoraID(kBalanceBattlesLord));
  // Whole division rounds down: 100 mana over a life of 3 turns gives 33.
  return casting != nullptr ? CurrencyTotal(*casting) / summon->GetLifeTime() : 0;
}

void ExpectCostsWithin(const std::vector<BalanceSide>& sides, const std::vector<int>& costs,
                       int spreadPercent)
{
  // An empty list has no largest element to read, so it becomes 0 and fails the next check.
  const int dearest = costs.empty() ? 0 : *std::max_element(costs.begin(), costs.end());
  EXPECT_GT(dearest, 0);
  for (size_t n = 0; n < costs.size() && n < sides.size(); ++n)
  {
    // Multiplied out to stay in whole numbers: with a dearest of 200 and 15 percent, 170 passes
    // (17000 against 17000) and 169 fails.
    EXPECT_GE(costs[n] * 100, dearest * (100 - spreadPercent))
        << sides[n].name << " costs " << costs[n] << ", the dearest " << dearest;
  }
}

int FirstSideWins(const BalanceSide& first, const BalanceSide& second, int battles, uint32_t seed)
{
  int wins = 0;
  for (int battle = 0; battle < battles; ++battle)
  {
    SeedSharedRandom(seed + static_cast<uint32_t>(battle));
    BattleScene scene;
    const bool firstAttacks = battle % 2 == 0;
    // Stack a attacks in every battle; what alternates is the side that fills it.
    const CKelmoraID a = PlaceSide(scene, firstAttacks ? first : second, 1, {10, 10});
    const CKelmoraID b = PlaceSide(scene, firstAttacks ? second : first, 2, {11, 11});
    CBattleState state(scene.Map(), a, b);
    FightOutWithAi(scene, &state);
    CBatLogic logic(scene.Map(), &state);
    EXPECT_TRUE(logic.IsBattleOver());
    // Counts a win in either role: in an odd battle the first side defends, so a victory of b
    // compares false with false and adds 1.
    wins += (logic.GetWinnerGroupId() == a) == firstAttacks ? 1 : 0;
  }
  return wins;
}

namespace
{
void ExpectPairingInBand(const BalanceSide& first, const BalanceSide& second, const BalanceBand& band,
                         uint32_t seed)
{
  const int wins = FirstSideWins(first, second, band.battles, seed);
  std::cout << first.name << " against " << second.name << ": " << wins << " of " << band.battles << "\n";
  EXPECT_GE(wins, band.least) << first.name << " against " << second.name;
  // The upper bound is the second side's own least: of 12 battles with a least of 3, 3 to 9 wins
  // pass.
  EXPECT_LE(wins, band.battles - band.least) << first.name << " against " << second.name;
}
}

void ExpectPairingsInBand(const std::vector<BalanceSide>& sides, const BalanceBand& band, uint32_t seed)
{
  for (size_t i = 0; i < sides.size(); ++i)
  {
    for (size_t j = i + 1; j < sides.size(); ++j)
    {
      // Battles add their number to the seed, so steps of 1000 keep pairings of up to 1000 battles
      // from sharing one.
      seed += 1000;
      ExpectPairingInBand(sides[i], sides[j], band, seed);
    }
  }
}

void ExpectEachInBandAgainst(const std::vector<BalanceSide>& sides, const BalanceSide& reference,
                             const BalanceBand& band, uint32_t seed)
{
  for (const BalanceSide& side : sides)
  {
    seed += 1000;
    ExpectPairingInBand(side, reference, band, seed);
  }
}
}
