#pragma once

#include "Popups/DragDrop/Equipment/CDDEquip.h"

// A slot of the campaign's carry-over screen that keeps one thing (an item
// or a leader) for the next scenario. A thing is either in a list or kept by
// one slot: a drop from a list or another slot keeps it here, and when it is
// dragged elsewhere the slot forgets it. The slots never change the
// scenario; the screen reads them when the player confirms.
class CDDCarryOverSlot : public CDDEquip
{
public:
  // The slot's owner is the scenario; the number is its keep value.
  CDDCarryOverSlot(IKelDropManager* manager, const RECT& rect, IKelmoraObjectMap* map, std::uint8_t number);

  void OnMouseButton(std::uint16_t message, const POINT& point) override;
  IKelDropSource* Drop(IKelDropSource* source, const POINT& point) override;
  // What the slot kept went elsewhere.
  void EndDrag(std::int32_t value) override;

protected:
  // The thing the source carries of this slot's kind; null when none.
  virtual const CKelmoraID* CarriedId(IKelDropSource* source) = 0;
  // The kept thing changed (null: the slot is empty).
  virtual void OnKeptChanged() {}
  void MakeAcceptCursor(const CKelmoraID& id) override;
  void MakeRefuseCursor(const CKelmoraID&) override {}
};
