#include "Popups/Encyclopedia/Popup/CEncyclopediaPopup.h"

#include "Base/CKelmoraID.h"
#include "Base/Shell/CIdleHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Base/Shell/DeleteLater.h"
#include "Client/Session/CPhase.h"
#include "Client/Session/ClientListenerRegistration.h"
#include "ImgLib/Sets/KelSymbols.h"
#include "Interface/CInterfManager.h"
#include "Interface/Overlays/CInterfCursor.h"
#include "Popups/Encyclopedia/Pages/IEncLayout.h"
#include "Popups/Encyclopedia/Params/IEncParam.h"
#include "Popups/Encyclopedia/Popup/CreateEncLayout.h"

namespace
{
// The virtual key of the right mouse button.
constexpr unsigned kEncRightButton = 0x02;

CEncyclopediaPopup*& EncShownPopup()
{
  static CEncyclopediaPopup* shown = nullptr;
  return shown;
}

// Subjects of the scenario change while the game runs; types do not.
bool IsEncScenarioObject(const IEncParam& param)
{
  const CKelmoraID* id = param.HasObjectId() ? param.GetObjectId() : nullptr;
  return id != nullptr && id->GetCategory() == ParseIdCategory("S");
}
}

CEncyclopediaPopup::CEncyclopediaPopup(const IEncParam& param, CPhase& phase, int flags)
    : m_interfaces(CInterfManager::Get())
{
  if (IsEncScenarioObject(param))
    m_registration = phase.AddClientListener(this);
  m_page.reset(CreateEncLayout(this, GetRect(), param, phase.GetObjectMap(), flags));
  if (SmartPtr<CUIManager> shell = CUIManager::Get())
  {
    m_idleId =
        shell->AddIdleHandler(new CIdleHandlerTempl<CEncyclopediaPopup>(this, &CEncyclopediaPopup::OnIdle));
    m_idleAdded = true;
  }
}

CEncyclopediaPopup::~CEncyclopediaPopup()
{
  if (m_idleAdded)
    if (SmartPtr<CUIManager> shell = CUIManager::Get())
      shell->RemoveIdleHandler(m_idleId);
  m_page.reset();
  m_registration.reset();
  if (EncShownPopup() == this)
    EncShownPopup() = nullptr;
}

void CEncyclopediaPopup::Show(const IEncParam& param, CPhase& phase, int flags)
{
  Hide();
  auto* popup = new CEncyclopediaPopup(param, phase, flags);
  EncShownPopup() = popup;
  if (popup->m_interfaces)
    popup->m_interfaces->ShowInterface(popup);
}

void CEncyclopediaPopup::Hide()
{
  CEncyclopediaPopup* shown = EncShownPopup();
  if (shown == nullptr)
    return;
  EncShownPopup() = nullptr;
  if (shown->m_interfaces)
    shown->m_interfaces->HideInterface(shown);
  DeleteLater(shown);
}

CEncyclopediaPopup* CEncyclopediaPopup::GetShown()
{
  return EncShownPopup();
}

bool CEncyclopediaPopup::OnIdle()
{
  SmartPtr<CUIManager> shell = CUIManager::Get();
  if (EncShownPopup() == this && (!shell || !shell->IsMouseButtonDown(kEncRightButton)))
    Hide();
  // The button's release comes as a message, and each message brings a pass.
  return false;
}

void CEncyclopediaPopup::Draw(IDisplay* display)
{
  CInterfDialog::Draw(display);
  if (m_page)
    m_page->Draw(display);
}

void CEncyclopediaPopup::FindCursor(CInterfCursor** result, const POINT& point)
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

void CEncyclopediaPopup::OnObjectChanged(IKelScenarioObject* object)
{
  if (m_page)
    m_page->OnObjectChanged(object);
  Invalidate();
}
