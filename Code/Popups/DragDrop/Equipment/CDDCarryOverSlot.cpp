/*
 * Keeps a thing by its id alone: Drop copies the id from the source, EndDrag forgets it, and both
 * report the change through OnKeptChanged.
 */
#include "Popups/DragDrop/Equipment/CDDCarryOverSlot.h"

#include "Interface/DragDrop/IKelDropManager.h"
#include "Scenario/IKelmoraObjectMap.h"

namespace
{

const CKelmoraID* CarryOverSlotOwner(const IKelmoraObjectMap* map)
{
  return map != nullptr ? map->GetScenarioId() : nullptr;
}
}

CDDCarryOverSlot::CDDCarryOverSlot(IKelDropManager* manager, const RECT& rect, IKelmoraObjectMap* map,
                                   std::uint8_t number)
    : CDDEquip(manager, CarryOverSlotOwner(map), rect, map, number)
{
}

void CDDCarryOverSlot::OnMouseButton(std::uint16_t message, const POINT& point)
{
  if (message == WM_LBUTTONDOWN)
    CDDEquip::OnMouseButton(message, point);
}

IKelDropSource* CDDCarryOverSlot::Drop(IKelDropSource* source, const POINT&)
{
  IKelDropManager* manager = GetDropManager();
  if (source == this)
  {
    // Dropped back on its own slot the thing stays kept, so the drag is cancelled and no id
    // changes.
    manager->CancelDrag();
    return manager->GetDragSource();
  }
  IKelDropSource* dragged = manager->GetDragSource();
  if (const CKelmoraID* carried = CarriedId(source))
  {
    const CKelmoraID kept = *carried;
    SetItem(&kept);
    OnKeptChanged();
  }
  return dragged;
}

void CDDCarryOverSlot::EndDrag(std::int32_t)
{
  // The id is cleared before the cancel, so that OnDragCancelled finds no item to show again.
  SetItem(nullptr);
  OnKeptChanged();
  GetDropManager()->CancelDrag();
}

void CDDCarryOverSlot::MakeAcceptCursor(const CKelmoraID& id)
{
  // Each cursor gets a picture of its own. Both are set here, which is why MakeRefuseCursor is
  // empty.
  SetDragPictures(MakePicture(id), MakePicture(id));
}
