/*
 * Drives the main menu from one table that ties each button to its handler, its key and whether it
 * needs the database. The constructor walks the table and either binds a button or removes it from
 * the dialog. Apart from quitting, a handler makes the next menu and gives it to the manager.
 */
#include "Terramaker/Menus/CMenuMain.h"

#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Utils/InterfBinders.h"
#include "Platform/Input/VirtualKeys.h"
#include "Terramaker/App/EditorApp.h"
#include "Terramaker/Menus/CMenuDeleteMap.h"
#include "Terramaker/Menus/CMenuEditMap.h"
#include "Terramaker/Menus/CMenuExportMap.h"
#include "Terramaker/Menus/CMenuImportMap.h"
#include "Terramaker/Menus/CMenuNewMap.h"
#include "Terramaker/Menus/EditorMenuManager.h"

namespace terramaker
{
namespace
{
constexpr const char* kMainMenuDialog = "DLG_MAIN_MENU";

struct SMainMenuButton
{
  const char* name;
  void (CMenuMain::*action)();
  std::int32_t key;
  // Only where the editor keeps its scenarios in the database.
  bool databaseOnly;
};

// The codes of the function keys are consecutive, so VK_F1 + 4 is F5 and the rows run on to VK_F1
// + 8, which is F9.
constexpr SMainMenuButton kMainMenuButtons[] = {
    {"BTN_CREATE", &CMenuMain::OnCreate, VK_F1 + 4, false},
    {"BTN_LOAD", &CMenuMain::OnLoad, VK_F1 + 5, false},
    {"BTN_DELETE", &CMenuMain::OnDelete, VK_F1 + 6, true},
    {"BTN_EXPORT", &CMenuMain::OnExport, VK_F1 + 7, true},
    {"BTN_IMPORT", &CMenuMain::OnImport, VK_F1 + 8, true},
    {"BTN_QUIT", &CMenuMain::OnQuit, VK_F10, false},
};
}

CMenuMain::CMenuMain(EditorMenuManager& manager) : CMenuBase(manager, kMainMenuDialog)
{
  const bool database = EditorApp::Get().GetSettings().GetTerramakerDatabase();
  for (const SMainMenuButton& button : kMainMenuButtons)
  {
    // The control is deleted instead of being left unbound, so no button without an action is
    // shown; the loop then skips the binding, which would look for it.
    if (button.databaseOnly && !database)
    {
      if (GetDialog() != nullptr)
        GetDialog()->DeleteControl(button.name);
      continue;
    }
    BindButton(GetDialog(), button.name, kMainMenuDialog,
               new CButtonIntHandlerTempl<CMenuMain>(this, button.action), button.key);
  }
}

CMenuMain::~CMenuMain() = default;

// This handler and the others that open a menu touch nothing of this object after ShowMenu, so
// they hold even if the manager drops the current menu there. Keep that call last.
void CMenuMain::OnCreate()
{
  Manager().ShowMenu(new CMenuNewMap(Manager()));
}

void CMenuMain::OnLoad()
{
  Manager().ShowMenu(new CMenuEditMap(Manager()));
}

void CMenuMain::OnDelete()
{
  Manager().ShowMenu(new CMenuDeleteMap(Manager()));
}

void CMenuMain::OnExport()
{
  Manager().ShowMenu(new CMenuExportMap(Manager()));
}

void CMenuMain::OnImport()
{
  Manager().ShowMenu(new CMenuImportMap(Manager()));
}

void CMenuMain::OnQuit()
{
  EditorApp::Get().Quit();
}
}
