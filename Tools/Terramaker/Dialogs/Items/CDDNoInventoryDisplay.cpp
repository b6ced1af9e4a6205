/*
 * Draws the lines of an item list that has no stack behind it as plain dialog background, and uses
 * the dialog as its drop manager.
 */
#include "Terramaker/Dialogs/Items/CDDNoInventoryDisplay.h"

#include "Terramaker/Dialogs/Bases/CScenDragDropInterf.h"

namespace terramaker
{
CDDNoInventoryDisplay::CDDNoInventoryDisplay(CScenDragDropInterf* dialog, CListBoxInterf* listBox)
    : CKelDropNoInventory(0, listBox, 0), m_dialog(dialog)
{
}

IKelDropManager* CDDNoInventoryDisplay::GetDropManager()
{
  return m_dialog;
}

void CDDNoInventoryDisplay::DrawLine(IDisplay* display, const RECT* rect, InterfaceState, int, bool)
{
  // A line at left 40, top 100 passes the offset (-40, -100).
  if (display != nullptr && rect != nullptr && m_dialog != nullptr)
    m_dialog->EraseBackground(display, POINT{-rect->left, -rect->top}, *rect);
}
}
