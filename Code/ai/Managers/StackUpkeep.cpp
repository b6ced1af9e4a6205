/*
 * Looks after one stack in a fixed order: items, potions, arrangement, equipment. StackUpkeep
 * finds out whether the stack is inside a city and then calls the helpers, which read the map and
 * send server actions on the player's behalf. Each later stage works on what the earlier ones
 * left, so the order matters.
 */
#include "ai/Managers/StackUpkeep.h"

#include "Base/CCurrency.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Items/IItem.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/UnitCasts.h"
#include "Network2/NetMsgFields.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Server/Actions/CServerActions.h"
#include "Server/Rules/SpellChecks.h"
#include "Server/Rules/UnitLookups.h"
#include "ai/Helpers/AiOwnObjects.h"
#include "ai/Helpers/AiUnitArrangement.h"
#include "ai/Player/CAiContext.h"

#include <algorithm>
#include <vector>

namespace
{
// Returns copies of the ids, so that callers can send actions that change the inventory while they
// loop. A null inventory gives an empty list.
std::vector<CKelmoraID> ItemsOf(const CKelInventory* inventory)
{
  std::vector<CKelmoraID> items;
  for (int i = 0; inventory != nullptr && i < inventory->GetItemCount(); ++i)
  {
    if (const CKelmoraID* item = inventory->GetItemAt(i))
    {
      items.push_back(*item);
    }
  }
  return items;
}

bool LeaderIsSummonOrNoble(const IKelmoraObjectMap* map, const CKelStack& stack)
{
  const CKelUnit* leader = stack.FindLeader(map);
  IUsUnit* type = leader != nullptr ? leader->GetUnitType() : nullptr;
  return CastToSummon(type) != nullptr || CastToNoble(type) != nullptr;
}

void TakeCityItems(CAiContext& context, const CKelStack& stack, const CFortification& city)
{
  const std::vector<CKelmoraID> items = ItemsOf(city.GetInventory());
  if (items.empty() || LeaderIsSummonOrNoble(context.map, stack) ||
      StackLeaderIsRodPlanter(context.map, stack))
  {
    return;
  }
  // The items go over in one exchange instead of one action per item.
  NetIdSet set;
  for (const CKelmoraID& item : items)
  {
    set.Insert(item);
  }
  context.actions->StackExchangeItem(context.player, *city.GetId(), *stack.GetId(), set);
}

void UsePotionOfCategory(CAiContext& context, const CKelStack& stack, const CKelmoraID& unit,
                         const LItemCategory& category)
{
  // The first item of the category is used and the search ends, so one call spends at most one
  // potion. The stack is passed twice to the action because it both carries the potion and holds
  // the unit that drinks it.
  for (const CKelmoraID& item : ItemsOf(stack.GetInventory()))
  {
    const IItem* type = GetMapItemType(context.map, item);
    if (type != nullptr && type->GetCategory() != nullptr && *type->GetCategory() == category)
    {
      context.actions->StackUsePotion(context.player, *stack.GetId(), unit, *stack.GetId(), item);
      char text[16];
      context.logs->Write("\t\t%s drank %s", stack.GetId()->ToString(text), type->GetName());
      return;
    }
  }
}

void DrinkPotions(CAiContext& context, const CKelStack& stack)
{
  const CKelUnitGroup* group = stack.GetGroup();
  if (ItemsOf(stack.GetInventory()).empty() || group == nullptr)
  {
    return;
  }
  for (int i = 0; i < group->GetUnitCount(context.map); ++i)
  {
    // Copied, since the potion actions below may change the group that the pointer leads into.
    const CKelmoraID unitId = *group->GetUnitId(i);
    const CKelUnit* unit = FindObjectAs<CKelUnit>(context.map, &unitId);
    if (unit != nullptr && !unit->IsAlive())
    {
      UsePotionOfCategory(context, stack, unitId, LItemCategory::L_POTION_REVIVE);
    }
    const IUsSoldier* soldier = GetUnitSoldier(unit);
    // Life is asked for again after the revive, so a unit that is alive by now can also get a
    // heal. Of 100 hit points, 74 left calls for a potion and 75 does not, because the comparison
    // is strict.
    if (unit != nullptr && soldier != nullptr && unit->IsAlive() &&
        0.75 * soldier->GetHitPoints() > unit->GetHp())
    {
      UsePotionOfCategory(context, stack, unitId, LItemCategory::L_POTION_HEAL);
    }
  }
}

// An item whose value is below the other's in no amount comes first.
bool WorthMore(const CCurrency& a, const CCurrency& b)
{
  // This is no full ranking: of two items where each is higher in a different kind of currency,
  // neither is worth more. Equal values don't outrank each other either.
  return !a.IsAnyLess(b) && !(a == b);
}
}

