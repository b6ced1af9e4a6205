#include "BalanceBattles.h"
#include "BattleScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using zvtest::BalanceBand;
using zvtest::BalanceSide;

// Each pairing fights twelve battles, each side attacking in half of them;
// neither side may win fewer than three (a quarter).
constexpr BalanceBand kRaceBalanceBand = {12, 3};
constexpr uint32_t kRaceBalanceSeed = 0x5EED0067u;
// First companies cost within this percent of the dearest one; a level up
// every unit's price follows its own worth, so the sums lie further apart.
constexpr int kRaceBalanceFirstSpread = 5;
constexpr int kRaceBalanceSecondSpread = 7;
// Summons of one spell level cost, in mana a turn of their lives, within
// this percent of the dearest.
constexpr int kRaceBalanceSummonSpread = 15;

// A race's first company: the fighter leader and two fighters in front, the
// archer, the mage and the special unit behind them.
const std::vector<BalanceSide> kRaceFirstCompanies = {
    {"Velmarch Crown", {"G000UU1101", "G000UU1021", "G000UU1011", "G000UU1031", "G000UU1011", "G000UU1041"}},
    {"Brannoc Holds", {"G000UU2101", "G000UU2021", "G000UU2011", "G000UU2031", "G000UU2011", "G000UU2041"}},
    {"Covenant of Ysk", {"G000UU3101", "G000UU3021", "G000UU3011", "G000UU3031", "G000UU3011", "G000UU3041"}},
    {"Pale Court of Sorn",
     {"G000UU4101", "G000UU4021", "G000UU4011", "G000UU4031", "G000UU4011", "G000UU4041"}},
};

// The same companies a level up: the fighter leader at its second rank and
// every soldier at the second level of its line (the Crown's fighters one
// of each branch, the Court's a grave knight and a ghoul).
const std::vector<BalanceSide> kRaceSecondCompanies = {
    {"Velmarch Crown", {"G000UU1111", "G000UU1022", "G000UU1012", "G000UU1032", "G000UU1016", "G000UU1042"}},
    {"Brannoc Holds", {"G000UU2111", "G000UU2022", "G000UU2012", "G000UU2032", "G000UU2012", "G000UU2042"}},
    {"Covenant of Ysk", {"G000UU3111", "G000UU3022", "G000UU3012", "G000UU3036", "G000UU3012", "G000UU3042"}},
    {"Pale Court of Sorn",
     {"G000UU4111", "G000UU4022", "G000UU4012", "G000UU4032", "G000UU4015", "G000UU4042"}},
};

// The fighter leaders the lords start with, alone, one against one: forty
// battles a pairing, each side attacking in half; neither side may win
// fewer than fourteen (35 %) at any rank of the line.
constexpr BalanceBand kRaceLeaderBand = {40, 14};
constexpr int kRaceLeaderRanks[] = {1, 2, 3, 4, 5};
const char* const kRaceLeaderNames[] = {"Velmarch Crown", "Brannoc Holds", "Covenant of Ysk",
                                        "Pale Court of Sorn"};

// Each race's fighter leader of the rank (1 to 5), alone.
std::vector<BalanceSide> FighterLeadersOfRank(int rank, std::vector<std::string>* types)
{
  types->clear();
  for (int race = 1; race <= 4; ++race)
  {
    types->push_back("G000UU" + std::to_string(race) + "1" + std::to_string(rank - 1) + "1");
  }
  std::vector<BalanceSide> sides;
  for (int race = 0; race < 4; ++race)
  {
    sides.push_back({kRaceLeaderNames[race], {(*types)[race].c_str()}});
  }
  return sides;
}

// A summon alone, as its spell calls it onto the map, with that spell.
struct RaceSummon
{
  BalanceSide side;
  const char* spell;
};

