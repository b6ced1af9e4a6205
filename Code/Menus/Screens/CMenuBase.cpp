/*
 * Draws a menu's backdrop, drives its clip and keeps its pointer. Activation registers an idle
 * handler; each idle pass advances the clip when a frame is due, invalidates the screen and tells
 * the shell when to wake next. Draw paints the whole backdrop, while EraseBackground repaints just
 * the part under one control, and both take the clip's position from VideoCorner so that the
 * pieces line up.
 */
#include "Menus/Screens/CMenuBase.h"

#include "Base/Shell/CIdleHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Engine/Display/DisplayFill.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Video/CSmackAnim.h"
#include "ImgLib/Sets/KelSymbols.h"
#include "Interface/CInterfManager.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Utils/ControlPainters.h"
#include "Interface/Utils/InterfUtils.h"
#include "Menus/Phase/CMenuScreens.h"
#include "Menus/Phase/IMenuApp.h"
#include "Menus/Screens/MenuCaptions.h"

namespace
{

RECT ScreenRect()
{
  // Menus can be built without an interface manager; they then get a fixed 640 by 480 area.
  CInterfManager* manager = CInterfManager::Find();
  return manager != nullptr ? manager->GetScreenRect() : RECT{0, 0, 640, 480};
}

} // namespace

CMenuBase::CMenuBase(CMenuScreens& screens)
    : CInterface(nullptr, ScreenRect()), m_screens(screens), m_background(screens.TakePendingBackground())
{
  SetMenuCursor(0);
}

void CMenuBase::FindCursor(CInterfCursor** result, const POINT& point)
{
  // The cursor is still missing if SetMenuCursor ran under the game's palette, so each lookup
  // tries again until one can be built.
  if (GetCursor() == nullptr)
    SetMenuCursor(m_cursorIndex);
  CInterface::FindCursor(result, point);
}

void CMenuBase::SetMenuCursor(int index)
{
  // Stored before the palette check, because FindCursor needs the index to build the cursor later.
  m_cursorIndex = index;
  if (m_screens.App().IsGamePaletteShown())
    return;
  // The cursors' pictures are the symbol set's, in the palette the menus
  // share with the game.
  if (const SmartPtr<KelSymbols> symbols = KelSymbols::Get())
    SetCursor(symbols->CreateCursor(index));
}

CMenuBase::~CMenuBase()
{
  // The handler calls back into this object, so it must not outlive it in the shell.
  if (m_idleId != 0)
  {
    SmartPtr<CUIManager> shell = CUIManager::Get();
    if (shell)
      shell->RemoveIdleHandler(m_idleId);
  }
}

void CMenuBase::SetBackgroundVideo(CSmackAnim* video)
{
  m_background = video;
  // Over a background clip the dialog shows only its controls.
  if (m_dialog != nullptr)
    m_dialog->SetBackgroundShown(ArtworkShown());
}

bool CMenuBase::LoadDialog(const char* name)
{
  m_dialog = CreateDialogInterf(this, name, true, POINT{0, 0}, SIZE{0, 0});
  // The constructor took the clip before any dialog existed; setting it again tells the new dialog
  // whether to show its artwork.
  SetBackgroundVideo(m_background);
  PaintBehindControls(m_dialog,
                      painted::kTextBoxes | painted::kPictures | painted::kEditBoxes | painted::kSpinButtons |
                          painted::kTextLists,
                      [this]
                      { return new CEraseBgHandlerTempl<CMenuBase>(this, &CMenuBase::EraseBackground); });
  ShowMenuCaptions(m_dialog, name);
  return m_dialog != nullptr;
}

// Centres by height only: a 360 high clip in a 480 high menu starts 60 below its top. A null video
// counts as height 0.
POINT CMenuBase::VideoCorner(CSmackAnim* video)
{
  const RECT& rect = GetRect();
  const int height = video != nullptr ? static_cast<int>(video->GetSize().height) : 0;
  return POINT{rect.left, rect.top + ((rect.bottom - rect.top) - height) / 2};
}

void CMenuBase::DrawVideo(IDisplay* display, CSmackAnim* video)
{
  if (video == nullptr)
    return;
  video->Draw(display, GetRect(), VideoCorner(video));
}

void CMenuBase::EraseBackground(IDisplay* display, const POINT& offset, const RECT& rect)
{
  if (display == nullptr)
    return;
  // The control's rectangle moves by the offset: {10, 10, 50, 30} with offset (100, 200) becomes
  // {110, 210, 150, 230}.
  const RECT target{rect.left + offset.x, rect.top + offset.y, rect.right + offset.x, rect.bottom + offset.y};
  FillDisplayRect(display, target, 0);
  if (ArtworkShown())
  {
    if (m_dialog != nullptr)
      m_dialog->DrawBackground(display, offset, rect);
    return;
  }
  // A clip exists here, since ArtworkShown is true without one. Its corner moves by the same
  // offset as the target, which keeps the picture aligned.
  const POINT corner = VideoCorner(m_background);
  m_background->Draw(display, target, POINT{corner.x + offset.x, corner.y + offset.y});
}

void CMenuBase::Draw(IDisplay* display)
{
  if (display == nullptr)
    return;
  FillDisplayRect(display, GetRect(), 0);
  DrawVideo(display, m_background);
  CInterface::Draw(display);
}

void CMenuBase::OnActivate(bool active, bool byApplication)
{
  CInterface::OnActivate(active, byApplication);
  SmartPtr<CUIManager> shell = CUIManager::Get();
  if (!shell)
    return;
  // A zero id means no handler is registered, so repeated activations add only one and a repeated
  // deactivation removes nothing.
  if (active && m_idleId == 0 && shell->IsActive())
    m_idleId = shell->AddIdleHandler(new CIdleHandlerTempl<CMenuBase>(this, &CMenuBase::OnIdle));
  else if (!active && m_idleId != 0)
  {
    shell->RemoveIdleHandler(m_idleId);
    m_idleId = 0;
  }
}

bool CMenuBase::OnIdle()
{
  if (m_background == nullptr)
    return false; // a still menu waits for input
  // The frame advances before the due time is read below, so the shell is given the new frame's
  // time.
  if (m_background->IsFrameDue())
    OnBackgroundFrame();
  // The background clip moves on at its own frame time; the loop sleeps
  // until its next frame is due.
  if (SmartPtr<CUIManager> shell = CUIManager::Get())
    shell->IdleDueAt(m_background->GetFrameDue());
  return false;
}

void CMenuBase::OnBackgroundFrame()
{
  if (m_background == nullptr)
    return;
  m_background->NextFrame(true);
  Invalidate();
}
