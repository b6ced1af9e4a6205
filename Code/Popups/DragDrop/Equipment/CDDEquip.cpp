/*
 * Judges what a dragged item may do on this slot. A source that is itself a slot goes to
 * SwapState, any other item source to ListState, and both return a fallback when the stacks' rules
 * do not settle the matter. CanDrop lets through all but Refused, so a Marked drop can still be
 * tried.
 */
#include "Popups/DragDrop/Equipment/CDDEquip.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Items/IItem.h"
#include "Popups/DragDrop/Inventories/ItemTypes.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"

bool CDDEquip::IsNeverEquipped(const CKelmoraID* itemId, const IKelmoraObjectMap* map)
{
  const IItem* type = itemId ? FindItemTypeOf(*itemId, map) : nullptr;
  const LItemCategory* category = type ? type->GetCategory() : nullptr;
  // An item of unknown type or category is not counted as never worn; the later checks decide
  // about it.
  if (category == nullptr)
    return false;
  for (const LItemCategory* never :
       {&LItemCategory::L_POTION_BOOST, &LItemCategory::L_POTION_HEAL, &LItemCategory::L_POTION_REVIVE,
        &LItemCategory::L_WAND, &LItemCategory::L_SCROLL, &LItemCategory::L_POTION_PERMANENT})
    if (*category == *never)
      return true;
  return false;
}

CKelStack* CDDEquip::FindStack(const CKelmoraID* ownerId) const
{
  if (ownerId == nullptr || ownerId->GetType() != CKelStack::kIdType)
    return nullptr;
  return FindObjectAs<CKelStack>(GetObjectMap(), ownerId);
}

DropState CDDEquip::GetDropState(IKelDropSource* source, const POINT&)
{
  IKelItemExt* from = QueryDropExtension<IKelItemExt>(source);
  if (from == nullptr)
    return DropState::Refused;
  // The fallback starts as Marked and drops to Refused for an item that is never worn. A wand the
  // leader cannot equip ends as Refused, a banner he cannot equip as Marked.
  DropState state = DropState::Marked;
  if (from->GetItem() && IsNeverEquipped(from->GetItem(), GetObjectMap()))
    state = DropState::Refused;
  if (IKelItemEqpExt* slot = QueryDropExtension<IKelItemEqpExt>(source))
    return SwapState(slot, state);
  return ListState(from, state);
}

DropState CDDEquip::SwapState(IKelItemEqpExt* from, DropState fallback)
{
  CKelStack* sourceStack = FindStack(from->GetOwnerId());
  CKelStack* targetStack = FindStack(GetOwnerId());
  if (sourceStack == nullptr || targetStack == nullptr)
    return fallback;
  // A swap has to work both ways: the item held here must suit the other stack, unless this slot
  // is empty, and the dragged one must suit this stack.
  const bool mineGoes = GetItem() == nullptr || sourceStack->CanEquipItem(GetItem(), GetObjectMap());
  const bool theirsComes =
      from->GetItem() != nullptr && targetStack->CanEquipItem(from->GetItem(), GetObjectMap());
  if (!mineGoes || !theirsComes)
    return fallback;
  // The life of the target's leader alone is asked; if he is dead, an otherwise good swap is
  // Marked.
  return targetStack->IsLeaderAlive(GetObjectMap()) ? DropState::Taken : DropState::Marked;
}

DropState CDDEquip::ListState(IKelItemExt* from, DropState fallback)
{
  CKelStack* targetStack = FindStack(GetOwnerId());
  // Without a target stack a list item is refused outright, where a swap would return the
  // fallback.
  if (targetStack == nullptr)
    return DropState::Refused;
  if (targetStack->IsLeaderAlive(GetObjectMap()) &&
      targetStack->CanEquipItem(from->GetItem(), GetObjectMap()))
    return DropState::Taken;
  return fallback;
}

bool CDDEquip::CanDrop(IKelDropSource* source, const POINT& point)
{
  return GetDropState(source, point) != DropState::Refused;
}
