#include "Server/Rules/SpellChecks.h"

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Items/IItem.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/SpellTraits.h"
#include "Data/World/TStrategicSpell.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelSpellCast.h"
#include "Scenario/Players/CKelSpellEffects.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Visitors/Stacks/CVisitorCreateStack.h"
#include "Server/Rules/CastCheckCodes.h"
#include "Server/Rules/CastLimits.h"
#include "Server/Rules/Owners.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/UnitLookups.h"

namespace
{
// The stack of the map on the cell; null when off the plan or none stands
// there.
const CKelmoraID* FindStackOnCell(const IKelmoraObjectMap* map, const MapPosition& cell)
{
  const CKelmoraPlan* plan = GetKelmoraPlan(map);
  return plan != nullptr ? plan->FindObjectAt(cell, CKelStack::kIdType) : nullptr;
}

bool CanSummonAt(const TStrategicSpell& spell, const MapPosition& cell, IKelmoraObjectMap* map)
{
  const CScenarioInfo* info = GetScenarioInfo(map);
  return spell.GetUnitId() != nullptr && info != nullptr &&
         ApplyCreateStack(*spell.GetUnitId(), cell, info->GetCurrentTurn(), map, 0);
}

// The rules of the single categories once the stack may be aimed at.
int CheckStackCategory(const TStrategicSpell& spell, const CKelStack& stack, const CKelUnit& leader,
                       const IKelmoraObjectMap* map)
{
  const LSpellCategory& category = spell.GetCategory();
  if (category == LSpellCategory::L_ATTACK)
  {
    const IUsSoldier* soldier = GetUnitSoldier(&leader);
    const LImmuneCat* immunity = soldier != nullptr ? soldier->GetImmunity(spell.GetDamageSource()) : nullptr;
    return immunity != nullptr && *immunity == LImmuneCat::L_NOTIMMUNE ? kCastAllowed : kCastImmune;
  }
  if (category == LSpellCategory::L_RESTORE_MOVE)
  {
    return stack.GetMovement() >= stack.GetLeaderMoveAllowance(map) ? kCastNothingToDo : kCastAllowed;
  }
  if (category == LSpellCategory::L_HEAL)
  {
    return CountMissingHitPoints(map, stack) == 0 ? kCastNothingToDo : kCastAllowed;
  }
  if (category == LSpellCategory::L_INVISIBILITY)
  {
    return stack.IsLeaderIllusion(map) ? kCastWrongTarget : kCastAllowed;
  }
  const CKelSpellEffects* effects = GetSpellEffects(map);
  const bool active =
      effects != nullptr && effects->FindEffect(*leader.GetId(), *spell.GetId()) != effects->End();
  return active ? kCastAlreadyActive : kCastAllowed;
}
}

int CheckSpellCast(const CKelmoraID& spellId, const CKelmoraID& playerId, const MapPosition& cell,
                   IKelmoraObjectMap* map)
{
  int code = CheckSpellCastPosition(spellId, playerId, cell, map);
  if (code == kCastAllowed)
  {
    code = CheckCanCastSpell(spellId, playerId, map);
  }
  return code == kCastAllowed ? CheckSpellTargets(spellId, playerId, cell, map) : code;
}

int CheckSpellCastPosition(const CKelmoraID& spellId, const CKelmoraID& playerId, const MapPosition& cell,
                           const IKelmoraObjectMap* map)
{
  const TStrategicSpell* spell = GetGlobalSpell(spellId);
  const CKelmoraMapFog* fog = GetPlayerFog(map, playerId);
  if (spell == nullptr || fog == nullptr)
  {
    return kCastInvalid;
  }
  bool fogged = false;
  if (!fog->IsInside(cell) || !fog->GetFog(&fogged, cell))
  {
    return kCastOutsideFog;
  }
  const bool wantsFog = GetSpellTraits(spell->GetCategory()).wantsFog;
  return fogged == wantsFog ? kCastAllowed : kCastFogged;
}

