/*
 * Draws an image over a background and turns mouse releases into double-clicks. Draw lets the
 * erase handler paint the background if there is one, and otherwise fills the rectangle with a
 * palette index. Mouse messages go to the base class first, and only those it leaves unhandled and
 * that hit the picture reach the click handlers.
 */
#include "Interface/Controls/CPictureInterf.h"

#include "Base/Shell/CUIManager.h"
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/DisplayFill.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Images/ITransImage.h"
#include "Interface/Controls/ControlDrawing.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CPictureDblClickHandler.h"
#include "Interface/Handlers/CPictureRClickHandler.h"
#include "Platform/Input/InputTimes.h"

CPictureInterf::CPictureInterf(CInterface* parent, const RECT& rect, ITransImage* image)
    : CInterface(parent, rect), m_image(image)
{
}

CPictureInterf::~CPictureInterf() = default;

void CPictureInterf::SetImage(ITransImage* image)
{
  m_image.reset(image);
}

void CPictureInterf::SetEraseBgHandler(CEraseBgHandler* handler)
{
  m_erase.reset(handler);
}

void CPictureInterf::SetRClickHandler(CPictureRClickHandler* handler, const char* name)
{
  m_rightClickName = name ? name : "";
  m_rightClick.reset(handler);
}

void CPictureInterf::SetDblClickHandler(CPictureDblClickHandler* handler, const char* name)
{
  m_doubleClickName = name ? name : "";
  m_doubleClick.reset(handler);
}

void CPictureInterf::Draw(IDisplay* display)
{
  if (!display)
    return;
  const RECT& rect = GetRect();
  if (m_erase)
  {
    m_erase->EraseBg(display, POINT{0, 0}, rect);
  }
  else
  {
    // The index is looked up anew at each drawing, from the colour last set. A colour of 0 skips
    // the lookup and leaves the index as it was.
    if (m_fillColour != 0)
      m_fillIndex = NearestScreenIndex(m_fillColour);
    FillDisplayRect(display, rect, m_fillIndex);
  }
  RECT clip;
  // The offset moves the image but not the clip, which is still taken from the picture's own
  // rectangle.
  if (m_image && ClipToDisplay(clip, display, rect))
    m_image->Draw(display, POINT{rect.left + m_offset.x, rect.top + m_offset.y}, &clip);
}

int CPictureInterf::OnMouseButton(std::uint16_t message, const POINT& point)
{
  if (CInterface::OnMouseButton(message, point))
    return 1;
  if (!HitTest(point))
    return 0;
  switch (message)
  {
  case WM_LBUTTONUP:
  {
    if (!m_doubleClick)
      return 0;
    const std::uint32_t now = ShellTime();
    // Two releases closer than the double-click time make a pair: with a limit of 500, releases at
    // 1000 and 1300 differ by 300 and call the handler. The unsigned difference stays right when
    // the clock wraps round.
    if (now - m_lastClickTime < GetDoubleClickTime())
    {
      // Clearing the time stops a quick third release from pairing with the second, once the clock
      // itself is past the limit.
      m_lastClickTime = 0;
      m_doubleClick->OnDblClick(m_doubleClickName.c_str());
    }
    else
    {
      m_lastClickTime = now;
    }
    return 1;
  }
  case WM_RBUTTONDOWN:
  case WM_RBUTTONUP:
    if (!m_rightClick)
      return 0;
    m_rightClick->OnRClick(message, m_rightClickName.c_str());
    return 1;
  default:
    return 0;
  }
}
