/*
 * Turns what a noble can steal from a target into flat lists of cells for a grid to show. Each
 * builder looks its target up on the map by id and returns an empty list when the target is
 * missing or of another kind, so a caller can pass the id unchecked. Goods are counted by type,
 * while spells get a count of one and no item type. The same file words the count under a cell and
 * holds the range check for a cell index.
 */
#include "Popups/Nobles/Rules/StealCells.h"

#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Interface/Texts/InterfText.h"
#include "Popups/DragDrop/Inventories/CItemCount.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Sites/CKelSiteMage.h"
#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Server/Rules/SpellChoices.h"
#include "Strategic/Texts/GameTextIds.h"

#include <set>

namespace
{
// Only a city or a stack has its inventory looked up here; a merchant's stock goes through
// BuildStealMerchantCells instead.
const CKelInventory* StealInventory(const IKelmoraObjectMap* map, const CKelmoraID& targetId)
{
  switch (targetId.GetType())
  {
  case CFortification::kIdType:
  {
    const CFortification* city = FindObjectAs<CFortification>(map, &targetId);
    return city != nullptr ? city->GetInventory() : nullptr;
  }
  case CKelStack::kIdType:
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(map, &targetId);
    return stack != nullptr ? stack->GetInventory() : nullptr;
  }
  default:
    return nullptr;
  }
}
}

std::vector<StealCell> BuildStealItemCells(const IKelmoraObjectMap* map, const CKelmoraID& targetId)
{
  std::vector<StealCell> cells;
  const CKelInventory* inventory = StealInventory(map, targetId);
  if (inventory == nullptr)
    return cells;
  std::vector<CKelmoraID> items;
  for (int index = 0; index < inventory->GetItemCount(); ++index)
  {
    if (const CKelmoraID* item = inventory->GetItemAt(index))
      items.push_back(*item);
  }
  // Grouping merges items of one type: with two items of type A and one of type B, the loop below
  // yields two cells, counts 2 and 1.
  const CItemCount groups(items, map, nullptr, nullptr);
  for (int group = 0; group < groups.GetSize(); ++group)
  {
    const CKelmoraID* type = groups.GetGroupType(group);
    const CKelmoraID* item = groups.GetGroupItem(group);
    if (type == nullptr || item == nullptr)
      continue;
    // The value is one concrete item of the group, the type serves the picture, and the count
    // covers the group.
    cells.push_back(StealCell{*item, *type, groups.GetTypeCount(*type)});
  }
  return cells;
}

std::vector<StealCell> BuildStealMerchantCells(const IKelmoraObjectMap* map, const CKelmoraID& siteId)
{
  std::vector<StealCell> cells;
  const CKelSiteMerchant* merchant = FindObjectAs<CKelSiteMerchant>(map, &siteId);
  if (merchant == nullptr)
    return cells;
  // Stock entries carry a single id, so it fills both the value and the item type.
  for (const CKelSiteMerchant::StockEntry& entry : merchant->GetStock())
    cells.push_back(StealCell{entry.item, entry.item, entry.count});
  return cells;
}

std::vector<StealCell> BuildStealSpellCells(const IKelmoraObjectMap* map, const CKelmoraID& targetId,
                                            const CKelmoraID& playerId)
{
  // The set gives the cells their ascending id order and drops duplicates.
  std::set<CKelmoraID> spells;
  if (targetId.GetType() == CFortification::kIdType)
  {
    const CFortification* city = FindObjectAs<CFortification>(map, &targetId);
    // A city without an owner leaves the set empty.
    if (city != nullptr && city->GetOwnerId() != nullptr)
      GetTransferableSpells(map, *city->GetOwnerId(), &playerId, &spells);
  }
  else if (FindObjectAs<CKelSiteMage>(map, &targetId) != nullptr)
  {
    GetUnknownSiteSpells(map, targetId, playerId, &spells);
  }
  std::vector<StealCell> cells;
  for (const CKelmoraID& spell : spells)
    cells.push_back(StealCell{spell, CKelmoraID(), 1});
  return cells;
}

std::string StealCellLabel(int count)
{
  ky_string text(InterfText(CKelmoraID(TextId::kItemCount)));
  ReplacePlaceholderInt(text, "%NUM%", count);
  return std::string(text.c_str()) + "  ";
}

bool IsStealCellChosen(const std::vector<StealCell>& cells, int selected)
{
  // The sign is tested first, so -1 for no selection fails; with no cells, index 0 fails as well.
  return selected >= 0 && selected < static_cast<int>(cells.size());
}
