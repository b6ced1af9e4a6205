/*
 * Checks that each player whose race earns mana can find a crystal of that kind on the map. The
 * kind is an index into CCurrency, taken from the race's income and then looked for in the income
 * of the crystals. Players and crystals are found through the map's lists by their ids, and an id
 * that leads to no object is passed over.
 */
#include "Content/Check/RaceMana.h"

#include "Base/CCurrency.h"
#include "Data/Races/TRaceType.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Features/CKelCrystalList.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"

#include <algorithm>

namespace
{
// The amount index of the mana a race earns in its capital (never gold),
// or -1 when it earns none.
int RaceManaKind(const TRaceType& race)
{
  const CCurrency* income = race.GetIncome();
  // Index 0 is gold, so the search starts at 1. The lowest kind with an income above zero wins,
  // and a race without an income record skips the loop and gives -1.
  for (int kind = 1; income != nullptr && kind < CCurrency::kKinds; ++kind)
  {
    if (income->Get(kind) > 0)
    {
      return kind;
    }
  }
  return -1;
}

bool HasCrystalOf(const CKelmoraScenarioMap& map, int kind)
{
  const CKelCrystalList* crystals = GetCrystalList(&map);
  if (crystals == nullptr)
  {
    return false;
  }
  return std::any_of(crystals->Begin(), crystals->End(),
                     [&map, kind](const CKelmoraID& id)
                     {
                       const CKelCrystal* crystal = FindObjectAs<CKelCrystal>(&map, &id);
                       CCurrency income;
                       if (crystal != nullptr)
                       {
                         crystal->GetIncome(&income);
                       }
                       // The null test is repeated because income is filled only for a crystal
                       // that was found.
                       return crystal != nullptr && income.Get(kind) > 0;
                     });
}
}

int PlayerManaKind(const CKelmoraScenarioMap& map, const CKelmoraID& playerId)
{
  const CKelPlayer* player = FindObjectAs<CKelPlayer>(&map, &playerId);
  const TRaceType* race = player != nullptr ? GetPlayerRaceType(player) : nullptr;
  return race != nullptr ? RaceManaKind(*race) : -1;
}

std::vector<std::string> FindPlayersWithoutMana(const CKelmoraScenarioMap& map)
{
  std::vector<std::string> findings;
  const CKelPlayerList* players = GetPlayerList(&map);
  if (players == nullptr)
  {
    return findings;
  }
  for (auto it = players->Begin(); it != players->End(); ++it)
  {
    const CKelmoraID& id = *it;
    const CKelPlayer* player = FindObjectAs<CKelPlayer>(&map, &id);
    const TRaceType* race = player != nullptr ? GetPlayerRaceType(player) : nullptr;
    if (race == nullptr)
    {
      continue;
    }
    const int kind = RaceManaKind(*race);
    // A race that earns no mana has kind -1 and needs no crystal, so it gives no finding.
    if (kind > 0 && !HasCrystalOf(map, kind))
    {
      char text[16];
      findings.push_back(std::string("player ") + id.ToString(text) + " (" + race->GetName() +
                         ") finds no crystal of its race's mana");
    }
  }
  return findings;
}
