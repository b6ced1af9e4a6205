/*
 * Restores units in two passes over each group, reviving before healing, and sends each order
 * through the server actions. Step hands over the stacks that stand inside something first, then
 * the garrisons, so earlier groups have first call on the bank. No budget object is kept: the rule
 * checks run again right before each order.
 */
#include "ai/Managers/CAiHealRevive.h"

#include "Data/Units/IUsSoldier.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Server/Actions/CServerActions.h"
#include "Server/Rules/Healing.h"
#include "Server/Rules/UnitLookups.h"
#include "ai/Helpers/AiBudgets.h"
#include "ai/Helpers/AiOwnObjects.h"
#include "ai/Player/CAiContext.h"

#include <vector>

namespace
{
// The ids are copied out first, so both passes walk the same list whatever the orders do to the
// group. A null group gives an empty list.
std::vector<CKelmoraID> GroupUnits(const IKelmoraObjectMap* map, const CKelUnitGroup* group)
{
  std::vector<CKelmoraID> units;
  for (int i = 0; group != nullptr && i < group->GetUnitCount(map); ++i)
  {
    if (group->GetUnitId(i) != nullptr)
    {
      units.push_back(*group->GetUnitId(i));
    }
  }
  return units;
}

// Dead units are excluded, as they belong to the revival pass; a unit at full hit points is not
// wounded.
bool IsWounded(const IKelmoraObjectMap* map, const CKelmoraID& unitId)
{
  const CKelUnit* unit = FindObjectAs<CKelUnit>(map, &unitId);
  const IUsSoldier* soldier = GetUnitSoldier(unit);
  return unit != nullptr && soldier != nullptr && unit->IsAlive() && unit->GetHp() < soldier->GetHitPoints();
}
}

void HealReviveGroup(CAiContext& context, const CKelmoraID& groupOwner, const CKelUnitGroup* group)
{
  const std::vector<CKelmoraID> units = GroupUnits(context.map, group);
  char unitText[16];
  char ownerText[16];
  groupOwner.ToString(ownerText);
  for (const CKelmoraID& unit : units)
  {
    if (CanReviveUnit(context.map, unit, context.player))
    {
      context.actions->StackReviveUnit(context.player, groupOwner, unit);
      context.logs->Write("\t\tunit %s in group %s has been revived", unit.ToString(unitText), ownerText);
    }
  }
  // Must follow the revivals: IsWounded looks the unit up afresh, so one just revived below full
  // hit points can be healed in the same call.
  for (const CKelmoraID& unit : units)
  {
    if (IsWounded(context.map, unit) && CanHealUnit(context.map, unit, context.player))
    {
      context.actions->StackHealUnit(context.player, groupOwner, unit);
      context.logs->Write("\t\tunit %s in group %s has been healed", unit.ToString(unitText), ownerText);
    }
  }
}

bool CAiHealRevive::Step()
{
  char bank[CCurrency::kTextSize];
  m_context->logs->Write("\n\tHeal / Revive budget = %s", PlayerBank(*m_context).ToString(bank));
  for (const CKelStack* stack : OwnStacks(*m_context))
  {
    if (stack->GetInsideId() != nullptr)
    {
      HealReviveGroup(*m_context, *stack->GetId(), stack->GetGroup());
    }
  }
  for (const CFortification* city : OwnFortifications(*m_context))
  {
    if (city->GetGroup() != nullptr)
    {
      HealReviveGroup(*m_context, *city->GetId(), city->GetGroup());
    }
  }
  return true;
}
