#pragma once

#include "Popups/DragDrop/Extensions/ICarryOverItemExt.h"
#include "Popups/DragDrop/Inventories/CDDFoldedInv.h"
#include "Popups/DragDrop/Inventories/CListPress.h"

// The player's items on the campaign's carry-over screen, folded by item
// type with their counts: an item dragged into a slot leaves the counts, one
// dragged back from a slot is counted again. Filled once; it never changes
// the scenario.
class CKelDropItemList : public CDDFoldedInv, public ICarryOverItemExt
{
public:
  CKelDropItemList(IKelDropManager* manager, CListBoxInterf* listBox, IKelmoraObjectMap* map,
                   const CKelmoraID& player);

  void OnMouseButton(std::uint16_t message, const POINT& point) override;
  bool OnListSelect(int line, bool select, POINT* point) override;
  void EndDrag(std::int32_t value) override;
  IKelDropSourceExt* GetExtension(std::int32_t type) override;
  bool CanDrop(IKelDropSource* source, const POINT& point) override;
  IKelDropSource* Drop(IKelDropSource* source, const POINT& point) override;
  void FillLines() override;
  void DrawItemLine(IDisplay* display, const RECT* rect, InterfaceState state, int line,
                    bool selected) override;

  // ICarryOverItemExt
  const CKelmoraID* GetItem() override { return GetDraggedId(); }

  // The text of a line: the item type's name, its value and the count.
  std::string LineText(int line) const;

private:
  CKelmoraID m_player;
  CListPress m_press;
};
