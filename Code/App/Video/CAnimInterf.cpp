/*
 * Plays a video from an idle handler that exists only while the screen is active. Each idle pass
 * shows a frame when one is due. The end takes two steps: Finish only sets a flag, and a later
 * idle pass removes the handler and calls OnAnimEnd. Key presses, mouse buttons, the movie's own
 * end and a failed opening all take this route. The display's palette is saved at construction and
 * given back on deactivation.
 */
#include "App/Video/CAnimInterf.h"

#include "App/GameLog.h"
#include "App/Shell/CKelmora.h"
#include "Base/Settings/CKelSettings.h"
#include "Base/Settings/SettingsPaths.h"
#include "Base/Shell/CIdleHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Engine/Display/DisplayFill.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "Engine/Video/CSmackMovie.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/ControlDrawing.h"
#include "Platform/Os/WindowMessages.h"

#include <cstdio>

namespace
{
RECT ScreenRect()
{
  SmartPtr<CInterfManager> manager = CInterfManager::Get();
  // Without a manager the screen is taken as 640 by 480.
  return manager ? manager->GetScreenRect() : RECT{0, 0, 640, 480};
}

bool IsSkipKey(std::uint16_t key)
{
  return key == 13 || key == 27 || key == 32;
}
}

std::unique_ptr<CSmackMovie> FullScreenAnim(const char* name)
{
  const std::string path =
      ComposePath(CKelmora::GetInstance().GetSettings().GetVideoFolder(), std::string(name) + ".smk");
  auto movie = std::make_unique<CSmackMovie>(path.c_str());
  if (movie->IsOpen())
    return movie;
  char text[1024];
  std::snprintf(text, sizeof text, "FullScreenAnim: Unable to play smk '%s'", path.c_str());
  WriteLog(text);
  return nullptr;
}

CAnimInterf::CAnimInterf(const char* videoName, bool blackBackground, bool skippable)
    : CInterface(nullptr, ScreenRect()), m_shell(CUIManager::Get()), m_display(IPrimaryDisplay::Get()),
      m_blackBackground(blackBackground), m_skippable(skippable)
{
  if (m_display)
  {
    // Both copies start as the display's current palette; only the video's copy is later replaced
    // by palettes from the movie.
    m_display->GetPalette(m_videoPalette, nullptr);
    m_display->GetPalette(m_savedPalette, nullptr);
  }
  m_movie = FullScreenAnim(videoName);
  if (m_movie)
  {
    const RECT& screen = GetRect();
    // A 320 by 240 movie on a 640 by 480 screen is placed at (160, 120).
    m_position = POINT{(screen.right - screen.left - m_movie->GetWidth()) / 2,
                       (screen.bottom - screen.top - m_movie->GetHeight()) / 2};
    m_videoRect = RECT{m_position.x, m_position.y, m_position.x + m_movie->GetWidth(),
                       m_position.y + m_movie->GetHeight()};
  }
  // Shown last, when the movie and its rectangle are ready, because activation reads them.
  if (SmartPtr<CInterfManager> manager = CInterfManager::Get())
    manager->ShowInterface(this);
}

CAnimInterf::~CAnimInterf()
{
  RemoveIdle();
  if (CInterfManager* manager = CInterfManager::Find())
    manager->HideInterface(this);
}

bool CAnimInterf::IsOpen() const
{
  return m_movie != nullptr;
}

void CAnimInterf::Finish()
{
  if (m_blackBackground && m_display)
    Invalidate();
  // OnAnimEnd is not called here, so input handlers can call Finish without the screen being torn
  // down under them.
  m_ended = true;
}

void CAnimInterf::OnAnimEnd()
{
  if (CInterfManager* manager = CInterfManager::Find())
    manager->HideInterface(this);
}

void CAnimInterf::RemoveIdle()
{
  if (m_idleId && m_shell)
    m_shell->RemoveIdleHandler(m_idleId);
  m_idleId = 0;
}

void CAnimInterf::GiveScreen(const std::uint8_t* palette)
{
  if (!m_display)
    return;
  m_display->SetPalette(palette);
  if (m_movie)
    m_movie->RemapColors(palette);
}

void CAnimInterf::OnActivate(bool active, bool byApplication)
{
  CInterface::OnActivate(active, byApplication);
  if (active)
  {
    // The identifier guards against a second handler when activation is repeated.
    if (!m_idleId && m_shell)
      m_idleId = m_shell->AddIdleHandler(new CIdleHandlerTempl<CAnimInterf>(this, &CAnimInterf::OnIdle));
    // The handler is already registered, so a video that failed to open still reaches OnAnimEnd on
    // the next idle pass.
    if (!m_movie)
    {
      Finish();
      return;
    }
    Invalidate();
    GiveScreen(m_videoPalette);
    return;
  }
  RemoveIdle();
  if (m_movie)
    GiveScreen(m_savedPalette);
}

bool CAnimInterf::OnIdle()
{
  // Tested before the movie is used, since m_movie is null after a failed opening.
  if (m_ended)
  {
    // The handler goes first because an override of OnAnimEnd may destroy this object; no member
    // is touched after that call.
    RemoveIdle();
    OnAnimEnd();
    return false;
  }
  if (m_movie->IsFinished())
  {
    Finish();
    return false;
  }
  if (m_movie->IsFrameDue())
  {
    // Without the black background the movie's own palettes are ignored, and its colours stay
    // mapped to the palette the display had at construction.
    if (m_blackBackground && m_movie->HasNewPalette())
    {
      m_movie->GetPalette(m_videoPalette);
      GiveScreen(m_videoPalette);
    }
    // When BeginDraw gives no surface, the frame is not played and EndDraw is not called.
    if (IDisplay* surface = m_display ? m_display->BeginDraw() : nullptr)
    {
      m_movie->PlayFrame(surface, m_videoRect, m_position);
      m_display->EndDraw();
    }
  }
  return true;
}

void CAnimInterf::Draw(IDisplay* display)
{
  CInterface::Draw(display);
  if (m_blackBackground && display)
    FillDisplayRect(display, GetRect(), 0);
}

int CAnimInterf::OnMouseButton(std::uint16_t message, const POINT& point)
{
  if (m_skippable && (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN))
  {
    Finish();
    return 1;
  }
  return CInterface::OnMouseButton(message, point);
}

int CAnimInterf::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  if (m_skippable && IsSkipKey(key))
  {
    Finish();
    return 1;
  }
  return CInterface::OnKey(key, keyData);
}
