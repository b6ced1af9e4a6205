#include "Menus/Screens/CMenuBase.h"

#include "Base/Shell/CIdleHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Video/CSmackAnim.h"
#include "Interface/CInterfManager.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Utils/InterfUtils.h"
#include "Menus/Phase/CMenuScreens.h"

namespace
{

RECT ScreenRect()
{
  CInterfManager* manager = CInterfManager::Find();
  return manager != nullptr ? manager->GetScreenRect() : RECT{0, 0, 640, 480};
}

} // namespace

CMenuBase::CMenuBase(CMenuScreens& screens)
    : CInterface(nullptr, ScreenRect()), m_screens(screens), m_background(screens.TakePendingBackground())
{
}

CMenuBase::~CMenuBase()
{
  if (m_idleId != 0)
  {
    SmartPtr<CUIManager> shell = CUIManager::Get();
    if (shell)
      shell->RemoveIdleHandler(m_idleId);
  }
}

bool CMenuBase::LoadDialog(const char* name)
{
  m_dialog = CreateDialogInterf(this, name, true, POINT{0, 0}, SIZE{0, 0});
  // Over a background clip the dialog shows only its controls.
  if (m_dialog != nullptr && m_background != nullptr)
    m_dialog->SetBackgroundShown(false);
  return m_dialog != nullptr;
}

void CMenuBase::DrawVideo(IDisplay* display, CSmackAnim* video)
{
  if (video == nullptr)
    return;
  const RECT& rect = GetRect();
  const IDisplay::SSize size = video->GetSize();
  POINT at{rect.left, rect.top + ((rect.bottom - rect.top) - static_cast<int>(size.height)) / 2};
  video->Draw(display, rect, at);
}

void CMenuBase::Draw(IDisplay* display)
{
  if (display == nullptr)
    return;
  {
    CDisplayLock lock;
    if (lock.Lock(display))
    {
      const RECT& rect = GetRect();
      FillSurfaceRect(lock.GetPixels(), display->GetPitch(), rect.left, rect.top, rect.right - rect.left,
                      rect.bottom - rect.top, 0);
    }
  }
  DrawVideo(display, m_background);
  CInterface::Draw(display);
}

void CMenuBase::OnActivate(bool active, bool byApplication)
{
  CInterface::OnActivate(active, byApplication);
  SmartPtr<CUIManager> shell = CUIManager::Get();
  if (!shell)
    return;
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
  if (m_background != nullptr && m_background->IsFrameDue())
    OnBackgroundFrame();
  return true;
}

void CMenuBase::OnBackgroundFrame()
{
  if (m_background == nullptr)
    return;
  m_background->NextFrame(true);
  Invalidate();
}
