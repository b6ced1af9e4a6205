#include "Interface/Controls/CButtonInterf.h"

#include "Base/Shell/CUIManager.h"
#include "Interface/CInterfManager.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"

CButtonInterf::CButtonInterf(CInterface* parent, const RECT& rect, std::int32_t hotKey,
                             CButtonIntHandler* handler)
    : CInterface(parent, rect), m_hotKey(hotKey), m_click(handler)
{
}

CButtonInterf::~CButtonInterf()
{
  if (m_idleId != 0)
    if (SmartPtr<CUIManager> shell = CUIManager::Get())
      shell->RemoveIdleHandler(m_idleId);
}

void CButtonInterf::SetClickHandler(CButtonIntHandler* handler)
{
  m_click.reset(handler);
}

void CButtonInterf::SetHotKey(std::int32_t key)
{
  m_hotKey = key;
}

void CButtonInterf::SetEraseBgHandler(CEraseBgHandler* handler)
{
  m_erase.reset(handler);
}

void CButtonInterf::Click(CButtonInterf* button)
{
  if (button && button->m_click)
    button->m_click->OnClick();
}

bool CButtonInterf::UpdateState(const POINT& point)
{
  const InterfaceState state = GetState();
  if (state == IS_DISABLED)
    return false;
  const bool inside = HitTest(point);
  InterfaceState next = inside ? IS_HIGHLIGHTED : IS_NORMAL;
  if (m_held)
  {
    if (inside)
      next = IS_PRESSED;
    else
      m_held = false;
  }
  if (next == state)
    return false;
  SetState(next);
  return true;
}

int CButtonInterf::OnMouseMove(const POINT& point)
{
  return UpdateState(point) ? 1 : 0;
}

int CButtonInterf::OnMouseButton(std::uint16_t message, const POINT& point)
{
  if (GetState() == IS_DISABLED || !HitTest(point))
    return 0;
  if (message == WM_LBUTTONDOWN)
  {
    m_held = true;
    UpdateState(point);
    return 1;
  }
  if (message == WM_LBUTTONUP && m_held)
  {
    m_held = false;
    UpdateState(point);
    Click(this);
    return 1;
  }
  return 0;
}

int CButtonInterf::OnKey(std::uint16_t key, std::uint16_t)
{
  if (GetState() == IS_DISABLED || m_hotKey == 0 || key != m_hotKey)
    return 0;
  Click(this);
  return 1;
}

void CButtonInterf::OnActivate(bool active, bool byApplication)
{
  CInterface::OnActivate(active, byApplication);
  if (byApplication || GetState() == IS_DISABLED)
    return;
  m_held = false;
  if (!active)
  {
    ShowState(IS_NORMAL);
    return;
  }
  if (SmartPtr<CUIManager> shell = CUIManager::Get())
    UpdateState(shell->GetCursorPos());
}

InterfaceState CButtonInterf::SetState(InterfaceState state)
{
  const InterfaceState asked = state;
  SmartPtr<CUIManager> shell = CUIManager::Get();
  if (state == IS_NORMAL && shell && IsActive() && shell->IsActive() && HitTest(shell->GetCursorPos()))
    state = IS_HIGHLIGHTED;
  ShowState(state);
  return asked;
}

void CButtonInterf::ShowState(InterfaceState state)
{
  const InterfaceState previous = GetState();
  SmartPtr<CUIManager> shell = CUIManager::Get();
  CInterface::SetState(state);
  if (state != previous)
  {
    if (state == IS_PRESSED && m_idleId == 0 && shell)
      m_idleId = shell->AddIdleHandler(new CIdleHandlerTempl<CButtonInterf>(this, &CButtonInterf::OnIdle));
    else if (previous == IS_PRESSED && m_idleId != 0 && shell)
    {
      shell->RemoveIdleHandler(m_idleId);
      m_idleId = 0;
    }
    if (IsActive())
      if (CInterfManager* manager = GetManager())
        manager->RedrawInterface(this);
  }
}

bool CButtonInterf::OnIdle()
{
  if (SmartPtr<CUIManager> shell = CUIManager::Get())
    UpdateState(shell->GetCursorPos());
  // The pointer moves by messages, and each message brings a pass.
  return false;
}

void CButtonInterf::Draw(IDisplay* display)
{
  if (m_erase && display)
    m_erase->EraseBg(display, POINT{0, 0}, GetRect());
}
