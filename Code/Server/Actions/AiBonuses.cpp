/*
 * Gives computer players their bonus gold and experience directly on the scenario. The bank is
 * replaced as a whole, while experience is handled entry by entry in GrantBonus, which may also
 * raise the unit to its next type. The identifiers of units and their groups collect in one set,
 * so a single refresh covers the whole batch.
 */
#include "Server/Actions/AiBonuses.h"

#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Players/CPlayerBuildings.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitUpgrades.h"
#include "Scenario/Visitors/Players/CVisitorChangePlayerBank.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitXP.h"
#include "Scenario/Visitors/Units/CVisitorUpgradeUnit.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/ChangedIds.h"
#include "Server/Rules/Owners.h"
#include "Server/Rules/UnitLookups.h"

namespace
{
constexpr int kChange = 1;

void GrantBonus(IKelmoraObjectMap* map, const AiBonusEntry& entry, ChangedIds* changed)
{
  const CKelUnit* unit = FindObjectAs<CKelUnit>(map, &entry.unit);
  const IUsSoldier* soldier = GetUnitSoldier(unit);
  const CKelmoraID* owner = GetObjectOwner(map, &entry.group);
  if (unit == nullptr || soldier == nullptr || owner == nullptr ||
      IsUnitUpgradeBlocked(map, owner, entry.unit))
  {
    return;
  }
  const CPlayerBuildings* buildings = GetPlayerBuildings(map, *owner);
  int gain = entry.experience;
  // With 90 points, 100 needed and a bonus of 30, only 10 are given and the other 20 are dropped.
  // A bonus of 5 stays below the mark and is added as it is.
  if (unit->GetXp() + gain >= soldier->GetXpNext())
  {
    // Up to the next level only; one short while nothing to rise to.
    gain = soldier->GetXpNext() - unit->GetXp();
    IUsUnit* probe = nullptr;
    if (ApplyChangeUnitXP(entry.unit, gain, map, kChange))
    {
      // Asked only after the points are in, so the look-up is made on a unit that has reached its
      // next level.
      probe = GetUnitUpgradeType(map, buildings, unit);
      if (probe == nullptr)
      {
        // Takes one point back, 100 to 99 in the example, so the unit waits just below the level.
        ApplyChangeUnitXP(entry.unit, -1, map, kChange);
      }
    }
    // Still null when the points were refused or no type was found; then there is no upgrade.
    if (probe != nullptr && probe->GetId() != nullptr)
    {
      ApplyUpgradeUnit(entry.unit, *probe->GetId(), entry.group, map, kChange);
    }
  }
  else if (gain > 0)
  {
    ApplyChangeUnitXP(entry.unit, gain, map, kChange);
  }
  changed->Insert(entry.unit);
  changed->Insert(entry.group);
}
}

bool ApplyAiBonusBank(CKelServerLogic* logic, const CKelmoraID& player, const CCurrency& bank)
{
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  if (map == nullptr || !ApplyChangePlayerBank(player, bank, map, kChange))
  {
    return false;
  }
  logic->SendRefreshObject(player, 0);
  return true;
}

bool ApplyAiBonusExperience(CKelServerLogic* logic, const AiBonusEntries& entries)
{
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  if (map == nullptr)
  {
    return false;
  }
  ChangedIds changed;
  for (const AiBonusEntry& entry : entries)
  {
    if (entry.experience > 0)
    {
      GrantBonus(map, entry, &changed);
    }
  }
  if (!changed.IsEmpty())
  {
    logic->SendRefresh(changed, 0);
  }
  // True even when no entry had points to give; only a missing map fails.
  return true;
}
