#include "Server/Rules/Selling.h"

#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Items/IItem.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Sites/CKelSiteList.h"
#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/Sites/CVisitorMerchantAddItem.h"
#include "Server/Rules/SpellChecks.h"

namespace
{
const CKelmoraID* FindHolderOwner(const IKelmoraObjectMap* map, const CKelmoraID& itemId)
{
  CKelStack* stack = nullptr;
  CFortification* fortification = nullptr;
  CKelBag* bag = nullptr;
  FindItemHolder(map, itemId, &stack, &fortification, &bag);
  if (stack != nullptr)
  {
    return stack->GetOwnerId();
  }
  return fortification != nullptr ? fortification->GetOwnerId() : nullptr;
}

bool IsListedMerchant(const IKelmoraObjectMap* map, const CKelmoraID& siteId)
{
  const CKelSiteList* sites = GetSiteList(map);
  return FindObjectAs<CKelSiteMerchant>(map, &siteId) != nullptr && sites != nullptr &&
         sites->Find(siteId) != sites->End();
}
}

bool CheckItemSellable(IKelmoraObjectMap* map, const CKelmoraID& playerId, const CKelmoraID& itemId,
                       const CKelmoraID& merchantSiteId)
{
  const CKelItem* item = FindObjectAs<CKelItem>(map, &itemId);
  const CKelmoraID* typeId = item != nullptr ? item->GetItemType() : nullptr;
  const IItem* type = typeId != nullptr ? GetGlobalItem(*typeId) : nullptr;
  if (type == nullptr || !CKelmoraID::Equal(FindHolderOwner(map, itemId), &playerId) ||
      !IsListedMerchant(map, merchantSiteId))
  {
    return false;
  }
  const LItemCategory* category = type->GetCategory();
  if (category != nullptr && *category == LItemCategory::L_VALUABLE)
  {
    return true;
  }
  return ApplyMerchantAddItem(merchantSiteId, *typeId, 1, map, 0);
}
