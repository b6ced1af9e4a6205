#include "MenuScene.h"

#include "App/Network/CKelNetwork.h"
#include "App/Phases/CPhaseGame.h"
#include "App/Shell/CKelmora.h"
#include "Client/Session/CKelClient.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Menus/Screens/CMenuBase.h"
#include "Menus/Start/CGameMenus.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>

namespace zvmenus
{
namespace fs = std::filesystem;

CMenuScene::CMenuScene(const std::string& exeFolder, const std::string& work, const std::string& prefix)
    : SceneKit(work), m_prefix(prefix)
{
  const fs::path exe = fs::path(work) / "EXE";
  fs::create_directories(exe);
  fs::create_directories(fs::path(work) / "Scenarios");
  fs::remove_all(GetSaveFolder());
  fs::create_directories(GetSaveFolder());
  std::ifstream in(fs::path(exeFolder) / "Zorvath.ini");
  std::ofstream out(exe / "Zorvath.ini");
  std::string line;
  while (std::getline(in, line))
  {
    if (line.rfind("scenarios=", 0) == 0)
      line = "scenarios=" + (fs::path(work) / "Scenarios").string();
    else if (line.rfind("savegame=", 0) == 0)
      line = "savegame=" + GetSaveFolder();
    out << line << "\n";
  }
  std::ofstream(exe / "Zorvath.log").close();
  m_exe = exe.string() + "/";
}

void CMenuScene::Click(CMenuBase* menu, const char* control)
{
  CDialogInterf* dialog = menu != nullptr ? menu->GetDialog() : nullptr;
  if (dialog == nullptr || dialog->FindControl(control) == nullptr)
  {
    Fail(std::string("no control ") + control);
    return;
  }
  SceneKit::Click(CentreOf(dialog, control));
}

void CMenuScene::TypeInto(CMenuBase* menu, const char* control, const char* text)
{
  Click(menu, control);
  for (int i = 0; i < 64; ++i)
  {
    zvtest::PushKey(true, SDLK_BACKSPACE);
    zvtest::PushKey(false, SDLK_BACKSPACE);
  }
  zvtest::PushText(text);
}

int CMenuScene::Finish(int runCode, const std::string& gaveUp) const
{
  const int status = SceneKit::Finish(gaveUp, m_prefix);
  return runCode == 0 ? status : 1;
}

CMenuScreens* Screens()
{
  auto* menus = dynamic_cast<CGameMenus*>(CKelmora::GetInstance().GetMenuPhase());
  return menus != nullptr ? &menus->GetScreens() : nullptr;
}

CPhaseGame* GamePhase()
{
  CKelNetwork* network = CKelmora::GetInstance().GetNetwork();
  CKelClient* client = network != nullptr ? network->GetClient() : nullptr;
  return client != nullptr ? dynamic_cast<CPhaseGame*>(client->GetPhase()) : nullptr;
}
}