int CheckCanCastSpell(const CKelmoraID& spellId, const CKelmoraID& playerId, const IKelmoraObjectMap* map)
{
  const TStrategicSpell* spell = GetGlobalSpell(spellId);
  const CKelPlayer* player = FindPlayer(map, playerId);
  const CPlayerKnownSpells* known = GetPlayerKnownSpells(player, map);
  const CKelSpellCast* casts = GetSpellCast(map);
  if (spell == nullptr || known == nullptr || casts == nullptr || player->GetLordId() == nullptr)
  {
    return kCastInvalid;
  }
  const CCurrency* price = spell->GetCastingCost(*player->GetLordId());
  if (price == nullptr)
  {
    return kCastNoPrice;
  }
  if (!known->Contains(spellId))
  {
    return kCastUnknownSpell;
  }
  const int limit = CheckCastsThisTurn(*player, casts->CountSpellCasts(playerId, spellId));
  if (limit != kCastAllowed)
  {
    return limit;
  }
  return CanBankPay(player->GetBank(), *price) ? kCastAllowed : kCastCannotPay;
}

int CheckSpellTargets(const CKelmoraID& spellId, const CKelmoraID& playerId, const MapPosition& cell,
                      IKelmoraObjectMap* map)
{
  const TStrategicSpell* spell = GetGlobalSpell(spellId);
  const CKelmoraPlan* plan = GetKelmoraPlan(map);
  if (spell == nullptr || plan == nullptr || !plan->IsInside(cell))
  {
    return kCastInvalid;
  }
  const SpellTraits& traits = GetSpellTraits(spell->GetCategory());
  if (traits.aimsAtStacks)
  {
    const CKelmoraID* stackId = FindStackOnCell(map, cell);
    return stackId != nullptr ? CheckSpellOnStack(spellId, playerId, *stackId, map) : kCastNoStack;
  }
  if (traits.summons)
  {
    return CanSummonAt(*spell, cell, map) ? kCastAllowed : kCastWrongTarget;
  }
  return kCastAllowed;
}

int CheckSpellOnStack(const CKelmoraID& spellId, const CKelmoraID& playerId, const CKelmoraID& stackId,
                      const IKelmoraObjectMap* map)
{
  const TStrategicSpell* spell = GetGlobalSpell(spellId);
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  if (spell == nullptr || stack == nullptr || !stack->IsCreated() || stack->GetLeaderId() == nullptr)
  {
    return kCastInvalid;
  }
  const bool own = CKelmoraID::Equal(stack->GetOwnerId(), &playerId);
  if (stack->IsInvisible())
  {
    return own ? kCastOwnInvisible : kCastNoStack;
  }
  const CKelUnit* leader = stack->FindLeader(map);
  const SpellTraits& traits = GetSpellTraits(spell->GetCategory());
  if (leader == nullptr || !traits.aimsAtStacks)
  {
    return kCastInvalid;
  }
  if (traits.hostile)
  {
    if (own)
    {
      return kCastWrongTarget;
    }
    if (IsAlliedWithOwner(map, &playerId, &stackId))
    {
      return kCastAllied;
    }
  }
  else if (!own)
  {
    return kCastWrongTarget;
  }
  if (stack->GetInsideId() != nullptr)
  {
    return kCastWrongTarget;
  }
  return CheckStackCategory(*spell, *stack, *leader, map);
}

int CountMissingHitPoints(const IKelmoraObjectMap* map, const CKelStack& stack)
{
  const CKelUnitGroup* group = stack.GetGroup();
  int missing = 0;
  for (int index = 0; group != nullptr && index < group->GetUnitCount(map); ++index)
  {
    const CKelmoraID* unitId = group->GetUnitId(index);
    const CKelUnit* unit = unitId != nullptr ? FindCreatedUnit(map, *unitId) : nullptr;
    const IUsSoldier* soldier = GetUnitSoldier(unit);
    if (soldier != nullptr && unit->IsAlive())
    {
      missing += soldier->GetHitPoints() - unit->GetHp();
    }
  }
  return missing;
}

const TStrategicSpell* GetGlobalSpell(const CKelmoraID& spellId)
{
  return FindRecord<TStrategicSpell>(LoadedTable(&CGlobalData::GetSpells), spellId);
}

IItem* GetGlobalItem(const CKelmoraID& itemTypeId)
{
  const TItemTypeList* types = LoadedTable(&CGlobalData::GetItemTypes);
  return types != nullptr ? types->Find(itemTypeId) : nullptr;
}

IItem* GetMapItemType(const IKelmoraObjectMap* map, const CKelmoraID& itemId)
{
  const CKelItem* item = FindObjectAs<CKelItem>(map, &itemId);
  return item != nullptr && item->GetItemType() != nullptr ? GetGlobalItem(*item->GetItemType()) : nullptr;
}
