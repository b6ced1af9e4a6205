#pragma once

#include "LoopScript.h"
#include "SceneKit.h"

#include <string>

class CDialogInterf;
class CInterface;
class CScenarioCatalog;

namespace terramaker
{
class CMenuBase;
class CMenuScenarioList;
}

// What the editor's scenes share: a work folder with its own settings and
// copies of the built scenario database and export files (so that a run
// changes nothing of the build), clicks and keys on the editor's screens,
// and the pictures compared with screenshots.
namespace zveditor
{
class CEditorScene : public zvtest::SceneKit
{
public:
  // The installation's settings copied into <work>/EXE with the editor
  // keeping its scenarios in the database (or in export files), the errors
  // logged only, and the scenario database and exports copied into the work
  // folder.
  CEditorScene(const std::string& exeFolder, const std::string& work, bool database);
  // The work folder of a scene under way, as it stands: for the editor
  // program that the scene starts again.
  explicit CEditorScene(const std::string& work);

  // The program folder the editor reads its settings from (ends in '/').
  const std::string& GetExe() const { return m_exe; }
  std::string GetScenarios() const { return Work() + "/Scenarios"; }
  std::string GetExports() const { return Work() + "/Exports"; }
  // The export files the build made: one per sample scenario.
  int CountBuiltExports() const { return m_builtExports; }
  // The editor started next keeps its scenarios in the database, or in
  // export files.
  void SetDatabase(bool database) const;

  // A left click in the middle of the named control of the menu or dialog.
  void Click(terramaker::CMenuBase* menu, const char* control);
  void Click(CDialogInterf* dialog, const char* control);
  // A click into the named edit box, its text erased and the text typed.
  void TypeInto(terramaker::CMenuBase* menu, const char* control, const char* text);
  void TypeInto(CDialogInterf* dialog, const char* control, const char* text);

private:
  std::string m_exe;
  int m_builtExports = 0;
};

// The menu shown now when it is of the class, or null.
terramaker::CMenuBase* ShownMenu();
template <class Menu> Menu* Shown()
{
  return dynamic_cast<Menu*>(ShownMenu());
}
// The screen on top of the interface stack.
CInterface* TopScreen();
// The message box of the menu shown stands on top.
bool MenuBoxOnTop();
// The list's rows go by the names shown, whatever the case of their letters.
bool RowsByName(const terramaker::CMenuScenarioList* menu);
// The list's catalogue (export files come by their file names) holds
// scenarios out of the order of their names.
bool CatalogueOutOfNameOrder(const terramaker::CMenuScenarioList* menu);
// The scenarios of the catalogue of the database folder.
int CountDatabaseScenarios(const std::string& folder);
bool DatabaseHasScenario(const std::string& folder, const std::string& name);
}
