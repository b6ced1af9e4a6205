#pragma once

#include "Popups/DragDrop/Extensions/IKelItemExt.h"
#include "Popups/DragDrop/Inventories/CDDFoldedInv.h"
#include "Popups/DragDrop/Inventories/CListPress.h"

namespace terramaker
{
class IDialogHost;

// A folded item list in the editor's stack and reinforcement dialogs: items
// are dragged out of it onto other lists, and an item dropped in moves to
// this list's owner at once through the visitors (taken off a leader first
// when it came from an equipment slot). Nothing is bought and nothing waits.
class CDDFoldedInvDisplay : public ::CDDFoldedInv, public IKelItemExt
{
public:
  CDDFoldedInvDisplay(IKelDropManager* manager, CListBoxInterf* listBox, const CKelmoraID* ownerId,
                      IKelmoraObjectMap* map, IDialogHost* host);
  ~CDDFoldedInvDisplay() override;

  void OnMouseButton(std::uint16_t message, const POINT& point) override;
  void EndDrag(std::int32_t value) override;
  void OnDragCancelled() override;
  IKelDropSourceExt* GetExtension(std::int32_t type) override;
  bool CanDrop(IKelDropSource* source, const POINT& point) override;
  IKelDropSource* Drop(IKelDropSource* source, const POINT& point) override;
  bool OnListSelect(int line, bool select, POINT* point) override;
  bool OnListClick(unsigned message, int line, const POINT& point) override;

  // IKelItemExt
  const CKelmoraID* GetItem() override { return GetDraggedId(); }
  const CKelmoraID* GetOwnerId() override { return CDDFoldedInv::GetOwnerId(); }

  // Selects the last line.
  void SelectLastLine();

private:
  IDialogHost* m_host;
  CListPress m_press;
};
}
