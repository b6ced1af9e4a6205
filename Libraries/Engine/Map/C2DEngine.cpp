/*
 * Keeps the scroll origin of a map and passes drawing and animation calls on to that map. Scroll
 * and SetScrollBounds both go through SetOrigin, which checks the bounds and snaps to the scroll
 * step. Draw then hands the resulting origin to the map. Moving the origin does not itself request
 * a redraw; Invalidate does that separately.
 */
#include "Engine/Map/C2DEngine.h"

#include "Base/Shell/CUIManager.h"
#include "Engine/Map/C2DEngineMapImpl.h"
#include "Engine/Map/I2DEngineRedraw.h"

#include <algorithm>

C2DEngine::C2DEngine(C2DImage* defaultTile, SmartPtr<CUIManager> shell, SmartPtr<I2DEngineRedraw> redraw)
    : m_map(new C2DEngineMapImpl(this, defaultTile, std::move(shell))), m_redraw(std::move(redraw))
{
}

C2DEngine::~C2DEngine() = default;

C2DEngineMap* C2DEngine::GetMap()
{
  return m_map.get();
}

void C2DEngine::Draw(uint8_t* pixels, const SIZE& size, const RECT& view)
{
  m_map->Draw(pixels, size, view, m_origin);
}

bool C2DEngine::SetOrigin(const POINT& point, bool clamp)
{
  POINT p = point;
  // Right and bottom are themselves allowed positions, unlike the usual exclusive RECT edges.
  if (p.x < m_bounds.left || p.y < m_bounds.top || p.x > m_bounds.right || p.y > m_bounds.bottom)
  {
    if (!clamp)
      return false;
    p.x = std::clamp(p.x, m_bounds.left, m_bounds.right);
    p.y = std::clamp(p.y, m_bounds.top, m_bounds.bottom);
  }
  // Integer division rounds toward zero: with a step of 32, 70 becomes 64 and -70 becomes -64.
  m_origin.x = m_step.cx * (p.x / m_step.cx);
  m_origin.y = m_step.cy * (p.y / m_step.cy);
  return true;
}

void C2DEngine::SetScrollStep(const SIZE& step)
{
  // SetOrigin divides by the step, so a zero or negative one is ignored and the old step stays.
  if (step.cx > 0 && step.cy > 0)
    m_step = step;
}

void C2DEngine::SetScrollBounds(const RECT& bounds)
{
  if (bounds.left > bounds.right || bounds.top > bounds.bottom)
    return;
  m_bounds = bounds;
  // Retrying the current origin also snaps it again; if it now lies outside, the view goes to the
  // top left corner.
  if (!SetOrigin(m_origin, false))
    SetOrigin(POINT{bounds.left, bounds.top}, false);
}

bool C2DEngine::Scroll(int direction, int nx, int ny)
{
  // Steps across and down per direction, y growing downward.
  static constexpr int kMoves[kDirections][2] = {{0, -1}, {1, -1}, {1, 0},  {1, 1},
                                                 {0, 1},  {-1, 1}, {-1, 0}, {-1, -1}};
  if (direction < 0 || direction >= kDirections)
    return false;
  // Direction 1 with nx 2, ny 1 and a 32 by 16 step moves by (64, -16).
  const POINT to{m_origin.x + kMoves[direction][0] * nx * m_step.cx,
                 m_origin.y + kMoves[direction][1] * ny * m_step.cy};
  // Without clamping, a move past any edge is refused whole, on both axes.
  return SetOrigin(to, false);
}

void C2DEngine::EnableAnimation(bool enabled)
{
  m_map->EnableAnimation(enabled);
}

bool C2DEngine::IsAnimationEnabled() const
{
  return m_map->IsAnimationEnabled();
}

void C2DEngine::Invalidate()
{
  if (m_redraw)
    m_redraw->Invalidate();
}
