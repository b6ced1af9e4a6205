#include "Interface/DragDrop/CKelDropAction.h"

#include "Interface/Controls/CToggleButton.h"
#include "Interface/DragDrop/IKelDropManager.h"
#include "Interface/Handlers/CToggleHandler.h"

CKelDropAction::CKelDropAction(IKelDropManager* manager, CToggleButton* button)
    : m_button(button), m_manager(manager)
{
  if (m_button)
    m_button->SetToggleHandler(
        new CToggleHandlerTempl<CKelDropAction>(this, &CKelDropAction::OnButtonToggle));
}

void CKelDropAction::OnButtonToggle(bool on, CToggleButton*)
{
  OnToggle(on);
}

void CKelDropAction::OnMouseButton(std::uint16_t, const POINT&) {}

bool CKelDropAction::HitTest(const POINT& point)
{
  if (!m_button)
    return false;
  const RECT& rect = m_button->GetRect();
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

void CKelDropAction::OnDragCancelled()
{
  if (m_button)
    m_button->SetChecked(false);
  m_manager->RedrawSource(this);
}

void CKelDropAction::OnToggle(bool on)
{
  if (on && m_manager->GetDragSource() == this)
    m_manager->CancelDrag();
  else if (on)
  {
    m_manager->CancelDrag();
    m_manager->BeginDrag(this, 1);
    if (m_button)
      m_button->SetChecked(true);
  }
  else
  {
    m_manager->CancelDrag();
    if (m_button)
      m_button->SetChecked(false);
  }
  m_manager->RedrawSource(this);
}
