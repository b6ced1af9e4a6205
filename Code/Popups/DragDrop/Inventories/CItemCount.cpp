/*
 * Sorts item ids into groups by type and answers counts and positions from those groups. Each item
 * passes through Add, which drops excluded items and those of unknown type, so the groups hold
 * countable items only. Lookups are linear, and the pointers handed out lead into the group
 * vectors: they hold only until the groups change.
 */
#include "Popups/DragDrop/Inventories/CItemCount.h"

#include "Popups/DragDrop/Inventories/ItemTypes.h"

#include <algorithm>

CItemCount::CItemCount(const std::vector<CKelmoraID>& items, const IKelmoraObjectMap* map,
                       const CKelmoraID* excluded1, const CKelmoraID* excluded2)
    : m_map(map), m_excluded1(excluded1 ? *excluded1 : CKelmoraID::Invalid()),
      m_excluded2(excluded2 ? *excluded2 : CKelmoraID::Invalid())
{
  for (const CKelmoraID& item : items)
    Add(item);
}

CItemCount::~CItemCount() = default;

bool CItemCount::IsExcluded(const CKelmoraID& itemId) const
{
  // The validity test keeps an unused exclusion, stored as the invalid id, from matching an item
  // whose own id is invalid.
  return (m_excluded1.IsValid() && m_excluded1 == itemId) || (m_excluded2.IsValid() && m_excluded2 == itemId);
}

int CItemCount::FindGroup(const CKelmoraID& typeId) const
{
  for (std::size_t index = 0; index < m_groups.size(); ++index)
    if (m_groups[index].type == typeId)
      return static_cast<int>(index);
  return -1;
}

void CItemCount::Add(const CKelmoraID& itemId)
{
  if (IsExcluded(itemId))
    return;
  const CKelmoraID* typeId = FindItemTypeIdOf(itemId, m_map);
  if (typeId == nullptr)
    return;
  // The order of first appearance comes from here: items of types A, B, A give group 0 with two
  // items and group 1 with one.
  const int group = FindGroup(*typeId);
  if (group >= 0)
    m_groups[static_cast<std::size_t>(group)].items.push_back(itemId);
  else
    m_groups.push_back(Group{*typeId, {itemId}});
}

void CItemCount::SetExcluded(const CKelmoraID* excluded1, const CKelmoraID* excluded2)
{
  m_excluded1 = excluded1 ? *excluded1 : CKelmoraID::Invalid();
  m_excluded2 = excluded2 ? *excluded2 : CKelmoraID::Invalid();
  // The new exclusions must be stored before this pass, since IsExcluded reads them. Groups
  // emptied earlier by TakeLast are erased below as well, so group indexes may shift.
  for (Group& group : m_groups)
    group.items.erase(std::remove_if(group.items.begin(), group.items.end(),
                                     [this](const CKelmoraID& item) { return IsExcluded(item); }),
                      group.items.end());
  m_groups.erase(std::remove_if(m_groups.begin(), m_groups.end(),
                                [](const Group& group) { return group.items.empty(); }),
                 m_groups.end());
}

int CItemCount::GetTypeCount(const CKelmoraID& typeId) const
{
  const int group = FindGroup(typeId);
  return group < 0 ? 0 : static_cast<int>(m_groups[static_cast<std::size_t>(group)].items.size());
}

const CItemCount::Group* CItemCount::GroupAt(int group) const
{
  if (group < 0 || group >= GetSize())
    return nullptr;
  return &m_groups[static_cast<std::size_t>(group)];
}

const CKelmoraID* CItemCount::GetGroupType(int group) const
{
  const Group* found = GroupAt(group);
  return found ? &found->type : nullptr;
}

const CKelmoraID* CItemCount::GetGroupItem(int group) const
{
  const Group* found = GroupAt(group);
  // This is the same item that TakeLast removes, so a caller can read it first and then take it.
  return found && !found->items.empty() ? &found->items.back() : nullptr;
}

void CItemCount::TakeLast(int group)
{
  if (group < 0 || group >= GetSize())
    return;
  std::vector<CKelmoraID>& items = m_groups[static_cast<std::size_t>(group)].items;
  if (!items.empty())
    items.pop_back();
}

void CItemCount::EraseGroup(int group)
{
  if (group >= 0 && group < GetSize())
    m_groups.erase(m_groups.begin() + group);
}

int CItemCount::FindInsertPosition(const CKelmoraID& typeId) const
{
  // GetSize is one past the last group: with three groups a wand, or a type not yet present, gets
  // position 3.
  if (IsWandOrScrollType(typeId))
    return GetSize();
  const int group = FindGroup(typeId);
  return group < 0 ? GetSize() : group;
}
