#pragma once

#include "Popups/DragDrop/Extensions/IKelSpellExt.h"
#include "Popups/DragDrop/Inventories/CDDMageInventory.h"

// The mage tower's spells on the tower's screen: a spell is dragged out
// onto the list of spells to buy; it stays listed until the server's
// change refreshes the screen.
class CDDMageInvDisplay : public CDDMageInventory, public IKelSpellExt
{
public:
  CDDMageInvDisplay(IKelDropManager* manager, CKelDragDropInterf* screen, CListBoxInterf* listBox,
                    const CKelmoraID* siteId, IKelmoraObjectMap* map);

  bool OnListSelect(int line, bool select, POINT* point) override;
  void EndDrag(std::int32_t value) override;
  void OnDragCancelled() override;
  IKelDropSourceExt* GetExtension(std::int32_t type) override;
  bool CanDrop(IKelDropSource* source, const POINT& point) override;
  IKelDropSource* Drop(IKelDropSource* source, const POINT& point) override;

  // IKelSpellExt
  const CKelmoraID* GetSpellId() override { return GetDraggedId(); }
  const CKelmoraID* GetOwnerId() override { return CDDMageInventory::GetOwnerId(); }
};
