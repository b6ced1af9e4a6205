/*
 * Builds a page for the subject, puts it on the interface stack and takes it off again once the
 * right button is up. The constructor makes the page and registers OnIdle; ShowOnTop records the
 * popup in a single shared slot, and OnIdle ends it through HideShown. Deletion is put off,
 * because HideShown can run inside the popup's own method.
 */
#include "Popups/Encyclopedia/Popup/CEncPagePopup.h"

#include "Base/Shell/CIdleHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Base/Shell/DeleteLater.h"
#include "ImgLib/Sets/KelSymbols.h"
#include "Interface/CInterfManager.h"
#include "Interface/Overlays/CInterfCursor.h"
#include "Platform/Input/VirtualKeys.h"
#include "Popups/Encyclopedia/Pages/IEncLayout.h"
#include "Popups/Encyclopedia/Params/IEncParam.h"
#include "Popups/Encyclopedia/Popup/CreateEncLayout.h"

namespace
{
CEncPagePopup*& ShownEncPage()
{
  static CEncPagePopup* shown = nullptr;
  return shown;
}
}

CEncPagePopup::CEncPagePopup(const IEncParam& param, const IKelmoraObjectMap* map, int flags)
    : m_interfaces(CInterfManager::Get())
{
  // Null for a subject without a page, so Draw tests it.
  m_page.reset(CreateEncLayout(this, GetRect(), param, map, flags));
  if (SmartPtr<CUIManager> shell = CUIManager::Get())
  {
    m_idleId = shell->AddIdleHandler(new CIdleHandlerTempl<CEncPagePopup>(this, &CEncPagePopup::OnIdle));
    m_idleAdded = true;
  }
}

CEncPagePopup::~CEncPagePopup()
{
  // The idle handler holds a pointer to this popup and must go before the popup does.
  if (m_idleAdded)
    if (SmartPtr<CUIManager> shell = CUIManager::Get())
      shell->RemoveIdleHandler(m_idleId);
  m_page.reset();
  if (ShownEncPage() == this)
    ShownEncPage() = nullptr;
}

void CEncPagePopup::ShowOnTop(CEncPagePopup* popup)
{
  // Must precede the assignment, or the new popup would hide itself.
  HideShown();
  ShownEncPage() = popup;
  if (popup->m_interfaces)
    popup->m_interfaces->ShowInterface(popup);
}

void CEncPagePopup::HideShown()
{
  CEncPagePopup* shown = ShownEncPage();
  if (shown == nullptr)
    return;
  // Emptied first, so a nested call finds nothing to hide or delete twice.
  ShownEncPage() = nullptr;
  if (shown->m_interfaces)
    shown->m_interfaces->HideInterface(shown);
  DeleteLater(shown);
}

CEncPagePopup* CEncPagePopup::GetShownPage()
{
  return ShownEncPage();
}

bool CEncPagePopup::OnIdle()
{
  SmartPtr<CUIManager> shell = CUIManager::Get();
  // Without a shell the button counts as up.
  if (ShownEncPage() == this && (!shell || !shell->IsMouseButtonDown(VK_RBUTTON)))
    HideShown();
  // The button's release comes as a message, and each message brings a pass.
  return false;
}

void CEncPagePopup::Draw(IDisplay* display)
{
  CInterfDialog::Draw(display);
  if (m_page)
    m_page->Draw(display);
}

void CEncPagePopup::FindCursor(CInterfCursor** result, const POINT& point)
{
  CInterfDialog::FindCursor(result, point);
  if (*result != nullptr)
    return;
  SmartPtr<KelSymbols> symbols = KelSymbols::Get();
  if (!symbols)
    return;
  SetCursor(symbols->CreateCursor(0));
  *result = GetCursor();
}
