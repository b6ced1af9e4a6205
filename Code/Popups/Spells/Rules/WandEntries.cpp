/*
 * Finds the items of a stack that carry a spell, and picks the texts the screen shows for them.
 * BuildWandEntries walks the inventory and sorts what it finds; the other functions keep no state
 * and look up an item by its id when they need it. An item whose category is not L_WAND is worded
 * as a scroll.
 */
#include "Popups/Spells/Rules/WandEntries.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Items/IItem.h"
#include "Data/Items/IItemExSpell.h"
#include "Data/World/TStrategicSpell.h"
#include "Popups/Spells/Rules/SpellPages.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Server/Rules/CastCheckCodes.h"
#include "Server/Rules/SpellChecks.h"
#include "Server/Rules/WandScrollChecks.h"
#include "Strategic/Texts/GameTextIds.h"

#include <algorithm>

std::vector<WandEntry> BuildWandEntries(const IKelmoraObjectMap* map, const CKelmoraID& stackId)
{
  std::vector<WandEntry> entries;
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  const CKelInventory* inventory = stack != nullptr ? stack->GetInventory() : nullptr;
  if (inventory == nullptr)
    return entries;
  for (int index = 0; index < inventory->GetItemCount(); ++index)
  {
    const CKelmoraID* item = inventory->GetItemAt(index);
    const IItemExSpell* carried = item != nullptr ? FindItemSpellExt(map, *item) : nullptr;
    if (carried == nullptr || carried->GetSpellId() == nullptr)
      continue;
    // A spell without data keeps its entry at level 0, so it sorts ahead of levels 1 to 5.
    const TStrategicSpell* spell = GetGlobalSpell(*carried->GetSpellId());
    entries.push_back(WandEntry{*item, *carried->GetSpellId(), spell != nullptr ? spell->GetLevel() : 0});
  }
  // Levels 3, 1, 1 become 1, 1, 3, the two equal ones by spell id. The sort is stable, so items
  // with the same spell stay in inventory order.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const WandEntry& a, const WandEntry& b)
                   { return a.level != b.level ? a.level < b.level : a.spell < b.spell; });
  return entries;
}

bool IsWandItem(const IKelmoraObjectMap* map, const CKelmoraID& itemId)
{
  const IItem* type = GetMapItemType(map, itemId);
  const LItemCategory* category = type != nullptr ? type->GetCategory() : nullptr;
  return category != nullptr && *category == LItemCategory::L_WAND;
}

const char* WandLabelId(bool wand)
{
  return wand ? "X005TA0448" : "X005TA0447";
}

// Also empty for a wand whose item data has no casting cost.
std::string WandCostText(const IKelmoraObjectMap* map, const CKelmoraID& itemId)
{
  const IItemExSpell* carried = FindItemSpellExt(map, itemId);
  if (!IsWandItem(map, itemId) || carried == nullptr || carried->GetCastingCost() == nullptr)
    return {};
  return SpellCostText(*carried->GetCastingCost(), ManaOrder::kWand);
}

const char* WandRefusalId(int castCheckCode, bool wand, bool leaderAlive)
{
  switch (castCheckCode)
  {
  case kCastAllowed:
    return nullptr;
  case kCastCannotPay:
    return TextId::kCannotPayWand;
  case kCastOncePerTurn:
    return TextId::kLordCastOnce;
  case kCastTwicePerTurn:
    return TextId::kLordCastTwice;
  case kCastCannotUseItem:
    // A dead leader is reported first, since what the unit could use no longer matters then.
    if (!leaderAlive)
      return wand ? TextId::kDeadLeaderNoWand : TextId::kDeadLeaderNoScroll;
    return wand ? TextId::kUnitUsesNoWands : TextId::kUnitUsesNoScrolls;
  default:
    return TextId::kItemRefused;
  }
}
