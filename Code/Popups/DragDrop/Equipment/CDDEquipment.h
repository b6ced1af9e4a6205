#pragma once

#include "Popups/DragDrop/Equipment/CDDEquip.h"

class CKelDragDropInterf;

// One equipment place of a stack's leader on the game's screens: the item's
// icon, the refusals told to the player, the request that puts an item on
// and the change applied to the client's copy at once, so the screen shows
// the result before the server's refresh.
class CDDEquipment : public CDDEquip
{
public:
  CDDEquipment(CKelDragDropInterf* screen, const CKelmoraID& stackId, const RECT& rect,
               IKelmoraObjectMap* map, std::uint8_t slot);

  void OnMouseButton(std::uint16_t message, const POINT& point) override;
  IKelDropSource* Drop(IKelDropSource* source, const POINT& point) override;
  // A potion, scroll or wand is never worn: the player is told where it goes.
  void OnDropRefused(IKelDropSource* source, const POINT& point) override;
  // The rule told to the player; false (with a message) when the leader may
  // not take the dragged item.
  bool CheckEquip(IKelDropSource* source);

protected:
  ITransImage* MakePicture(const CKelmoraID& itemId) override;
  void MakeAcceptCursor(const CKelmoraID& itemId) override;
  void MakeRefuseCursor(const CKelmoraID& itemId) override;

private:
  void SwapWith(IKelItemEqpExt* from);
  void TakeFromList(IKelItemExt* from);

  CKelDragDropInterf* m_screen;
};
