/*
 * Holds one pending press: Toggle flips the flag and records the point, and TakeOn clears the flag
 * for the line whose rectangle contains that point.
 */
#include "Popups/DragDrop/Inventories/CListPress.h"

#include "Interface/Lists/CListBoxInterf.h"
#include "Popups/DragDrop/Frames/DropState.h"

void CListPress::Toggle(std::uint16_t message, const POINT& point)
{
  if (message != WM_LBUTTONDOWN)
    return;
  m_pressed = !m_pressed;
  m_point = point;
}

bool CListPress::TakeOn(CListBoxInterf* listBox, int line, int count)
{
  // A failed test leaves the press pending, so another line can still take it.
  if (!m_pressed || listBox == nullptr || line < 0 || line >= count ||
      !IsInRect(listBox->GetItemRect(line), m_point))
    return false;
  m_pressed = false;
  return true;
}
