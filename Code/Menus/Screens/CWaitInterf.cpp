/*
 * Fills the screen, puts the waiting dialog on it and changes the dialog's picture on a timer. The
 * constructor builds the dialog, stops the music, starts the timer and shows a frame at once; the
 * destructor removes the timer, whose handler points back to this object. NextFrame shows the
 * frame the shared counter names and only then advances it.
 */
#include "Menus/Screens/CWaitInterf.h"

#include "Base/CKelmoraID.h"
#include "Base/Shell/CTimerHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Engine/Display/DisplayFill.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Images/ITransImage.h"
#include "ImgLib/CKelFonts.h"
#include "ImgLib/Sets/KelSymbols.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/ControlPainters.h"
#include "Interface/Utils/InterfUtils.h"
#include "Sound/CKelMusic.h"

#include <cstdio>

namespace
{

// The counter runs from 0 to 4; at 66 ms a frame, a full round takes 330 ms.
constexpr int kFrames = 5;
constexpr std::uint32_t kFramePeriodMs = 66;
// Shared by every waiting screen of the process.
int g_frame = 0;

// Without an interface manager the screen is taken to be 640 by 480.
RECT ScreenRect()
{
  CInterfManager* manager = CInterfManager::Find();
  return manager != nullptr ? manager->GetScreenRect() : RECT{0, 0, 640, 480};
}

} // namespace

// A counter of 3 gives "GSAB0038". The buffer is static, so the pointer outlives the call, but the
// next call overwrites the text.
const char* CWaitInterf::PeekFrameName()
{
  static char name[16];
  std::snprintf(name, sizeof name, "GSAB00%d8", g_frame);
  return name;
}

CWaitInterf::CWaitInterf() : CInterface(nullptr, ScreenRect())
{
  m_dialog = CreateDialogInterf(this, "DLG_WAIT", true, POINT{0, 0}, SIZE{0, 0});
  // The text and the animation stand on the dialog's own picture.
  PaintBehindControls(m_dialog, painted::kTextBoxes | painted::kPictures,
                      [this]
                      { return new CEraseBgHandlerTempl<CWaitInterf>(this, &CWaitInterf::EraseBackground); });
  if (m_dialog != nullptr)
    if (auto* text = dynamic_cast<CTextBoxInterf*>(m_dialog->FindControl("TXT_WAIT")))
    {
      if (SmartPtr<CKelFonts> fonts = CKelFonts::Get())
        text->SetFont(fonts->GetLarge());
      text->SetText(InterfText(CKelmoraID("X003TA0004")));
    }
  if (SmartPtr<CKelMusic> music = CKelMusic::Get())
    music->Stop();
  if (SmartPtr<CUIManager> shell = CUIManager::Get())
  {
    auto* tick = new CTimerHandlerTempl<CWaitInterf>(this, &CWaitInterf::NextFrame);
    m_timerId = shell->AddTimer(tick, kFramePeriodMs);
    // An id of 0 means that no timer was set, so the handler has no other owner and is deleted
    // here.
    if (m_timerId == 0)
      delete tick;
  }
  NextFrame();
}

CWaitInterf::~CWaitInterf()
{
  if (m_timerId != 0)
    if (SmartPtr<CUIManager> shell = CUIManager::Get())
      shell->RemoveTimer(m_timerId);
}

void CWaitInterf::NextFrame()
{
  auto* picture = FindControlAs<CPictureInterf>(m_dialog, "IMG_WAIT");
  SmartPtr<KelSymbols> symbols = KelSymbols::Get();
  if (picture != nullptr && symbols)
  {
    picture->SetImage(symbols->GetImageByName(PeekFrameName()).Release());
    picture->Invalidate();
  }
  // Counts on even when the picture or the symbols are missing; after 4 it returns to 0.
  g_frame = (g_frame + 1) % kFrames;
}

void CWaitInterf::Draw(IDisplay* display)
{
  if (display == nullptr)
    return;
  // Filled before the base class draws, since a later fill would cover the dialog.
  FillDisplayRect(display, GetRect(), 0);
  CInterface::Draw(display);
}

void CWaitInterf::EraseBackground(IDisplay* display, const POINT& offset, const RECT& rect)
{
  DrawDialogBackground(display, offset, rect, m_dialog);
}

void CWaitInterf::FindCursor(CInterfCursor** result, const POINT&)
{
  if (result != nullptr)
    *result = nullptr;
}
