/*
 * Takes over a list box, holds it at zero lines, and answers a drop on its rectangle by handing
 * back the manager's current drag source, so a drop here moves nothing.
 */
#include "Popups/DragDrop/Inventories/CKelDropNoInventory.h"

#include "Interface/DragDrop/IKelDropManager.h"
#include "Interface/Handlers/CLBoxDisplayHandler.h"
#include "Interface/Handlers/CLBoxSelectHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Popups/DragDrop/Frames/DropState.h"

CKelDropNoInventory::CKelDropNoInventory(std::int32_t first, CListBoxInterf* listBox, std::int32_t second)
    : m_listBox(listBox), m_first(first), m_second(second)
{
  if (m_listBox == nullptr)
    return;
  m_listBox->SetSelectHandler(
      new CLBoxSelectHandlerTempl<CKelDropNoInventory>(this, &CKelDropNoInventory::OnListSelect));
  m_listBox->SetDisplayHandler(
      new CLBoxDisplayHandlerTempl<CKelDropNoInventory>(this, &CKelDropNoInventory::DrawLine));
  m_listBox->SetItemCount(0);
}

IKelDropSource* CKelDropNoInventory::Drop(IKelDropSource*, const POINT&)
{
  // The source passed in is ignored: the answer is what the manager is dragging, or null when
  // there is no manager.
  IKelDropManager* manager = GetDropManager();
  return manager ? manager->GetDragSource() : nullptr;
}

bool CKelDropNoInventory::HitTest(const POINT& point)
{
  return IsInRect(GetListRect(), point);
}

void CKelDropNoInventory::DrawLine(IDisplay*, const RECT*, InterfaceState, int, bool) {}

bool CKelDropNoInventory::OnListSelect(int, bool, POINT*)
{
  return true;
}

RECT CKelDropNoInventory::GetListRect() const
{
  // Without a list box, HitTest compares the point with a rectangle of zero width and height.
  return m_listBox ? m_listBox->GetRect() : RECT{0, 0, 0, 0};
}
