#pragma once

#include "Popups/DragDrop/Extensions/IKelItemExt.h"
#include "Popups/DragDrop/Inventories/CDDFoldedInv.h"
#include "Popups/DragDrop/Inventories/CListPress.h"

class CKelDragDropInterf;
class CKelmoraMsgBox;
class IKelGlobalItemExt;
class IKelItemEqpExt;

// A folded inventory on the game's screens: items are dragged out of it, and
// items from other lists and from equipment slots are dropped into it
// (sending the exchange or the take-off and applying it to the client's
// copy at once); a merchant's item dropped on it is bought after a
// question. While its owner waits for commands it takes and gives nothing.
class CDDFoldedInvDisplay : public CDDFoldedInv, public IKelItemExt
{
public:
  CDDFoldedInvDisplay(CKelDragDropInterf* screen, CListBoxInterf* listBox, const CKelmoraID* ownerId,
                      IKelmoraObjectMap* map);
  ~CDDFoldedInvDisplay() override;

  void OnMouseButton(std::uint16_t message, const POINT& point) override;
  void EndDrag(std::int32_t value) override;
  void OnDragCancelled() override;
  IKelDropSourceExt* GetExtension(std::int32_t type) override;
  bool CanDrop(IKelDropSource* source, const POINT& point) override;
  IKelDropSource* Drop(IKelDropSource* source, const POINT& point) override;
  bool OnListSelect(int line, bool select, POINT* point) override;

  // IKelItemExt
  const CKelmoraID* GetItem() override { return GetDraggedId(); }
  const CKelmoraID* GetOwnerId() override { return CDDFoldedInv::GetOwnerId(); }

  bool IsLocked() const;
  // Selects the line, kept within the lines.
  void SetSelectedLine(int line);
  int GetSelectedLine() const { return m_selectedLine; }
  void Refresh() { RefillAll(); }

protected:
  CKelDragDropInterf* GetScreen() const { return m_screen; }

private:
  IKelDropSource* DropFromSlot(IKelItemEqpExt* slot);
  IKelDropSource* DropFromList(IKelItemExt* item);
  void AskPurchase(IKelGlobalItemExt* offer);
  void AnswerPurchase(CKelmoraMsgBox* box, bool yes);
  void RefillSelecting(int line);

  CKelDragDropInterf* m_screen;
  CListPress m_press;
  int m_selectedLine = 0;
  CKelmoraID m_buySite;
  CKelmoraID m_buyItemType;
  IKelGlobalItemExt* m_offer = nullptr;
};
