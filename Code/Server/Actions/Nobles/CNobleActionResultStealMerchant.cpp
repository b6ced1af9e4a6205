/*
 * Takes one item type off a merchant's wares and creates an item of that type for the noble. The
 * visit is recorded before the ware is removed, and the item is created only after both steps
 * succeed.
 */
#include "Server/Actions/Nobles/CNobleActionResultStealMerchant.h"

#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Items/CKelItemList.h"
#include "Scenario/Visitors/Items/CVisitorCreateItem.h"
#include "Scenario/Visitors/Sites/CVisitorChangeSiteVisitState.h"
#include "Scenario/Visitors/Sites/CVisitorMerchantDelItem.h"
#include "Server/Actions/ActionCommands.h"
#include "Server/Actions/Nobles/NobleEffects.h"
#include "Server/Logic/CKelServerLogic.h"

bool CNobleActionResultStealMerchant::Apply(CKelServerLogic* logic, const CKelmoraID& noble,
                                            const CKelmoraID& target, ChangedIds* changed)
{
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelmoraID owner = NobleOwner(map, noble);
  const CKelItemList* items = GetItemList(map);
  if (items == nullptr || !ApplyChangeSiteVisitState(target, &owner, map, 1) ||
      !ApplyMerchantDelItem(target, m_named, map, 1))
  {
    return false;
  }
  // ApplyCreateItem is given the type but hands back no identifier, so the new one is read
  // beforehand; this relies on the creation using the same one.
  const CKelmoraID item = items->MakeNewId();
  if (!ApplyCreateItem(noble, m_named, map, 1))
  {
    return false;
  }
  changed->Insert(item);
  AddContainer(map, CKelmoraScenario::ITEMS, changed);
  return true;
}
