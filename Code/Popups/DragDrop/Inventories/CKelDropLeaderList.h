#pragma once

#include "Popups/DragDrop/Extensions/ICarryOverUnitExt.h"
#include "Popups/DragDrop/Inventories/CKelDropInventory.h"

// The player's leaders on the campaign's carry-over screen, one line each
// with the leader's face and description: a leader dragged into the slot
// leaves the list, one dragged back from it returns. Filled once; it never
// changes the scenario.
class CKelDropLeaderList : public CKelDropInventory, public ICarryOverUnitExt
{
public:
  CKelDropLeaderList(IKelDropManager* manager, CListBoxInterf* listBox, IKelmoraObjectMap* map,
                     const CKelmoraID& player);

  bool OnListSelect(int line, bool select, POINT* point) override;
  void EndDrag(std::int32_t value) override;
  void OnDragCancelled() override;
  IKelDropSourceExt* GetExtension(std::int32_t type) override;
  bool CanDrop(IKelDropSource* source, const POINT& point) override;
  IKelDropSource* Drop(IKelDropSource* source, const POINT& point) override;
  std::vector<CKelmoraID> GetContainerIds() override;
  ITransImage* MakeLinePicture(const CKelmoraID& id) override;
  void DrawItemLine(IDisplay* display, const RECT* rect, InterfaceState state, int line,
                    bool selected) override;

  // ICarryOverUnitExt
  const CKelmoraID* GetUnitId() override { return GetDraggedId(); }

private:
  CKelmoraID m_player;
};
