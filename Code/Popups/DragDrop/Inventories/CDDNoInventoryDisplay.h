#pragma once

#include "Popups/DragDrop/Inventories/CKelDropNoInventory.h"

class CKelDragDropInterf;

// The list of a screen side that has no inventory (no stack stands in the
// city): it shows the screen's background and takes no drop.
class CDDNoInventoryDisplay : public CKelDropNoInventory
{
public:
  CDDNoInventoryDisplay(CKelDragDropInterf* screen, CListBoxInterf* listBox);

  IKelDropManager* GetDropManager() override;
  bool CanDrop(IKelDropSource*, const POINT&) override { return false; }
  void DrawLine(IDisplay* display, const RECT* rect, InterfaceState state, int line, bool selected) override;

private:
  CKelDragDropInterf* m_screen;
};
