/*
 * Gives the editor a private copy of the installation's settings, scenarios and exports to work
 * on, then drives and inspects its menus. The first constructor makes the copy and the second
 * takes up one that already exists under the same work folder. Click and TypeInto turn control
 * names into input events, noting a failure when a control is missing. The free functions read the
 * running editor's state, to tell a menu from a message box above it, and check the order and
 * content of scenario lists.
 */
#include "EditorScene.h"

#include "TestFiles.h"

#include "Interface/CInterfManager.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Scenario/Storage/CScenarioCatalog.h"
#include "Scenario/Storage/CScenarioCatalogEntry.h"
#include "Terramaker/App/EditorApp.h"
#include "Terramaker/Menus/CMenuBase.h"
#include "Terramaker/Menus/CMenuScenarioList.h"
#include "Terramaker/Menus/EditorMenuManager.h"

#include <SDL.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace zveditor
{
namespace fs = std::filesystem;

CEditorScene::CEditorScene(const std::string& exeFolder, const std::string& work, bool database)
    : SceneKit(work)
{
  const fs::path exe = fs::path(work) / "EXE";
  std::error_code error;
  // Both folders are emptied first because the copies below have no overwrite option, so a file
  // left from an earlier run would make them fail.
  fs::remove_all(GetScenarios(), error);
  fs::remove_all(GetExports(), error);
  fs::create_directories(exe);
  // The copy's folders are the installation's, made absolute.
  std::istringstream in(zvtest::SettingsForCopy(fs::path(exeFolder) / "Zorvath.ini"));
  std::ofstream out(exe / "Zorvath.ini");
  std::string line;
  std::string builtScenarios;
  std::string builtExports;
  while (std::getline(in, line))
  {
    if (line.rfind("scenarios=", 0) == 0)
    {
      // The old path is kept as the source of the copy before the line is pointed at the new
      // folder. "scenarios=" is 10 characters, so "scenarios=/a/b" yields "/a/b"; "exports=" below
      // is 8.
      builtScenarios = line.substr(10);
      line = "scenarios=" + GetScenarios();
    }
    else if (line.rfind("exports=", 0) == 0)
    {
      builtExports = line.substr(8);
      line = "exports=" + GetExports();
    }
    else if (line.rfind("DisplayErrors=", 0) == 0)
      line = "DisplayErrors=0";
    out << line << "\n";
    // Written directly under the header so that the key belongs to this section; SetDatabase later
    // rewrites this line.
    if (line == "[Zorvath]")
      out << "TerramakerDatabase=" << (database ? 1 : 0) << "\n";
  }
  fs::copy(builtScenarios, GetScenarios(), fs::copy_options::recursive, error);
  if (error)
    Fail("the scenario database cannot be copied: " + error.message());
  fs::copy(builtExports, GetExports(), fs::copy_options::recursive, error);
  if (error)
    Fail("the export files cannot be copied: " + error.message());
  for (const fs::directory_entry& entry : fs::directory_iterator(GetExports(), error))
    if (entry.path().extension() == ".sg")
      ++m_builtExports;
  // Opening for writing truncates, so the scene starts with an empty log.
  std::ofstream(exe / "Zorvath.log").close();
  m_exe = exe.string() + "/";
}

// Copies and counts nothing: it relies on the EXE folder an earlier scene left in work.
CEditorScene::CEditorScene(const std::string& work) : SceneKit(work), m_exe(work + "/EXE/") {}

// Changes the key only where its line already exists; the other lines pass through as they are.
void CEditorScene::SetDatabase(bool database) const
{
  const std::string ini = m_exe + "Zorvath.ini";
  std::ifstream in(ini);
  std::ostringstream out;
  std::string line;
  while (std::getline(in, line))
    out << (line.rfind("TerramakerDatabase=", 0) == 0
                ? "TerramakerDatabase=" + std::to_string(database ? 1 : 0)
                : line)
        << "\n";
  // The file is read to its end and closed before it is reopened, since opening it for writing
  // empties it.
  in.close();
  std::ofstream(ini) << out.str();
}

// A null menu is passed on as a null dialog, which the overload below reports as a missing
// control.
void CEditorScene::Click(terramaker::CMenuBase* menu, const char* control)
{
  Click(menu != nullptr ? menu->GetDialog() : nullptr, control);
}

void CEditorScene::Click(CDialogInterf* dialog, const char* control)
{
  if (dialog == nullptr || dialog->FindControl(control) == nullptr)
  {
    Fail(std::string("no control ") + control);
    return;
  }
  SceneKit::Click(CentreOf(dialog, control));
}

void CEditorScene::TypeInto(terramaker::CMenuBase* menu, const char* control, const char* text)
{
  TypeInto(menu != nullptr ? menu->GetDialog() : nullptr, control, text);
}

void CEditorScene::TypeInto(CDialogInterf* dialog, const char* control, const char* text)
{
  Click(dialog, control);
  // With the cursor at the end, 80 backspaces clear a text of up to 80 characters; a longer one
  // would keep its beginning.
  PressKey(SDLK_END);
  for (int i = 0; i < 80; ++i)
    PressKey(SDLK_BACKSPACE);
  // One text event holds at most 31 bytes.
  const std::string whole = text;
  // A text of 50 bytes goes out as pieces of 24, 24 and 2. An empty text pushes nothing, so the
  // box is just cleared.
  for (std::size_t at = 0; at < whole.size(); at += 24)
    zvtest::PushText(whole.substr(at, 24).c_str());
}

// Null while anything else, such as the menu's own message box, lies on top; MenuBoxOnTop tells
// that case.
terramaker::CMenuBase* ShownMenu()
{
  terramaker::EditorMenuManager* menus = terramaker::EditorApp::Get().GetMenus();
  terramaker::CMenuBase* menu = menus != nullptr ? menus->GetMenu() : nullptr;
  return menu != nullptr && TopScreen() == menu ? menu : nullptr;
}

CInterface* TopScreen()
{
  CInterfManager* manager = CInterfManager::Find();
  return manager != nullptr ? manager->GetTopInterface() : nullptr;
}

bool MenuBoxOnTop()
{
  terramaker::EditorMenuManager* menus = terramaker::EditorApp::Get().GetMenus();
  terramaker::CMenuBase* menu = menus != nullptr ? menus->GetMenu() : nullptr;
  return menu != nullptr && menu->GetBox().IsOpen() &&
         TopScreen() == static_cast<CInterface*>(menu->GetBox().GetBox());
}

namespace
{
// Whether the names, letters of either case alike, go in order.
bool NamesInOrder(const std::function<const CScenarioCatalogEntry*(int)>& at, int count)
{
  const auto lower = [](std::string text)
  {
    // The cast matters because tolower is undefined for negative values, which a plain char above
    // 127 may have.
    for (char& c : text)
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  };
  // Compares neighbours only, so equal names pass and a list of none or one is in order. "Ash",
  // "birch", "Cove" passes, though "C" sorts before "b" by byte.
  for (int row = 1; row < count; ++row)
    if (lower(at(row)->name.c_str()) < lower(at(row - 1)->name.c_str()))
      return false;
  return true;
}
}

// Reads the rows as the list shows them but counts the catalogue, so each entry needs a row.
bool RowsByName(const terramaker::CMenuScenarioList* menu)
{
  return menu != nullptr &&
         NamesInOrder([menu](int row) { return menu->EntryAt(row); }, menu->GetCatalog().GetCount());
}

// When this holds, rows merely shown in catalogue order could not satisfy RowsByName. A null menu
// gives false in both, so the two are not opposites.
bool CatalogueOutOfNameOrder(const terramaker::CMenuScenarioList* menu)
{
  return menu != nullptr && !NamesInOrder([menu](int row) { return menu->GetCatalog().GetEntry(row); },
                                          menu->GetCatalog().GetCount());
}

int CountDatabaseScenarios(const std::string& folder)
{
  return CScenarioCatalog(folder.c_str(), nullptr, nullptr, nullptr).GetCount();
}

// The name must match exactly, case included, unlike the order check above.
bool DatabaseHasScenario(const std::string& folder, const std::string& name)
{
  const CScenarioCatalog catalog(folder.c_str(), nullptr, nullptr, nullptr);
  for (int i = 0; i < catalog.GetCount(); ++i)
    if (name == catalog.GetEntry(i)->name.c_str())
      return true;
  return false;
}
}
