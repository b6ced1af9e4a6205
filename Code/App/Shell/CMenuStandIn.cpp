/*
 * Shows the main menu's dialog on a screen of its own, built by the first Restart and kept until
 * the destructor hides and deletes it.
 */
#include "App/Shell/CMenuStandIn.h"

#include "App/Shell/CKelmora.h"
#include "Interface/CInterfManager.h"
#include "Interface/Dialogs/CAutoDialog.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Screens/CFullScreenInterf.h"
#include "Interface/Utils/InterfUtils.h"

CMenuStandIn::CMenuStandIn() = default;

CMenuStandIn::~CMenuStandIn()
{
  if (!m_screen)
    return;
  if (CInterfManager* manager = CInterfManager::Find())
    manager->HideInterface(m_screen);
  delete m_screen;
}

void CMenuStandIn::Restart()
{
  // A later Restart leaves the existing screen and the palette as they are.
  if (m_screen)
    return;
  CKelmora& application = CKelmora::GetInstance();
  application.SetMenusPalette();
  m_screen = new CFullScreenInterf;
  // Without the scripts or the dialog, the empty screen is still shown.
  if (CAutoDialog* menus = application.GetMenusDialogs())
    if (CDialogInterf* dialog = menus->Create(m_screen, "DLG_MAIN_MENU", InterfWindow(), true))
      m_screen->AddChild(dialog);
  if (SmartPtr<CInterfManager> manager = CInterfManager::Get())
    manager->ShowInterface(m_screen);
}
