/*
 * Lets the user pick a position from 0 to count - 1 with two step buttons or by clicking the track
 * beside the thumb. The click handlers set in the constructor and the paging in OnMouseButton all
 * go through ScrollTo, which stores the position with SetPosition and tells the scroll handler if
 * it changed. GetThumbRect works the thumb out from position and count, for drawing as well as for
 * judging clicks, so no thumb place is stored. The count must be set before the position, which is
 * checked against it.
 */
#include "Interface/Controls/CScrollBarInterf.h"

#include "Base/RectHelpers.h"
#include "Engine/Images/ITransImage.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Controls/ControlDrawing.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CSBarHandler.h"

#include <algorithm>

CScrollBarInterf::CScrollBarInterf(CInterface* parent, const RECT& rect, ITransImage* thumb,
                                   CPictureInterf* track, CButtonInterf* increase, CButtonInterf* decrease)
    : CInterface(parent, rect), m_thumb(thumb), m_barRect(rect), m_track(track), m_increase(increase),
      m_decrease(decrease)
{
  if (track)
  {
    track->SetParent(this);
    AddChild(track);
  }
  if (increase)
  {
    increase->SetParent(this);
    AddChild(increase);
    increase->SetClickHandler(
        new CButtonIntHandlerTempl<CScrollBarInterf>(this, &CScrollBarInterf::OnIncrease));
  }
  if (decrease)
  {
    decrease->SetParent(this);
    AddChild(decrease);
    decrease->SetClickHandler(
        new CButtonIntHandlerTempl<CScrollBarInterf>(this, &CScrollBarInterf::OnDecrease));
  }
  const RECT own = GetRect();
  CScrollBarInterf::SetRect(own);
}

CScrollBarInterf::~CScrollBarInterf() = default;

bool CScrollBarInterf::SetRect(const RECT& rect)
{
  // Keeps the bar as given, apart from the grown area below, because GetThumbRect falls back on it
  // when there is no track. The parts are not moved here.
  m_barRect = rect;
  RECT all = rect;
  for (CInterface* part : {static_cast<CInterface*>(m_increase), static_cast<CInterface*>(m_decrease),
                           static_cast<CInterface*>(m_track)})
    if (part)
      UnionRect(all, all, part->GetRect());
  return CInterface::SetRect(all);
}

int CScrollBarInterf::SetPosition(int position)
{
  const int previous = m_position;
  // With a count of 5, positions 0 to 4 pass and 5 is refused, not clamped.
  const bool valid = (position >= 0 && position < m_count) || (position == 0 && m_count == 0);
  if (!valid)
    return previous;
  m_position = position;
  if (position != previous && IsActive())
    Invalidate();
  return previous;
}

void CScrollBarInterf::SetScrollHandler(CSBarHandler* handler)
{
  // The bar owns its handler; resetting to the pointer already held would delete the handler still
  // in use.
  if (handler != m_handler.get())
    m_handler.reset(handler);
}

void CScrollBarInterf::ScrollTo(int position)
{
  const int previous = m_position;
  SetPosition(position);
  // Compares the stored position, not the requested one, so a refused or unchanged request stays
  // silent.
  if (m_position != previous && m_handler)
    m_handler->OnScroll(m_position, this);
}

void CScrollBarInterf::OnIncrease()
{
  if (m_position < m_count - 1)
    ScrollTo(m_position + 1);
}

void CScrollBarInterf::OnDecrease()
{
  if (m_position > 0)
    ScrollTo(m_position - 1);
}

RECT CScrollBarInterf::GetThumbRect() const
{
  const RECT track = m_track ? m_track->GetRect() : m_barRect;
  const int width = m_thumb ? m_thumb->GetWidth() : 0;
  const int height = m_thumb ? m_thumb->GetHeight() : 0;
  // A count of 0 or 1 would divide by -1 or zero, so the thumb then rests at the left end.
  const double ratio = m_count > 1 ? static_cast<double>(m_position) / (m_count - 1) : 0.0;
  // The thumb travels the track's width less its own: track 100 to 300, thumb 20 wide, position 5
  // of 11 gives 100 + 0.5 * 180 = 190.
  const int x = track.left + static_cast<int>(ratio * (track.right - width - track.left));
  const int y = track.top + (track.bottom - height - track.top) / 2;
  return RECT{x, y, x + width, y + height};
}

void CScrollBarInterf::Draw(IDisplay* display)
{
  if (!display)
    return;
  CInterface::Draw(display);
  // Drawn after the base so that the thumb lies on top.
  const RECT thumb = GetThumbRect();
  RECT clip;
  if (m_thumb && ClipToDisplay(clip, display, thumb))
    m_thumb->Draw(display, POINT{thumb.left, thumb.top}, &clip);
}

int CScrollBarInterf::OnMouseButton(std::uint16_t message, const POINT& point)
{
  if (GetState() == IS_NORMAL && message == WM_LBUTTONDOWN && m_track && m_track->HitTest(point))
  {
    if (m_count == 0)
      return 0;
    const RECT thumb = GetThumbRect();
    // A page is an eighth of the count but at least 1, so short ranges still move: 40 gives 5, 6
    // gives 1.
    const int step = std::max(m_count / 8, 1);
    const int half = (thumb.right - thumb.left) / 2;
    int next = m_position;
    if (point.x < thumb.left + half - half)
    {
      next = m_position - step;
      if (next < 1)
        next = 0;
    }
    else if (point.x > thumb.left + half + half)
    {
      // Clamped here because SetPosition would refuse a target past the end: from 37 of 40, 42
      // becomes 39.
      next = std::min(m_position + step, m_count - 1);
    }
    ScrollTo(next);
  }
  return CInterface::OnMouseButton(message, point);
}
