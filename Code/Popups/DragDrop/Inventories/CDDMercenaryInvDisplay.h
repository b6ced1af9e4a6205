#pragma once

#include "Popups/DragDrop/Extensions/IKelGlobalUnitExt.h"
#include "Popups/DragDrop/Inventories/CKelDropInventory.h"

class CKelSiteMercs;

// The units a mercenary camp offers, one line per unit type with its face
// and its description; a line is dragged onto an empty place of the
// visiting stack to hire the unit after a question. The list takes no
// drop but its own line coming back.
class CDDMercenaryInvDisplay : public CKelDropInventory, public IKelGlobalUnitExt
{
public:
  CDDMercenaryInvDisplay(IKelDropManager* manager, CListBoxInterf* listBox, const CKelmoraID* campId,
                         IKelmoraObjectMap* map);

  std::vector<CKelmoraID> GetContainerIds() override;
  ITransImage* MakeLinePicture(const CKelmoraID& id) override;
  void DrawItemLine(IDisplay* display, const RECT* rect, InterfaceState state, int line,
                    bool selected) override;
  bool OnListSelect(int line, bool select, POINT* point) override;
  void EndDrag(std::int32_t value) override;
  void OnDragCancelled() override;
  IKelDropSourceExt* GetExtension(std::int32_t type) override;
  bool CanDrop(IKelDropSource* source, const POINT& point) override;
  IKelDropSource* Drop(IKelDropSource* source, const POINT& point) override;

  // IKelGlobalUnitExt
  const CKelmoraID* GetUnitTypeId() override { return GetDraggedId(); }
  const CKelmoraID* GetOwnerId() override { return CKelDropInventory::GetOwnerId(); }

  const CKelSiteMercs* FindCamp() const;
};
