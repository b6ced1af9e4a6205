/*
 * Keeps the one menu on the screen and clears it away before a scenario is opened for editing.
 * Showing, opening and destruction all take the old menu down through HideMenu.
 */
#include "Terramaker/Menus/EditorMenuManager.h"

#include "Base/Shell/DeleteLater.h"
#include "Interface/CInterfManager.h"
#include "Terramaker/App/EditorApp.h"
#include "Terramaker/Menus/CMenuBase.h"
#include "Terramaker/Menus/CMenuMain.h"

namespace terramaker
{
EditorMenuManager::EditorMenuManager() : m_interfaces(CInterfManager::Get()) {}

EditorMenuManager::~EditorMenuManager()
{
  HideMenu();
}

void EditorMenuManager::ShowMainMenu()
{
  // Hidden before the new menu is constructed, so the two never overlap; the HideMenu inside
  // ShowMenu then finds nothing to do.
  HideMenu();
  ShowMenu(new CMenuMain(*this));
}

void EditorMenuManager::ShowMenu(CMenuBase* menu)
{
  HideMenu();
  m_menu.reset(menu);
  if (m_menu && m_interfaces)
    m_interfaces->ShowInterface(m_menu.get());
}

void EditorMenuManager::HideMenu()
{
  if (!m_menu)
    return;
  if (m_interfaces)
    m_interfaces->HideInterface(m_menu.get());
  // A menu is left from one of its own buttons.
  DeleteLater(m_menu.release());
}

void EditorMenuManager::EditScenario(const CKelmoraID& scenarioId, const std::string& sourceName)
{
  if (!scenarioId.IsValid())
    return;
  HideMenu();
  EditorApp::Get().EditScenario(scenarioId, sourceName);
}
}
