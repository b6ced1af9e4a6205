/*
 * Draws a line as plain screen background and names the screen as the drop manager; without a
 * screen, a display or a rectangle it draws nothing.
 */
#include "Popups/DragDrop/Inventories/CDDNoInventoryDisplay.h"

#include "Popups/Screens/CKelDragDropInterf.h"

CDDNoInventoryDisplay::CDDNoInventoryDisplay(CKelDragDropInterf* screen, CListBoxInterf* listBox)
    : CKelDropNoInventory(0, listBox, 0), m_screen(screen)
{
}

IKelDropManager* CDDNoInventoryDisplay::GetDropManager()
{
  return m_screen;
}

void CDDNoInventoryDisplay::DrawLine(IDisplay* display, const RECT* rect, InterfaceState, int, bool)
{
  if (display != nullptr && rect != nullptr && m_screen != nullptr)
    m_screen->EraseLineBackground(display, *rect);
}
