#include "Interface/Controls/CAutoButton.h"

#include "Base/Shell/CTimerHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Interface/Controls/CPictureButton.h"

CAutoButton::CAutoButton(CPictureButton* button, std::uint32_t period)
    : CButtonInterf(button ? button->GetParent() : nullptr, button ? button->GetRect() : RECT{}, 0, nullptr),
      m_button(button), m_period(period)
{
}

CAutoButton::~CAutoButton()
{
  RemoveTimer(m_timer);
}

void CAutoButton::OnRepeat()
{
  if (m_button && m_button->GetState() == IS_PRESSED)
    m_button->Click(m_button.get());
}

void CAutoButton::Draw(IDisplay* display)
{
  if (m_button)
    m_button->Draw(display);
}

int CAutoButton::OnMouseMove(const POINT& point)
{
  const int changed = m_button ? m_button->OnMouseMove(point) : 0;
  if (m_timer != 0 && (!m_button || m_button->GetState() != IS_PRESSED))
    RemoveTimer(m_timer);
  return changed;
}

int CAutoButton::OnMouseButton(std::uint16_t message, const POINT& point)
{
  if (!m_button)
    return 0;
  if (message == WM_LBUTTONDOWN && m_button->GetState() == IS_HIGHLIGHTED && m_timer == 0)
    m_timer = AddTimer(new CTimerHandlerTempl<CAutoButton>(this, &CAutoButton::OnRepeat), m_period);
  const int taken = m_button->OnMouseButton(message, point);
  if (m_timer != 0 && m_button->GetState() != IS_PRESSED)
    RemoveTimer(m_timer);
  return taken;
}

bool CAutoButton::IsActive()
{
  return m_button ? m_button->IsActive() : false;
}

const RECT& CAutoButton::GetRect()
{
  return m_button ? m_button->GetRect() : CButtonInterf::GetRect();
}

bool CAutoButton::SetRect(const RECT& rect)
{
  return m_button ? m_button->SetRect(rect) : false;
}

bool CAutoButton::HitTest(const POINT& point)
{
  return m_button ? m_button->HitTest(point) : false;
}

void CAutoButton::MoveTo(const POINT& point)
{
  if (m_button)
    m_button->MoveTo(point);
}

void CAutoButton::CenterIn(const RECT* rect)
{
  if (m_button)
    m_button->CenterIn(rect);
}

InterfaceState CAutoButton::GetState()
{
  return m_button ? m_button->GetState() : IS_DISABLED;
}

InterfaceState CAutoButton::SetState(InterfaceState state)
{
  if (!m_button)
    return state;
  SmartPtr<CUIManager> shell = CUIManager::Get();
  if ((state == IS_NORMAL || state == IS_HIGHLIGHTED) && shell && m_button->HitTest(shell->GetCursorPos()))
    state = IS_PRESSED;
  return m_button->SetState(state);
}

CInterface* CAutoButton::GetParent()
{
  return m_button ? m_button->GetParent() : nullptr;
}

void CAutoButton::SetParent(CInterface* parent)
{
  if (m_button)
    m_button->SetParent(parent);
}

void CAutoButton::SetClickHandler(CButtonIntHandler* handler)
{
  if (m_button)
    m_button->SetClickHandler(handler);
  else
    CButtonInterf::SetClickHandler(handler);
}

void CAutoButton::SetHotKey(std::int32_t key)
{
  if (m_button)
    m_button->SetHotKey(key);
}
