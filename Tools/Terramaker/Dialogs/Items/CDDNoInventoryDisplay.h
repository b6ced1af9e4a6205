#pragma once

#include "Popups/DragDrop/Inventories/CKelDropNoInventory.h"

namespace terramaker
{
class CScenDragDropInterf;

// The item list of a stack place without a stack, in the editor: it shows
// the dialog's artwork and takes no drop.
class CDDNoInventoryDisplay : public ::CKelDropNoInventory
{
public:
  CDDNoInventoryDisplay(CScenDragDropInterf* dialog, CListBoxInterf* listBox);

  IKelDropManager* GetDropManager() override;
  bool CanDrop(IKelDropSource*, const POINT&) override { return false; }
  void DrawLine(IDisplay* display, const RECT* rect, InterfaceState state, int line, bool selected) override;

private:
  CScenDragDropInterf* m_dialog;
};
}
