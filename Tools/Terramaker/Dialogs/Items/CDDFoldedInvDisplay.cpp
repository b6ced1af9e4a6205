/*
 * Makes a folded item list both a source and a target of drags. A mouse press is noted in m_press,
 * the list's select event turns it into a drag of that line, and Drop moves an incoming item to
 * this list's owner through the visitors. The host is told of a modification only when a visitor
 * reports a change.
 */
#include "Terramaker/Dialogs/Items/CDDFoldedInvDisplay.h"

#include "Interface/DragDrop/IKelDropManager.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Popups/DragDrop/Extensions/IKelItemEqpExt.h"
#include "Scenario/Visitors/Items/CVisitorExchangeItem.h"
#include "Scenario/Visitors/Items/CVisitorUnEquipItem.h"
#include "Terramaker/Dialogs/IDialogHost.h"

namespace terramaker
{

CDDFoldedInvDisplay::CDDFoldedInvDisplay(IKelDropManager* manager, CListBoxInterf* listBox,
                                         const CKelmoraID* ownerId, IKelmoraObjectMap* map, IDialogHost* host)
    : CDDFoldedInv(manager, listBox, ownerId, map), m_host(host)
{
}

CDDFoldedInvDisplay::~CDDFoldedInvDisplay() = default;

IKelDropSourceExt* CDDFoldedInvDisplay::GetExtension(std::int32_t type)
{
  return IsDropExtension<IKelItemExt>(type) ? static_cast<IKelItemExt*>(this) : nullptr;
}

void CDDFoldedInvDisplay::OnMouseButton(std::uint16_t message, const POINT& point)
{
  m_press.Toggle(message, point);
}

bool CDDFoldedInvDisplay::OnListSelect(int line, bool, POINT*)
{
  // TakeOn must accept the press before DragLine is tried, and the source is redrawn only once a
  // drag has really begun.
  if (m_press.TakeOn(GetListBox(), line, GetLineCount()) && DragLine(line))
    GetDropManager()->RedrawSource(this);
  return true;
}

bool CDDFoldedInvDisplay::OnListClick(unsigned message, int line, const POINT&)
{
  // A folded line stands for several items, so one item of the group serves for the encyclopedia
  // page.
  if (message == WM_RBUTTONDOWN && line >= 0 && m_host && GetCounter())
    if (const CKelmoraID* item = GetCounter()->GetGroupItem(line))
      m_host->ShowEncyclopedia(*item, 0);
  return true;
}

void CDDFoldedInvDisplay::EndDrag(std::int32_t)
{
  MarkTaken();
  GetDropManager()->CancelDrag();
}

void CDDFoldedInvDisplay::OnDragCancelled()
{
  Refill(nullptr);
  CDDFoldedInv::OnDragCancelled();
}

bool CDDFoldedInvDisplay::CanDrop(IKelDropSource* source, const POINT&)
{
  return QueryDropExtension<IKelItemExt>(source) != nullptr;
}

IKelDropSource* CDDFoldedInvDisplay::Drop(IKelDropSource* source, const POINT&)
{
  IKelDropManager* manager = GetDropManager();
  const CKelmoraID* owner = CDDFoldedInv::GetOwnerId();
  // An item dropped on its own list, or on a list without an owner, moves nothing and ends as a
  // cancelled drag.
  if (source == this || owner == nullptr)
  {
    manager->CancelDrag();
    return manager->GetDragSource();
  }
  IKelDropSource* dragged = manager->GetDragSource();
  bool changed = false;
  // The equipment slot is asked for first: a slot that passes CanDrop answers to IKelItemExt too,
  // and the plain branch would move the item without unequipping it.
  if (IKelItemEqpExt* slot = QueryDropExtension<IKelItemEqpExt>(source))
  {
    const CKelmoraID* from = slot->GetOwnerId();
    const CKelmoraID* item = slot->GetItem();
    if (from && item)
    {
      // Both ids are copied because they are still needed after the unequip visitor has changed
      // the scenario.
      const CKelmoraID fromId = *from;
      const CKelmoraID itemId = *item;
      changed = ApplyUnEquipItem(fromId, slot->GetSlotNumber(), GetObjectMap(), 1);
      // An item from the owner's own slot only needs unequipping. For another owner the exchange
      // stands left of the || so that it runs even when changed is already true.
      if (!(fromId == *owner))
        changed = ApplyExchangeItem(fromId, *owner, itemId, GetObjectMap(), 1) || changed;
      AddThing(itemId);
    }
  }
  else if (IKelItemExt* item = QueryDropExtension<IKelItemExt>(source))
  {
    if (item->GetItem() && item->GetOwnerId())
      changed = ApplyExchangeItem(*item->GetOwnerId(), *owner, *item->GetItem(), GetObjectMap(), 1);
    Refill(nullptr);
  }
  if (changed && m_host)
    m_host->SetModified();
  SelectLastLine();
  return dragged;
}

void CDDFoldedInvDisplay::SelectLastLine()
{
  if (GetListBox() && GetLineCount() > 0)
    GetListBox()->SetSelectedIndex(GetLineCount() - 1);
}
}
