/*
 * Adds one taken item to the grouped counts: Take moves a group's last item into m_taken, PutBack
 * counts it again and Recount forgets it. A line number here is a group index, so it shifts when
 * an earlier group is erased.
 */
#include "Popups/DragDrop/Inventories/CInventoryCounter.h"

#include "Popups/DragDrop/Inventories/ItemTypes.h"
#include "Scenario/Items/CKelItem.h"

CInventoryCounter::CInventoryCounter(const std::vector<CKelmoraID>& items, const IKelmoraObjectMap* map,
                                     const CKelmoraID* excluded1, const CKelmoraID* excluded2)
    : CItemCount(items, map, excluded1, excluded2)
{
}

CInventoryCounter::~CInventoryCounter() = default;

void CInventoryCounter::PutBack()
{
  // Add appends to the end of the type's group, which is where Take removed the item from.
  if (m_taken)
    Add(*m_taken);
  m_taken.reset();
}

const CKelmoraID* CInventoryCounter::Take(int group)
{
  const CKelmoraID* item = GetGroupItem(group);
  if (item == nullptr)
    return nullptr;
  // The id is copied before TakeLast, because item points into the group's own vector. An emptied
  // group stays, so the later lines keep their numbers.
  m_taken = std::make_unique<CKelmoraID>(*item);
  TakeLast(group);
  return m_taken.get();
}

int CInventoryCounter::CountOf(const CKelmoraID& id) const
{
  if (id.GetType() == kItemTypeIdType)
    return GetTypeCount(id);
  if (id.GetType() != CKelItem::kIdType)
    return 0;
  const CKelmoraID* typeId = FindItemTypeIdOf(id, GetObjectMap());
  return typeId ? GetTypeCount(*typeId) : 0;
}

int CInventoryCounter::LineOfItem(const CKelmoraID& itemId) const
{
  const CKelmoraID* typeId = FindItemTypeIdOf(itemId, GetObjectMap());
  for (int line = 0; line < GetSize(); ++line)
  {
    const Group* group = GroupAt(line);
    if (IsWandOrScrollType(group->type))
    {
      if (!group->items.empty() && group->items.front() == itemId)
        return line;
    }
    else if (typeId && group->type == *typeId)
      return line;
  }
  return GetSize();
}

int CInventoryCounter::LineOfType(const CKelmoraID& typeId) const
{
  if (IsWandOrScrollType(typeId))
    return GetSize() + 1;
  for (int line = 0; line < GetSize(); ++line)
    if (GroupAt(line)->type == typeId)
      return line;
  // With three groups this gives 4, while LineOfItem gives 3 for an absent item.
  return GetSize() + 1;
}

void CInventoryCounter::Recount(const CKelmoraID* equipped1, const CKelmoraID* equipped2)
{
  SetExcluded(equipped1, equipped2);
  m_taken.reset();
}
