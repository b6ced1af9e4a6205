/*
 * Turns fallen enemies into experience for the units still in the battle. Both shares are computed
 * from the state first, then written to the units, and last the fallen are marked Counted, which
 * takes them out of the next computation.
 */
#include "Server/Battle/Logic/BattleExperience.h"

#include "Data/Units/IUsSoldier.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Units/CKelUnit.h"
#include "Server/Rules/CBattleState.h"
#include "Server/Rules/UnitLookups.h"

#include <algorithm>

namespace
{
int XpKilled(const IKelmoraObjectMap* map, const CKelmoraID& unitId)
{
  const IUsSoldier* soldier = GetUnitSoldier(FindObjectAs<CKelUnit>(map, &unitId));
  return soldier != nullptr ? std::max(0, soldier->GetXpKilled()) : 0;
}

bool IsPresent(const BattleUnitEntry& entry)
{
  return !entry.HasStatus(BattleStatus::Counted) && !entry.HasStatus(BattleStatus::Fled) &&
         !entry.HasStatus(BattleStatus::NotTakingPart);
}
}

int ComputeExperienceShare(const IKelmoraObjectMap* map, const CBattleState& state, bool attacker)
{
  int present = 0;
  int standing = 0;
  int gain = 0;
  for (const BattleUnitEntry& entry : state.GetUnitEntries())
  {
    if ((entry.side != 0) == attacker)
    {
      // A unit fallen since the last distribution still counts as present and lowers the others'
      // share: 100 points among three present units, one of them fallen, give 33 each, and the
      // fallen unit's part is lost.
      if (IsPresent(entry))
      {
        ++present;
        standing += entry.HasStatus(BattleStatus::Fallen) ? 0 : 1;
      }
    }
    else if (entry.HasStatus(BattleStatus::Fallen) && !entry.HasStatus(BattleStatus::Counted))
    {
      gain += XpKilled(map, entry.unitId);
    }
  }
  if (present == 0 || standing == 0)
  {
    return 0;
  }
  // A side with a standing unit gets 1 even when no enemy fell.
  return std::max(1, gain / present);
}

void DistributeExperience(const IKelmoraObjectMap* map, CBattleState* state)
{
  const int shares[2] = {ComputeExperienceShare(map, *state, false),
                         ComputeExperienceShare(map, *state, true)};
  for (const BattleUnitEntry& entry : state->GetUnitEntries())
  {
    if (state->IsSurrendered() || entry.HasStatus(BattleStatus::Fallen))
    {
      // This also wipes what the unit gained in earlier distributions.
      state->SetUnitXpGain(entry.unitId, 0);
    }
    else if (!entry.HasStatus(BattleStatus::Fled) && !entry.HasStatus(BattleStatus::NotTakingPart))
    {
      // A sum above 0xFFFF is held there; fled units skip this branch and keep what they had.
      state->SetUnitXpGain(entry.unitId, std::min(0xFFFF, entry.xpGain + shares[entry.side != 0 ? 1 : 0]));
    }
  }
  MarkFallenDead(state);
}

void MarkFallenDead(CBattleState* state)
{
  for (const BattleUnitEntry& entry : state->GetUnitEntries())
  {
    if (entry.HasStatus(BattleStatus::Fallen))
    {
      state->SetUnitStatus(entry.unitId, BattleStatus::Counted, true);
    }
  }
}
