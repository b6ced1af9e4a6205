#include "Interface/CInterface.h"

#include "Base/Shell/CTimerHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Interface/CInterfManager.h"
#include "Interface/Overlays/CInterfCursor.h"
#include "Interface/Overlays/CInterfToolTip.h"

#include <algorithm>

CInterface::CInterface(CInterface* parent, const RECT& rect)
    : m_manager(CInterfManager::Get()), m_parent(parent)
{
  CInterface::SetRect(rect);
}

CInterface::~CInterface()
{
  while (!m_timers.empty())
  {
    int id = m_timers.front();
    RemoveTimer(id);
  }
  m_toolTip.reset();
  m_cursor.reset();
}

void CInterface::Draw(IDisplay* display)
{
  for (std::int32_t i = 0; i < m_children.GetCount(); ++i)
    if (CInterface* child = m_children.Get(i))
      child->Draw(display);
}

int CInterface::OnMouseMove(const POINT& point)
{
  int changed = 0;
  for (std::int32_t i = 0; i < m_children.GetCount(); ++i)
    if (CInterface* child = m_children.Get(i))
      changed |= child->OnMouseMove(point);
  return changed;
}

int CInterface::OnMouseButton(std::uint16_t message, const POINT& point)
{
  if (GetState() == IS_DISABLED)
    return 0;
  for (std::int32_t i = 0; i < m_children.GetCount(); ++i)
  {
    CInterface* child = m_children.Get(i);
    if (child && child->GetState() != IS_DISABLED)
      if (const int taken = child->OnMouseButton(message, point))
        return taken;
  }
  return 0;
}

int CInterface::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  if (GetState() == IS_DISABLED)
    return 0;
  for (std::int32_t i = 0; i < m_children.GetCount(); ++i)
    if (CInterface* child = m_children.Get(i))
      if (const int taken = child->OnKey(key, keyData))
        return taken;
  return 0;
}

void CInterface::OnActivate(bool active, bool byApplication)
{
  if (!IsActive())
    return;
  for (std::int32_t i = 0; i < m_children.GetCount(); ++i)
    if (CInterface* child = m_children.Get(i))
      child->OnActivate(active, byApplication);
}

void CInterface::FindCursor(CInterfCursor** result, const POINT& point)
{
  if (m_cursor)
    *result = m_cursor.get();
  else if (m_parent)
    m_parent->FindCursor(result, point);
}

void CInterface::FindToolTip(CInterfToolTip** result, const POINT& point)
{
  if (m_toolTip)
    *result = m_toolTip.get();
  else if (m_parent)
    m_parent->FindToolTip(result, point);
}

bool CInterface::IsActive()
{
  if (m_manager && m_manager->GetTopInterface() == this)
    return true;
  return m_parent ? m_parent->IsActive() : false;
}

const RECT& CInterface::GetRect()
{
  return m_rect;
}

bool CInterface::SetRect(const RECT& rect)
{
  if (rect.left > rect.right || rect.top > rect.bottom)
    return false;
  const RECT screen = m_manager ? m_manager->GetScreenRect() : RECT{};
  if (rect.left < 0 || rect.top < 0 || rect.right > screen.right || rect.bottom > screen.bottom)
    return false;
  m_rect = rect;
  return true;
}

bool CInterface::HitTest(const POINT& point)
{
  return m_rect.left <= point.x && point.x < m_rect.right && m_rect.top <= point.y && point.y < m_rect.bottom;
}

void CInterface::Invalidate()
{
  if (IsActive() && m_manager)
    m_manager->RedrawInterface(this);
}

void CInterface::MoveTo(const POINT& point)
{
  const std::int32_t dx = point.x - m_rect.left;
  const std::int32_t dy = point.y - m_rect.top;
  for (std::int32_t i = m_children.GetCount() - 1; i >= 0; --i)
  {
    if (CInterface* child = m_children.Get(i))
    {
      const RECT& own = child->GetRect();
      child->MoveTo(POINT{own.left + dx, own.top + dy});
    }
  }
  SetRect(RECT{point.x, point.y, m_rect.right + dx, m_rect.bottom + dy});
}

