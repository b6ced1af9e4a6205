/*
 * Moves the item m_named from the target to the noble, taking it off first if the target is a
 * stack that wears it. A city skips the equipment step.
 */
#include "Server/Actions/Nobles/CNobleActionResultStealItem.h"

#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/Items/CVisitorExchangeItem.h"
#include "Scenario/Visitors/Items/CVisitorUnEquipItem.h"
#include "Server/Logic/CKelServerLogic.h"

namespace
{
constexpr int kEquipSlots = 2;
}

bool CNobleActionResultStealItem::Apply(CKelServerLogic* logic, const CKelmoraID& noble,
                                        const CKelmoraID& target, ChangedIds* changed)
{
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  if (const CKelStack* stack = FindObjectAs<CKelStack>(map, &target))
  {
    for (int slot = 0; slot < kEquipSlots; ++slot)
    {
      const CKelmoraID* worn = stack->GetEquippedItem(slot);
      // The item must leave its slot before the exchange, or the stack would still refer to an
      // item it no longer holds. A failed removal stops the theft.
      if (worn != nullptr && *worn == m_named && !ApplyUnEquipItem(target, slot, map, 1))
      {
        return false;
      }
    }
    // The leader loses what the item gave it.
    if (stack->GetLeaderId() != nullptr)
    {
      changed->Insert(*stack->GetLeaderId());
    }
  }
  if (!ApplyExchangeItem(target, noble, m_named, map, 1))
  {
    return false;
  }
  changed->Insert(m_named);
  return true;
}