// The summons of one spell level and the neutral guard each must be a match
// for. A lone creature meets a guard of about two thirds of its gold worth
// (the guard strikes it several times a round), so the guards are what the
// level's summons should beat about half the time, not their price.
struct RaceSummonLevel
{
  std::vector<RaceSummon> summons;
  BalanceSide guard;
};

const RaceSummonLevel kRaceSummonsLevel2 = {
    {
        {{"Dawn warden", {"G000UU1401"}}, "G000SS0007"},
        {{"Ironshell", {"G000UU2402"}}, "G000SS0015"},
        {{"Deep reaver", {"G000UU3402"}}, "G000SS0026"},
        {{"Hungry shade", {"G000UU4401"}}, "G000SS0035"},
    },
    {"bandit chief and orc warrior", {"G000UU5101", nullptr, "G000UU5004"}},
};

const RaceSummonLevel kRaceSummonsLevel4 = {
    {
        {{"Oakfather", {"G000UU1402"}}, "G000SS0004"},
        {{"Hillwalker", {"G000UU2401"}}, "G000SS0013"},
        {{"Bone wyrm", {"G000UU4402"}}, "G000SS0033"},
    },
    {"orc warlord, orc warrior and two goblins", {"G000UU5102", "G000UU5003", "G000UU5004", "G000UU5003"}},
};

void ExpectCompaniesInBand(const std::vector<BalanceSide>& companies, int spreadPercent, uint32_t seed)
{
  std::vector<int> costs;
  for (const BalanceSide& company : companies)
  {
    costs.push_back(zvtest::HiringCost(company));
  }
  zvtest::ExpectCostsWithin(companies, costs, spreadPercent);
  zvtest::ExpectPairingsInBand(companies, kRaceBalanceBand, seed);
}

TEST(RaceBalance, FirstCompaniesOfEqualCostWinInTheFairBand)
{
  zvtest::ZeroDraws keep;           // brings the generator back afterwards
  const zvtest::BattleScene loaded; // the sample game data
  ExpectCompaniesInBand(kRaceFirstCompanies, kRaceBalanceFirstSpread, kRaceBalanceSeed);
}

TEST(RaceBalance, SecondLevelCompaniesOfEqualCostWinInTheFairBand)
{
  zvtest::ZeroDraws keep;
  const zvtest::BattleScene loaded;
  ExpectCompaniesInBand(kRaceSecondCompanies, kRaceBalanceSecondSpread, kRaceBalanceSeed + 100);
}

TEST(RaceBalance, FighterLeadersAloneWinInTheFairBand)
{
  zvtest::ZeroDraws keep;
  const zvtest::BattleScene loaded;
  for (const int rank : kRaceLeaderRanks)
  {
    SCOPED_TRACE("rank " + std::to_string(rank));
    std::vector<std::string> types;
    zvtest::ExpectPairingsInBand(FighterLeadersOfRank(rank, &types), kRaceLeaderBand,
                                 kRaceBalanceSeed + 500 + static_cast<uint32_t>(rank) * 100);
  }
}

void ExpectSummonsInBand(const RaceSummonLevel& level, uint32_t seed)
{
  std::vector<BalanceSide> sides;
  std::vector<int> costs;
  for (const RaceSummon& summon : level.summons)
  {
    sides.push_back(summon.side);
    costs.push_back(zvtest::SummonCostPerTurn(summon.side.units[0], summon.spell));
  }
  zvtest::ExpectCostsWithin(sides, costs, kRaceBalanceSummonSpread);
  zvtest::ExpectEachInBandAgainst(sides, level.guard, kRaceBalanceBand, seed);
}

TEST(RaceBalance, SummonsOfOneSpellLevelAreEachAMatchForTheLevelsGuard)
{
  zvtest::ZeroDraws keep;
  const zvtest::BattleScene loaded;
  ExpectSummonsInBand(kRaceSummonsLevel2, kRaceBalanceSeed + 200);
  ExpectSummonsInBand(kRaceSummonsLevel4, kRaceBalanceSeed + 400);
}
}
