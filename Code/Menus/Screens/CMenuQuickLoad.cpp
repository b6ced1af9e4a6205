/*
 * Starts a saved game directly from its file while a waiting screen shows. Launch reads the file
 * before it touches the network service; a failed read is logged and leads back to the start, a
 * good one goes to the application over the loopback service. The waiting screen stays up until
 * the destructor.
 */
#include "Menus/Screens/CMenuQuickLoad.h"

#include "App/GameLog.h"
#include "Interface/CInterfManager.h"
#include "Menus/Phase/CMenuScreens.h"
#include "Menus/Phase/IMenuApp.h"
#include "Menus/Screens/CWaitInterf.h"
#include "Menus/Start/CSavedGame.h"

CMenuQuickLoad::CMenuQuickLoad(CMenuScreens& screens, const std::string& file)
    : CMenuBase(screens), m_file(file), m_game(std::make_unique<CSavedGame>())
{
  SetBackgroundVideo(nullptr);
}

CMenuQuickLoad::~CMenuQuickLoad()
{
  // Null when Launch never ran. Otherwise the screen is hidden before it is deleted, so that the
  // manager is not left showing a destroyed interface.
  if (m_wait == nullptr)
    return;
  if (CInterfManager* manager = CInterfManager::Find())
    manager->HideInterface(m_wait);
  delete m_wait;
}

void CMenuQuickLoad::Launch()
{
  Screens().App().UseGamePalette();
  m_wait = new CWaitInterf();
  if (CInterfManager* manager = CInterfManager::Find())
    manager->ShowInterface(m_wait);
  if (!m_game->Read(m_file.c_str()))
  {
    WriteLog((std::string("Menus: the saved game '") + m_file +
              "' cannot be loaded: " + CSavedGame::FaultText(m_game->GetFault()))
                 .c_str());
    Screens().Phase().GoToStart(true, false);
    return;
  }
  Screens().App().UseLoopbackService();
  const std::string name = m_game->GetScenarioName();
  Screens().App().StartSavedGame(*m_game, name.c_str(), "", Screens().App().GetDefaultPlayerName(), true);
}
