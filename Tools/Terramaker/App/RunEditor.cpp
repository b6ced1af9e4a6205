#include "Terramaker/App/RunEditor.h"

#include "App/Startup/CEarlyStart.h"
#include "Base/Files/FileHelpers.h"
#include "Base/Shell/CGlobalServices.h"
#include "Base/Shell/CUIManager.h"
#include "Base/Shell/DeleteLater.h"
#include "Interface/Overlays/CToolTip.h"
#include "Platform/Os/MessageBox.h"
#include "Terramaker/App/EditorApp.h"

namespace terramaker
{
namespace
{
std::string EditorProgramFolder()
{
  char folder[260] = {};
  return GetProgramDir(folder, sizeof folder) ? std::string(folder) : std::string();
}

void ShutdownEditor()
{
  if (SmartPtr<CToolTip> toolTip = CToolTip::Get())
    toolTip->Enable(false);
  DrainDeleteLater();
  EditorApp::Destroy();
  DrainDeleteLater();
}
}

int RunEditor(const std::function<int(CUIManager&)>& loop, const std::string& programFolder)
{
  // Every process-wide service started below ends with this owner, newest
  // first, when the editor returns.
  CGlobalServices services;
  // The settings are read and the game data starts loading before the
  // window opens, beside it.
  CEarlyStart early(kEditorProgramName, programFolder.empty() ? EditorProgramFolder() : programFolder);
  CUIManager::Create("Scenario Editor");
  SmartPtr<CUIManager> shell = CUIManager::Get();
  if (!shell)
  {
    MessageBox(nullptr, "Error initializing Scenario Editor.", "Scenario Editor", MB_OK | MB_ICONERROR);
    return -1;
  }
  int code = -1;
  EditorApp& editor = EditorApp::Get();
  if (editor.Start(early))
  {
    editor.ShowMainMenu();
    code = loop ? loop(*shell) : shell->Run();
  }
  ShutdownEditor();
  shell.Reset();
  return code;
}
}
