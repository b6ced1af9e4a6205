/*
 * Plays a clip once between two menus and then moves the state machine on. Idle passes call
 * Advance, which steps the frames and requests redraws; Draw counts down the black frames before
 * it shows the clip. Skip only moves the frame position, so the ending still goes through Advance.
 */
#include "Menus/Screens/CMenuFullScreenAnim.h"

#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Video/CSmackAnim.h"
#include "Interface/CInterfManager.h"
#include "Interface/Utils/InterfUtils.h"
#include "Menus/Phase/CMenuScreens.h"

namespace
{

constexpr std::uint16_t kEscape = 27;

} // namespace

CMenuFullScreenAnim::CMenuFullScreenAnim(CMenuScreens& screens, CSmackAnim* video, bool snapshot,
                                         bool blackFrames, bool keepLast)
    : CMenuBase(screens), m_video(video), m_blackFrames(blackFrames ? 2 : 0), m_keepLast(keepLast)
{
  CInterfManager* manager = CInterfManager::Find();
  if (snapshot && manager != nullptr)
    m_snapshot = manager->CreateScreenSnapshot();
  const RECT& screen = GetRect();
  if (m_video != nullptr)
  {
    const IDisplay::SSize size = m_video->GetSize();
    int width = static_cast<int>(size.width);
    int height = static_cast<int>(size.height);
    int left = ((screen.right - screen.left) - width) / 2;
    // The clip is centred both ways: 640 by 360 on an 800 by 600 screen gives left 80 and top 120.
    int top = ((screen.bottom - screen.top) - height) / 2;
    m_videoRect = RECT{left, top, left + width, top + height};
  }
}

CMenuFullScreenAnim::~CMenuFullScreenAnim()
{
  delete m_snapshot;
}

void CMenuFullScreenAnim::Draw(IDisplay* display)
{
  CMenuBase::Draw(display);
  if (display == nullptr)
    return;
  // Each black frame uses up one Draw, and the Invalidate asks for the next one.
  if (m_blackFrames > 0)
  {
    --m_blackFrames;
    Invalidate();
    return;
  }
  if (m_video == nullptr)
    return;
  if (m_snapshot != nullptr)
  {
    const RECT& screen = GetRect();
    // Only a centred strip 640 wide and as high as the clip comes from the snapshot; the rest
    // stays as the base class drew it.
    int left = ((screen.right - screen.left) - 640) / 2;
    RECT under{left, m_videoRect.top, left + 640, m_videoRect.bottom};
    CopyBackgroundRect(display, POINT{0, 0}, under, m_snapshot);
  }
  m_video->Draw(display, GetRect(), POINT{m_videoRect.left, m_videoRect.top});
}

bool CMenuFullScreenAnim::Advance()
{
  if (m_ended)
    return false;
  if (m_video == nullptr || m_video->IsLastFrame())
  {
    // Set before the transition, so a further pass cannot trigger a second one.
    m_ended = true;
    Screens().Phase().Transition(0); // replaces this screen: nothing of it is used after
    return false;
  }
  if (m_video->IsFrameDue())
  {
    m_video->NextFrame(false);
    Invalidate();
  }
  return true;
}

void CMenuFullScreenAnim::Skip()
{
  if (m_video == nullptr)
    return;
  // With a last frame of 99, keep-last stops at 98: Advance then shows 99 when it is due and ends
  // on a later pass. Otherwise the skip lands on 99 and the next pass ends the clip.
  const int stop = m_keepLast ? m_video->GetLastFrame() - 1 : m_video->GetLastFrame();
  while (m_video->GetFrame() < stop && !m_video->IsLastFrame())
    m_video->NextFrame(false);
  Invalidate();
}

int CMenuFullScreenAnim::OnMouseButton(std::uint16_t message, const POINT&)
{
  // Returning 0 during the black frames leaves the click unhandled, so the clip cannot be skipped
  // before it has appeared.
  if (message != WM_LBUTTONDOWN || m_blackFrames > 0)
    return 0;
  Skip();
  return 1;
}

int CMenuFullScreenAnim::OnKey(std::uint16_t key, std::uint16_t)
{
  if (key != kEscape || m_blackFrames > 0)
    return 0;
  Skip();
  return 1;
}