void EquipBestItems(CAiContext& context, const CKelStack& stack)
{
  const CKelUnit* leader = stack.FindLeader(context.map);
  const std::vector<CKelmoraID> carried = ItemsOf(stack.GetInventory());
  if (carried.empty() || leader == nullptr || !leader->IsAlive() || LeaderIsSummonOrNoble(context.map, stack))
  {
    return;
  }
  // Both slots are emptied first, so that the choice below starts afresh and a better item can
  // replace a worn one.
  for (int slot = 0; slot < 2; ++slot)
  {
    if (const CKelmoraID* worn = stack.GetEquippedItem(slot))
    {
      const CKelmoraID item = *worn;
      context.actions->StackEquipItem(context.player, *stack.GetId(), *stack.GetId(), item, slot, false);
    }
  }
  std::vector<std::pair<CKelmoraID, CCurrency>> wearable;
  for (const CKelmoraID& item : carried)
  {
    const IItem* type = GetMapItemType(context.map, item);
    if (type != nullptr && type->GetValue() != nullptr && stack.CanEquipItem(&item, context.map))
    {
      wearable.emplace_back(item, *type->GetValue());
    }
  }
  for (int slot = 0; slot < 2 && !wearable.empty(); ++slot)
  {
    // The first item that no other outworths.
    auto best = std::find_if(wearable.begin(), wearable.end(),
                             [&wearable](const auto& candidate)
                             {
                               return std::none_of(wearable.begin(), wearable.end(),
                                                   [&candidate](const auto& other)
                                                   { return WorthMore(other.second, candidate.second); });
                             });
    // Erasing the end iterator would be undefined, so the first item stands in when the search
    // finds none.
    if (best == wearable.end())
    {
      best = wearable.begin();
    }
    // The id must be copied before the erase, which invalidates the iterator.
    const CKelmoraID item = best->first;
    wearable.erase(best);
    context.actions->StackEquipItem(context.player, *stack.GetId(), *stack.GetId(), item, slot, true);
    char text[16];
    const IItem* type = GetMapItemType(context.map, item);
    context.logs->Write("\t\t%s equipped %s", stack.GetId()->ToString(text),
                        type != nullptr ? type->GetName() : "");
  }
}

void StackUpkeep(CAiContext& context, const CKelStack& stack)
{
  // A stack in the open has no inside id and leaves city null, which selects the plain reordering
  // below.
  const CFortification* city = stack.GetInsideId() != nullptr
                                   ? FindObjectAs<CFortification>(context.map, stack.GetInsideId())
                                   : nullptr;
  if (city != nullptr)
  {
    // Taken before the potions are handed out, so that potions from the city can be drunk in the
    // same visit.
    TakeCityItems(context, stack, *city);
  }
  DrinkPotions(context, stack);
  if (city != nullptr)
  {
    ExchangeWithGarrison(context, *stack.GetId(), *city->GetId());
  }
  else
  {
    ReorderStack(context, *stack.GetId());
  }
  // Comes last because the arranging may move units; the leader is looked up again once that is
  // done.
  EquipBestItems(context, stack);
}
