#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/SmartPtr.h"

#include <memory>
#include <string>

class CInterfManager;

namespace terramaker
{
class CMenuBase;

// The editor's menus while no scenario is edited: one menu shown at a time;
// every switch hides and deletes the menu shown before the next is made.
class EditorMenuManager
{
public:
  EditorMenuManager();
  ~EditorMenuManager();
  EditorMenuManager(const EditorMenuManager&) = delete;
  EditorMenuManager& operator=(const EditorMenuManager&) = delete;

  void ShowMainMenu();
  // Makes the menu the one shown (taking it).
  void ShowMenu(CMenuBase* menu);
  void HideMenu();
  // Opens the scenario for editing; an invalid identifier does nothing.
  void EditScenario(const CKelmoraID& scenarioId, const std::string& sourceName);
  CMenuBase* GetMenu() const { return m_menu.get(); }

private:
  std::unique_ptr<CMenuBase> m_menu;
  SmartPtr<CInterfManager> m_interfaces;
};
}