void CInterface::CenterIn(const RECT* rect)
{
  if (!rect)
  {
    if (!m_parent)
      return;
    rect = &m_parent->GetRect();
  }
  const std::int32_t width = rect->right - rect->left;
  const std::int32_t height = rect->bottom - rect->top;
  const std::int32_t ownWidth = m_rect.right - m_rect.left;
  const std::int32_t ownHeight = m_rect.bottom - m_rect.top;
  MoveTo(POINT{m_rect.left + (width - ownWidth) / 2, m_rect.top + (height - ownHeight) / 2});
}

InterfaceState CInterface::GetState()
{
  return m_state;
}

InterfaceState CInterface::SetState(InterfaceState state)
{
  m_state = state;
  return m_state;
}

CInterface* CInterface::GetParent()
{
  return m_parent;
}

void CInterface::SetParent(CInterface* parent)
{
  if (parent == m_parent)
    return;
  if (m_parent)
  {
    for (std::int32_t i = m_parent->GetChildCount() - 1; i >= 0; --i)
      if (m_parent->GetChild(i) == this)
        m_parent->m_children.Clear(i);
  }
  m_parent = parent;
}

int CInterface::GetChildCount()
{
  return m_children.GetCount();
}

CInterface* CInterface::GetChild(const std::int32_t& index)
{
  return m_children.Get(index);
}

void CInterface::GetChildIndex(std::int32_t& result, CInterface* child)
{
  result = -1;
  if (!child)
    return;
  for (std::int32_t i = 0; i < m_children.GetCount(); ++i)
  {
    if (m_children.Get(i) == child)
    {
      result = i;
      return;
    }
  }
}

void CInterface::AddChild(CInterface* child)
{
  std::int32_t index = -1;
  AddChildWithIndex(index, child);
}

void CInterface::AddChildWithIndex(std::int32_t& result, CInterface* child)
{
  if (!child)
    return;
  result = m_children.Add(child);
  if (IsActive())
    child->OnActivate(true, false);
}

CInterface* CInterface::ReleaseChild(std::int32_t index)
{
  CInterface* child = m_children.Get(index);
  if (!child)
    return nullptr;
  child->OnActivate(false, false);
  child->SetParent(nullptr);
  m_children.Clear(index);
  return child;
}

void CInterface::DeleteChild(const std::int32_t& index)
{
  const std::int32_t slot = index; // the caller's variable may live in the child
  CInterface* child = m_children.Get(slot);
  if (!child)
    return;
  child->OnActivate(false, false);
  child->SetParent(nullptr);
  m_children.Clear(slot);
  delete child;
}

CInterface* CInterface::GetChildAt(const POINT& point)
{
  if (!HitTest(point))
    return nullptr;
  for (std::int32_t i = m_children.GetCount() - 1; i >= 0; --i)
    if (CInterface* child = m_children.Get(i))
      if (CInterface* found = child->GetChildAt(point))
        return found;
  return this;
}

void CInterface::SetCursor(CInterfCursor* cursor)
{
  if (cursor == m_cursor.get())
    return;
  m_cursor.reset(cursor);
}

CInterfCursor* CInterface::GetCursor()
{
  return m_cursor.get();
}

void CInterface::SetToolTip(CInterfToolTip* toolTip)
{
  if (toolTip == m_toolTip.get())
    return;
  m_toolTip.reset(toolTip);
}

CInterfToolTip* CInterface::GetToolTip()
{
  return m_toolTip.get();
}

int CInterface::AddTimer(CTimerHandler* handler, std::uint32_t interval)
{
  SmartPtr<CUIManager> shell = CUIManager::Get();
  if (!shell)
  {
    delete handler;
    return 0;
  }
  const int id = shell->AddTimer(handler, interval);
  if (id == 0)
    delete handler; // refused: the shell did not take it
  else
    m_timers.push_back(id);
  return id;
}

void CInterface::RemoveTimer(int& timerId)
{
  if (timerId == 0)
    return;
  const int id = timerId;
  if (SmartPtr<CUIManager> shell = CUIManager::Get())
    shell->RemoveTimer(id);
  auto found = std::find(m_timers.begin(), m_timers.end(), id);
  if (found != m_timers.end())
    m_timers.erase(found);
  timerId = 0;
}
