/*
 * Joins an engine-view child, the isometric engine and the shell's idle pass into one scrolling
 * map control. The child decides the aligned rectangle, which SetRect copies to the control and
 * then to the engine. Arrow keys and the idle handler both end in the virtual Scroll, but only the
 * idle path is paced by the engine's scroll delay.
 */
#include "Interface/Views/CIsoInterface.h"

#include "Base/Shell/CIdleHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "Engine/Map/CIsoEngine.h"
#include "Interface/Views/C2DEngineInterface.h"
#include "Platform/Input/VirtualKeys.h"

#include <algorithm>

namespace
{
constexpr int kEdge = 3;

bool Within(int value, int low, int high)
{
  return low <= value && value <= high;
}
} // namespace

CIsoInterface::CIsoInterface(CInterface* parent, const RECT& rect)
    : CInterface(parent, rect), m_shell(CUIManager::Get()), m_engine(CIsoEngine::Get()),
      m_lastScroll(m_shell ? m_shell->GetTime() : 0)
{
  auto* view = new C2DEngineInterface(m_engine->Get2DEngine(), m_engine->GetRedraw(), this, rect);
  AddChildWithIndex(m_viewChild, view);
  // Takes over the rectangle the child has aligned and passes it to the engine.
  CIsoInterface::SetRect(view->GetRect());
  if (m_shell)
  {
    auto* handler = new CIdleHandlerTempl<CIsoInterface>(this, &CIsoInterface::OnEdgeScroll);
    m_idleHandler = m_shell->AddIdleHandler(handler);
    // An id of 0 means the shell did not take the handler, so it is deleted here.
    if (m_idleHandler == 0)
      delete handler;
  }
  IDisplay::SSize screen{640, 480};
  if (SmartPtr<IPrimaryDisplay> display = IPrimaryDisplay::Get())
    screen = *display->GetSize();
  m_leftZone = RECT{0, 0, kEdge, screen.height};
  m_rightZone = RECT{screen.width - kEdge, 0, screen.width, screen.height};
  m_topZone = RECT{0, 0, screen.width, kEdge};
  m_bottomZone = RECT{0, screen.height - kEdge, screen.width, screen.height};
}

CIsoInterface::~CIsoInterface()
{
  // The handler calls back into this object, so it has to be gone before the object is.
  if (m_shell && m_idleHandler != 0)
    m_shell->RemoveIdleHandler(m_idleHandler);
  m_engine.Reset();
  m_shell.Reset();
}

bool CIsoInterface::SetRect(const RECT& rect)
{
  CInterface* view = GetChild(m_viewChild);
  // The child goes first: if it refuses, the control and the engine keep their old rectangle.
  if (view && !view->SetRect(rect))
    return false;
  if (!CInterface::SetRect(view ? view->GetRect() : rect))
    return false;
  m_engine->SetViewRect(GetRect());
  return true;
}

void CIsoInterface::OnActivate(bool active, bool byApplication)
{
  CInterface::OnActivate(active, byApplication);
  const RECT rect = GetRect();
  SetRect(rect);
}

int CIsoInterface::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  CInterface::OnKey(key, keyData);
  if (!m_engine->IsScrollingEnabled())
    return 0;
  // Directions count clockwise in eight steps from 0 at the top, so the arrows use the even ones.
  switch (key)
  {
  case VK_LEFT:
    Scroll(6);
    break;
  case VK_UP:
    Scroll(0);
    break;
  case VK_RIGHT:
    Scroll(2);
    break;
  case VK_DOWN:
    Scroll(4);
    break;
  default:
    break;
  }
  return 0;
}

bool CIsoInterface::ScreenToCell(SIsoCell& result, const POINT& screen)
{
  return m_engine->ScreenToCell(result, screen);
}

bool CIsoInterface::CellToScreen(const SIsoCell& cell, POINT& result)
{
  return m_engine->CellToScreen(cell, result);
}

bool CIsoInterface::Scroll(int direction)
{
  return m_engine->Scroll(direction);
}

void CIsoInterface::CenterOn(const SIsoCell& cell)
{
  m_engine->CenterOn(cell, 0, 0);
}

SIsoCell CIsoInterface::GetViewCenter()
{
  SIsoCell centre;
  m_engine->GetViewCenter(centre, nullptr, nullptr);
  return centre;
}

// Zones include both ends: on a 640 wide screen the right one covers x 637 to 640. A pointer at
// (1, 2) is in the left and top zones and gives 7, a corner; -1 means no edge.
int CIsoInterface::EdgeDirection(const POINT& p) const
{
  const bool left = Within(p.x, m_leftZone.left, m_leftZone.right);
  const bool right = Within(p.x, m_rightZone.left, m_rightZone.right);
  const bool top = Within(p.y, m_topZone.top, m_topZone.bottom);
  const bool bottom = Within(p.y, m_bottomZone.top, m_bottomZone.bottom);
  if (top)
    return left ? 7 : right ? 1 : 0;
  if (bottom)
    return left ? 5 : right ? 3 : 4;
  return left ? 6 : right ? 2 : -1;
}

bool CIsoInterface::OnEdgeScroll()
{
  if (!m_shell || !m_shell->IsActive() || !m_engine->IsScrollingEnabled() || !IsActive())
    return false;
  const int direction = EdgeDirection(m_shell->GetCursorPos());
  if (direction < 0)
    return false;
  const uint32_t now = m_shell->GetTime();
  const uint32_t delay = static_cast<uint32_t>(std::max(0, m_engine->GetScrollDelay()));
  // Unsigned subtraction keeps the elapsed time right when the clock wraps past zero.
  const uint32_t since = now - m_lastScroll;
  // Waiting for the next step still counts as work, hence true.
  if (since < delay)
    return true;
  // With a delay of 50 and the last step at 1000, a step at 1060 is booked as 1050, so the next is
  // due at 1100; a step at 1200 is booked as 1200. A refused step leaves the time alone and can be
  // tried again on the next pass.
  const bool scrolled = Scroll(direction);
  // Steps keep their pace whenever the loop comes a little late; after a
  // pause the first step counts from now.
  if (scrolled)
    m_lastScroll = since < 2 * delay ? m_lastScroll + delay : now;
  return scrolled;
}
