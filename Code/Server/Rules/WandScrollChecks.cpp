/*
 * Decides whether a wand or scroll can be used by running checks in a fixed order and answering
 * the code of the first that fails. CheckWandScrollCast resolves the item's spell and the stack's
 * owner, then tests the cell, the leader with the payment, and last the targets.
 * CheckCanUseWandScroll can also be asked alone, without a cell, so it looks everything up again
 * from the identifiers.
 */
#include "Server/Rules/WandScrollChecks.h"

#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Items/IItemExSpell.h"
#include "Data/Items/ItemCasts.h"
#include "Data/Units/IUsStackLeader.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelSpellCast.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Server/Rules/CastCheckCodes.h"
#include "Server/Rules/CastLimits.h"
#include "Server/Rules/Owners.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/SpellChecks.h"

int CheckWandScrollCast(const CKelmoraID& itemId, const CKelmoraID& stackId, const MapPosition& cell,
                        IKelmoraObjectMap* map)
{
  const IItemExSpell* item = FindItemSpellExt(map, itemId);
  const CKelPlayer* owner = GetObjectOwnerPlayer(map, &stackId);
  if (item == nullptr || item->GetSpellId() == nullptr || owner == nullptr)
  {
    return kCastInvalid;
  }
  const CKelmoraID& spellId = *item->GetSpellId();
  int code = CheckSpellCastPosition(spellId, *owner->GetId(), cell, map);
  if (code == kCastAllowed)
  {
    code = CheckCanUseWandScroll(itemId, stackId, map);
  }
  // Targets are examined only once everything else has passed, so a player who cannot pay is told
  // that and not that the cell holds no target.
  return code == kCastAllowed ? CheckSpellTargets(spellId, *owner->GetId(), cell, map) : code;
}

int CheckCanUseWandScroll(const CKelmoraID& itemId, const CKelmoraID& stackId, const IKelmoraObjectMap* map)
{
  const IItemExSpell* item = FindItemSpellExt(map, itemId);
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  const CKelUnit* leader = stack != nullptr ? stack->FindLeader(map) : nullptr;
  const CKelPlayer* owner = GetObjectOwnerPlayer(map, &stackId);
  const CKelSpellCast* casts = GetSpellCast(map);
  // Objects that cannot be found answer kCastInvalid, while a leader that exists but is dead or
  // lacks the ability answers kCastCannotUseItem further down.
  if (item == nullptr || leader == nullptr || !leader->IsCreated() || owner == nullptr || casts == nullptr)
  {
    return kCastInvalid;
  }
  if (!leader->IsAlive())
  {
    return kCastCannotUseItem;
  }
  const IUsStackLeader* leaderType = stack->FindLeaderType(map);
  if (leaderType == nullptr)
  {
    return kCastInvalid;
  }
  if (!leaderType->HasLeaderAbility(&LLeaderAbility::L_WAND_SCROLL_USE))
  {
    return kCastCannotUseItem;
  }
  // An item without a casting cost counts as one the owner cannot pay for, not as a free one.
  if (item->GetCastingCost() == nullptr || !CanBankPay(owner->GetBank(), *item->GetCastingCost()))
  {
    return kCastCannotPay;
  }
  // Casts are counted for this player and this item, so using another wand does not count towards
  // the limit here.
  return CheckCastsThisTurn(*owner, casts->CountWandCasts(*owner->GetId(), itemId));
}

const IItemExSpell* FindItemSpellExt(const IKelmoraObjectMap* map, const CKelmoraID& itemId)
{
  // The spell belongs to the global item type, not to the item on the map; a missing item, a
  // missing type or one of another category ends in null.
  const CKelItem* item = FindObjectAs<CKelItem>(map, &itemId);
  const CKelmoraID* type = item != nullptr ? item->GetItemType() : nullptr;
  return type != nullptr ? CastToSpellItem(GetGlobalItem(*type)) : nullptr;
}
