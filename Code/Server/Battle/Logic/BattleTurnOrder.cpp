/*
 * Builds the order of a round by drawing one total per active unit and sorting the totals; the
 * battle rules use it both for ordinary rounds and for the healers' extra turn.
 */
#include "Server/Battle/Logic/BattleTurnOrder.h"

#include "Base/Random.h"
#include "Data/Attacks/IAttack.h"
#include "Server/Battle/Attacks/BattleTargets.h"
#include "Server/Battle/Logic/BattleGlobals.h"
#include "Server/Rules/CBattleState.h"

#include <algorithm>

bool CompareTurnOrder(const TurnOrderEntry& a, const TurnOrderEntry& b)
{
  if (a.initiative != b.initiative)
  {
    return a.initiative > b.initiative;
  }
  return a.unitId.GetValue() < b.unitId.GetValue();
}

std::vector<CKelmoraID> BuildTurnOrder(const IKelmoraObjectMap* map, CBattleState* state)
{
  // The counter rises on every call, the one for the healers' extra turn included.
  state->NextRound();
  const int spread = BattleInitiativeSpread();
  std::vector<TurnOrderEntry> entries;
  for (const BattleUnitEntry& unit : state->GetUnitEntries())
  {
    if (!IsActiveBattleEntry(unit))
    {
      continue;
    }
    const IAttack* attack = GetUnitAttack(map, unit.unitId);
    // With a spread of 10, initiative 50 totals 50 to 59, so it can overtake a 55.
    entries.push_back({unit.unitId, (attack != nullptr ? attack->GetInitiative() : 0) + Random(spread)});
  }
  std::sort(entries.begin(), entries.end(), CompareTurnOrder);
  std::vector<CKelmoraID> order;
  order.reserve(entries.size());
  for (const TurnOrderEntry& entry : entries)
  {
    order.push_back(entry.unitId);
  }
  return order;
}

void FillUnitsToAct(const IKelmoraObjectMap* map, CBattleState* state)
{
  // Nothing is cleared here; the callers start from empty slots.
  for (const CKelmoraID& unitId : BuildTurnOrder(map, state))
  {
    state->AddUnitToAct(unitId);
  }
}
