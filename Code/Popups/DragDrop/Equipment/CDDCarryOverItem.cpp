/*
 * Fits the carry-over slot to items: it tells which sources carry one, gives the base class the id
 * to keep and makes the icon.
 */
#include "Popups/DragDrop/Equipment/CDDCarryOverItem.h"

#include "Popups/DragDrop/Inventories/ItemTypes.h"

IKelDropSourceExt* CDDCarryOverItem::GetExtension(std::int32_t type)
{
  // The plain item queries get null here, so an ordinary equipment slot sees no item in this
  // source and refuses it.
  if (IsDropExtension<ICarryOverKeepExt>(type) || IsDropExtension<ICarryOverItemExt>(type))
    return static_cast<ICarryOverKeepExt*>(this);
  return nullptr;
}

DropState CDDCarryOverItem::GetDropState(IKelDropSource* source, const POINT&)
{
  if (source == this)
    return DropState::Taken;
  const bool carriesItem = QueryDropExtension<ICarryOverItemExt>(source) != nullptr;
  return carriesItem && GetItem() == nullptr ? DropState::Taken : DropState::Refused;
}

const CKelmoraID* CDDCarryOverItem::CarriedId(IKelDropSource* source)
{
  ICarryOverItemExt* item = QueryDropExtension<ICarryOverItemExt>(source);
  return item != nullptr ? item->GetItem() : nullptr;
}

ITransImage* CDDCarryOverItem::MakePicture(const CKelmoraID& itemId)
{
  return MakeItemIcon(itemId, GetObjectMap());
}
