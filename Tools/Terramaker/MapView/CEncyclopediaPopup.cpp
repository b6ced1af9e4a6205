#include "Terramaker/MapView/CEncyclopediaPopup.h"

#include "Base/Shell/CIdleHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Base/Shell/DeleteLater.h"
#include "ImgLib/Sets/KelSymbols.h"
#include "Interface/CInterfManager.h"
#include "Interface/Overlays/CInterfCursor.h"
#include "Platform/Input/VirtualKeys.h"
#include "Popups/Encyclopedia/Pages/IEncLayout.h"
#include "Popups/Encyclopedia/Params/CEncParamIDPlayer.h"
#include "Popups/Encyclopedia/Params/IEncParam.h"
#include "Popups/Encyclopedia/Popup/CreateEncLayout.h"

namespace terramaker
{
namespace
{
CEncyclopediaPopup*& ShownEditorPage()
{
  static CEncyclopediaPopup* shown = nullptr;
  return shown;
}
}

CEncyclopediaPopup::CEncyclopediaPopup(const IEncParam& param, const IKelmoraObjectMap* map, int flags)
{
  m_page.reset(CreateEncLayout(this, GetRect(), param, map, flags));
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
  {
    if (SmartPtr<CUIManager> shell = CUIManager::Get())
    {
      shell->RemoveIdleHandler(m_idleId);
    }
  }
  m_page.reset();
  if (ShownEditorPage() == this)
  {
    ShownEditorPage() = nullptr;
  }
}

void CEncyclopediaPopup::Show(const IEncParam& param, const IKelmoraObjectMap* map, int flags)
{
  Close();
  auto* popup = new CEncyclopediaPopup(param, map, flags);
  ShownEditorPage() = popup;
  if (SmartPtr<CInterfManager> interfaces = CInterfManager::Get())
  {
    interfaces->ShowInterface(popup);
  }
}

void CEncyclopediaPopup::ShowObject(const CKelmoraID& id, const IKelmoraObjectMap* map, int flags)
{
  Show(CEncParamIDPlayer(id, nullptr), map, flags);
}

void CEncyclopediaPopup::Close()
{
  CEncyclopediaPopup* shown = ShownEditorPage();
  if (shown == nullptr)
  {
    return;
  }
  ShownEditorPage() = nullptr;
  if (SmartPtr<CInterfManager> interfaces = CInterfManager::Get())
  {
    interfaces->HideInterface(shown);
  }
  DeleteLater(shown);
}

CEncyclopediaPopup* CEncyclopediaPopup::GetShown()
{
  return ShownEditorPage();
}

bool CEncyclopediaPopup::OnIdle()
{
  SmartPtr<CUIManager> shell = CUIManager::Get();
  if (ShownEditorPage() == this && (!shell || !shell->IsMouseButtonDown(VK_RBUTTON)))
  {
    Close();
  }
  return true;
}

void CEncyclopediaPopup::Draw(IDisplay* display)
{
  CInterfDialog::Draw(display);
  if (m_page)
  {
    m_page->Draw(display);
  }
}

void CEncyclopediaPopup::FindCursor(CInterfCursor** result, const POINT& point)
{
  CInterfDialog::FindCursor(result, point);
  if (*result != nullptr)
  {
    return;
  }
  if (SmartPtr<KelSymbols> symbols = KelSymbols::Get())
  {
    SetCursor(symbols->CreateCursor(0));
    *result = GetCursor();
  }
}
}
