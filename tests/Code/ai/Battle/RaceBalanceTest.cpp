#include "AiBattles.h"
#include "BattleScene.h"

#include "Base/CCurrency.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Server/Battle/Logic/CBatLogic.h"
#include "Server/Rules/CBattleResultList.h"
#include "Server/Rules/CBattleState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using zvtest::BattleScene;

// Each pairing fights this many battles, each side attacking in half of
// them; every battle has a seed of its own.
constexpr int kRaceBalanceBattles = 12;
constexpr uint32_t kRaceBalanceSeed = 0x5EED0067u;
// The fair band: neither side wins fewer than this many battles of the
// pairing.
constexpr int kRaceBalanceLeast = 3;
// The companies' costs lie within this percent of the dearest one.
constexpr int kRaceBalanceCostSpread = 5;

// A race's first company: the fighter leader and two fighters in front, the
// archer, the mage and the special unit behind them (positions by lane).
struct RaceCompany
{
  const char* race;
  const char* units[6];
};

const RaceCompany kRaceCompanies[] = {
    {"Velmarch Crown", {"G000UU1101", "G000UU1021", "G000UU1011", "G000UU1031", "G000UU1011", "G000UU1041"}},
    {"Brannoc Holds", {"G000UU2101", "G000UU2021", "G000UU2011", "G000UU2031", "G000UU2011", "G000UU2041"}},
    {"Covenant of Ysk", {"G000UU3101", "G000UU3021", "G000UU3011", "G000UU3031", "G000UU3011", "G000UU3041"}},
    {"Pale Court of Sorn",
     {"G000UU4101", "G000UU4021", "G000UU4011", "G000UU4031", "G000UU4011", "G000UU4041"}},
};

int CompanyCost(const RaceCompany& company)
{
  const TGlobalTable* table = LoadedTable(&CGlobalData::GetUnitTypes);
  int gold = 0;
  for (const char* type : company.units)
  {
    const IUsSoldier* soldier =
        table != nullptr ? CastToSoldier(dynamic_cast<IUsUnit*>(table->Find(CKelmoraID(type)))) : nullptr;
    EXPECT_NE(soldier, nullptr) << type;
    gold += soldier != nullptr && soldier->GetEnrollCost() != nullptr ? soldier->GetEnrollCost()->Get(0) : 0;
  }
  return gold;
}

CKelmoraID PlaceCompany(BattleScene& scene, const RaceCompany& company, int player, MapPosition cell)
{
  const CKelmoraID stack = scene.AddStack(company.units[0], player, cell, 0);
  for (int position = 1; position < 6; ++position)
  {
    scene.AddUnit(stack, company.units[position], position);
  }
  return stack;
}

// The battles of the pairing the first company wins.
int FirstCompanyWins(const RaceCompany& first, const RaceCompany& second, uint32_t seed)
{
  int wins = 0;
  for (int battle = 0; battle < kRaceBalanceBattles; ++battle)
  {
    zvtest::SeedSharedRandom(seed + static_cast<uint32_t>(battle));
    BattleScene scene;
    const bool firstAttacks = battle % 2 == 0;
    const CKelmoraID a = PlaceCompany(scene, firstAttacks ? first : second, 1, {10, 10});
    const CKelmoraID b = PlaceCompany(scene, firstAttacks ? second : first, 2, {11, 11});
    CBattleState state(scene.Map(), a, b);
    zvtest::FightOutWithAi(scene, &state);
    CBatLogic logic(scene.Map(), &state);
    EXPECT_TRUE(logic.IsBattleOver());
    wins += (logic.GetWinnerGroupId() == a) == firstAttacks ? 1 : 0;
  }
  return wins;
}

TEST(RaceBalance, FirstCompaniesOfEqualCostWinInTheFairBand)
{
  zvtest::ZeroDraws keep;   // brings the generator back afterwards
  const BattleScene loaded; // the sample game data
  std::vector<int> costs;
  for (const RaceCompany& company : kRaceCompanies)
  {
    costs.push_back(CompanyCost(company));
  }
  const int dearest = *std::max_element(costs.begin(), costs.end());
  for (size_t n = 0; n < costs.size(); ++n)
  {
    EXPECT_GE(costs[n] * 100, dearest * (100 - kRaceBalanceCostSpread))
        << kRaceCompanies[n].race << " costs " << costs[n] << ", the dearest company " << dearest;
  }
  uint32_t seed = kRaceBalanceSeed;
  for (size_t i = 0; i < std::size(kRaceCompanies); ++i)
  {
    for (size_t j = i + 1; j < std::size(kRaceCompanies); ++j)
    {
      seed += 1000;
      const int wins = FirstCompanyWins(kRaceCompanies[i], kRaceCompanies[j], seed);
      EXPECT_GE(wins, kRaceBalanceLeast) << kRaceCompanies[i].race << " against " << kRaceCompanies[j].race;
      EXPECT_LE(wins, kRaceBalanceBattles - kRaceBalanceLeast)
          << kRaceCompanies[i].race << " against " << kRaceCompanies[j].race;
    }
  }
}
}
