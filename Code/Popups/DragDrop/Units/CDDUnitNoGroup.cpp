/*
 * Stands in for a group that does not exist yet with a single slot, which answers a click or a
 * dropped enrol probe by calling OnSlotAction. It offers no drag extension of its own, so other
 * targets find nothing to take from it. The subclass draws the slot, and the text and the drop
 * frame go over it.
 */
#include "Popups/DragDrop/Units/CDDUnitNoGroup.h"

#include "Base/CKelmoraID.h"
#include "Engine/Display/IDisplay.h"
#include "Interface/DragDrop/IKelDropManager.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Texts/TextInk.h"
#include "Popups/DragDrop/Extensions/IKelEnrollExt.h"
#include "Popups/DragDrop/Frames/DropState.h"

namespace
{
constexpr int kUnitNoGroupTextInset = 5;

void DrawUnitNoGroupText(IDisplay* display, const RECT& rect)
{
  DrawInkText(display, rect, InterfText(CKelmoraID("X005TA0159")));
}
}

CDDUnitNoGroup::CDDUnitNoGroup(void* owner, IKelDropManager* manager, const RECT& rect)
    : m_owner(owner),
      m_manager(manager), m_slot{rect.left, rect.top, rect.right + kSlotGrowX, rect.bottom + kSlotGrowY},
      m_rect(rect)
{
}

bool CDDUnitNoGroup::HitTest(const POINT& point)
{
  return IsInRect(m_slot, point);
}

void CDDUnitNoGroup::OnMouseButton(std::uint16_t message, const POINT&)
{
  // Acts on release, not on press; the position is 0 because there is only one slot.
  if (message == WM_LBUTTONUP)
    OnSlotAction(0);
}

bool CDDUnitNoGroup::CanDrop(IKelDropSource* source, const POINT&)
{
  return QueryDropExtension<IKelEnrollExt>(source) != nullptr;
}

IKelDropSource* CDDUnitNoGroup::Drop(IKelDropSource* source, const POINT& point)
{
  // CanDrop ignores the point, so the slot's bounds are checked here before the action runs.
  if (IsInRect(m_slot, point) && QueryDropExtension<IKelEnrollExt>(source))
    OnSlotAction(0);
  return m_manager->GetDragSource();
}

void CDDUnitNoGroup::Draw(IDisplay* display)
{
  DrawSlot(m_slot, display);
  const RECT inner{m_slot.left + kUnitNoGroupTextInset, m_slot.top + kUnitNoGroupTextInset,
                   m_slot.right - kUnitNoGroupTextInset, m_slot.bottom - kUnitNoGroupTextInset};
  DrawUnitNoGroupText(display, inner);
  // The frame shows throughout an enrol drag, wherever the pointer is.
  if (QueryDropExtension<IKelEnrollExt>(m_manager->GetDragSource()))
    DrawDropFrame(display, m_slot, DropState::Taken);
}

void CDDUnitNoGroup::OnSlotAction(int) {}
