/*
 * Turns the experience noted in the battle state into real points and level-ups. On both sides, a
 * unit's earned points pass through the leader's percentage bonus, the cap at the next level and
 * the check for a type to rise to; then an upgrade is tried. The granted amount replaces the
 * earned one in the state, so a second run over the same state would start from that amount and
 * grant again.
 */
#include "Server/Battle/Driver/BattleExperienceAward.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CGlobalVariables.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CPlayerBuildings.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitUpgrades.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitXP.h"
#include "Scenario/Visitors/Units/CVisitorUpgradeUnit.h"
#include "Server/Rules/CBattleState.h"
#include "Server/Rules/Owners.h"
#include "Server/Rules/UnitLookups.h"

#include <algorithm>

namespace
{
constexpr int kAwardVisitorChange = 1;

// The percentage added to the group's gains. A group that is no stack, or whose leader lacks the
// ability, gets 0, so the formula in AwardGroupExperience leaves its gains unchanged.
int WeaponMasterBonus(const IKelmoraObjectMap* map, const CKelmoraID& groupId)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &groupId);
  const IUsStackLeader* leader = stack != nullptr ? stack->FindLeaderType(map) : nullptr;
  const CGlobalVariables* variables = LoadedTable(&CGlobalData::GetGlobalVariables);
  if (leader == nullptr || variables == nullptr ||
      !leader->HasLeaderAbility(&LLeaderAbility::L_WEAPON_MASTER))
  {
    return 0;
  }
  return variables->GetWeaponMaster().Get();
}

// Decided for the whole group: it has no owner, or its leader's type casts to summon or noble.
bool GainsNoExperience(const IKelmoraObjectMap* map, const CKelmoraID& groupId)
{
  if (GetObjectOwner(map, &groupId) == nullptr)
  {
    return true;
  }
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &groupId);
  const CKelUnit* leader = stack != nullptr ? stack->FindLeader(map) : nullptr;
  IUsUnit* type = leader != nullptr ? leader->GetUnitType() : nullptr;
  return CastToSummon(type) != nullptr || CastToNoble(type) != nullptr;
}

// The type the unit would rise to with full experience.
IUsUnit* NextType(const IKelmoraObjectMap* map, const CPlayerBuildings* buildings, const CKelUnit& unit)
{
  if (CastToStackLeader(unit.GetUnitType()) != nullptr)
  {
    return GetLeaderUpgradeType(map, *unit.GetId());
  }
  return GetSoldierUpgradeType(map, *unit.GetId(), buildings).type;
}

// The gain the unit may take of what it earned: up to its next level, one
// point less for a unit that fled.
int AllowedGain(const IKelmoraObjectMap* map, const CKelmoraID* owner, const BattleUnitEntry& entry,
                const CKelUnit& unit, int earned)
{
  const IUsSoldier* soldier = GetUnitSoldier(&unit);
  if (soldier == nullptr || earned <= 0 || IsUnitUpgradeBlocked(map, owner, entry.unitId))
  {
    return 0;
  }
  if (unit.GetXp() + earned < soldier->GetXpNext())
  {
    return earned;
  }
  // A unit at 80 of 100 that earned 30 may take 20, or 19 if it fled, which leaves it at 99 and
  // below the level. One already at or past 100 gets 0.
  const int toNext = soldier->GetXpNext() - unit.GetXp();
  return entry.HasStatus(BattleStatus::Fled) ? std::max(0, toNext - 1) : std::max(0, toNext);
}

// Grants the gain, one point short of the next level while no type to
// rise to is allowed; answers the real change.
int GrantUnitExperience(IKelmoraObjectMap* map, const CPlayerBuildings* buildings, const CKelUnit& unit,
                        int gain)
{
  // Not tested for null: the call is made for a positive gain, which AllowedGain gives only to
  // units with soldier data.
  const IUsSoldier* soldier = GetUnitSoldier(&unit);
  if (unit.GetXp() + gain >= soldier->GetXpNext() && NextType(map, buildings, unit) == nullptr)
  {
    // The unit at 80 of 100 takes 19 instead of 20 and waits at 99; a gain of 1 becomes 0 and
    // nothing is applied.
    --gain;
  }
  const int before = unit.GetXp();
  if (gain > 0)
  {
    ApplyChangeUnitXP(*unit.GetId(), gain, map, kAwardVisitorChange);
  }
  return unit.GetXp() - before;
}

void UpgradeUnitAfterBattle(IKelmoraObjectMap* map, const CPlayerBuildings* buildings, const CKelUnit& unit,
                            const CKelmoraID& groupId, UnitUpgradeList* upgrades)
{
  IUsUnit* type = GetUnitUpgradeType(map, buildings, &unit);
  if (type == nullptr || type->GetId() == nullptr)
  {
    return;
  }
  // Copied because both ids are needed after the upgrade has changed the unit.
  const CKelmoraID unitId = *unit.GetId();
  const CKelmoraID typeId = *type->GetId();
  if (ApplyUpgradeUnit(unitId, typeId, groupId, map, kAwardVisitorChange))
  {
    upgrades->push_back({unitId, typeId});
  }
}
}

void AwardBattleExperience(IKelmoraObjectMap* map, CBattleState* state, UnitUpgradeList* upgrades)
{
  const CKelmoraID sides[2] = {state->GetAttackerGroupId(), state->GetDefenderGroupId()};
  for (int i = 0; i < 2; ++i)
  {
    AwardGroupExperience(map, state, sides[i], i == 0, WeaponMasterBonus(map, sides[i]), upgrades);
  }
}

void AwardGroupExperience(IKelmoraObjectMap* map, CBattleState* state, const CKelmoraID& groupId,
                          bool attacker, int bonusPercent, UnitUpgradeList* upgrades)
{
  const bool none = GainsNoExperience(map, groupId);
  const CKelmoraID* owner = GetObjectOwner(map, &groupId);
  const CPlayerBuildings* buildings = owner != nullptr ? GetPlayerBuildings(map, *owner) : nullptr;
  for (const BattleUnitEntry& entry : state->GetUnitEntries())
  {
    if ((entry.side != 0) != attacker)
    {
      continue;
    }
    const CKelUnit* unit = FindObjectAs<CKelUnit>(map, &entry.unitId);
    if (none || unit == nullptr || entry.HasStatus(BattleStatus::Fallen) ||
        entry.HasStatus(BattleStatus::NotTakingPart))
    {
      // The noted gain is cleared too, so the result sent does not show points that were not
      // granted.
      state->SetUnitXpGain(entry.unitId, 0);
      continue;
    }
    // With 35 points and a bonus of 25 percent, 35 * 25 / 100 is 8 and the unit earned 43; the
    // fraction is dropped.
    const int earned = entry.xpGain + entry.xpGain * bonusPercent / 100;
    const int gain = AllowedGain(map, owner, entry, *unit, earned);
    const int granted = gain > 0 ? GrantUnitExperience(map, buildings, *unit, gain) : 0;
    // Tried even when nothing was granted; GetUnitUpgradeType decides whether a rise is due.
    UpgradeUnitAfterBattle(map, buildings, *unit, groupId, upgrades);
    state->SetUnitXpGain(entry.unitId, granted);
  }
}
