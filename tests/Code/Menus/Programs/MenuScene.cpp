#include "MenuScene.h"

#include "App/Shell/CKelmora.h"
#include "Engine/Display/CPrimaryDisplayBase.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "LoopScript.h"
#include "Menus/Screens/CMenuBase.h"
#include "Menus/Start/CGameMenus.h"
#include "ScreenShots.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace zvmenus
{
namespace fs = std::filesystem;

CMenuScene::CMenuScene(const std::string& exeFolder, const std::string& work, const std::string& prefix)
    : m_work(work), m_prefix(prefix)
{
  const fs::path exe = fs::path(m_work) / "EXE";
  fs::create_directories(exe);
  fs::create_directories(fs::path(m_work) / "Scenarios");
  fs::remove_all(GetSaveFolder());
  fs::create_directories(GetSaveFolder());
  std::ifstream in(fs::path(exeFolder) / "Zorvath.ini");
  std::ofstream out(exe / "Zorvath.ini");
  std::string line;
  while (std::getline(in, line))
  {
    if (line.rfind("scenarios=", 0) == 0)
      line = "scenarios=" + (fs::path(m_work) / "Scenarios").string();
    else if (line.rfind("savegame=", 0) == 0)
      line = "savegame=" + GetSaveFolder();
    out << line << "\n";
  }
  std::ofstream(exe / "Zorvath.log").close();
  m_exe = exe.string() + "/";
}

bool CMenuScene::Presented()
{
  auto* display = dynamic_cast<CPrimaryDisplayBase*>(IPrimaryDisplay::Get().Get());
  return display && display->PendingPresents() == 0;
}

bool CMenuScene::Shoot(const std::string& name)
{
  const bool saved = zvtest::SavePicture(m_work + "/" + name + ".bmp") &&
                     zvtest::TakeScreenDump(m_work + "/" + name + ".xwd");
  if (!saved)
    m_failures.push_back("no picture of " + name);
  m_shots.push_back(name);
  return saved;
}

void CMenuScene::Click(CMenuBase* menu, const char* control)
{
  CInterface* found =
      menu != nullptr && menu->GetDialog() != nullptr ? menu->GetDialog()->FindControl(control) : nullptr;
  if (found == nullptr)
  {
    m_failures.push_back(std::string("no control ") + control);
    return;
  }
  const RECT& r = found->GetRect();
  const int x = (r.left + r.right) / 2;
  const int y = (r.top + r.bottom) / 2;
  zvtest::PushMouseMove(x, y);
  zvtest::PushMouseButton(true, x, y);
  zvtest::PushMouseButton(false, x, y);
}

int CMenuScene::Finish(int runCode, const std::string& gaveUp)
{
  int status = runCode == 0 ? 0 : 1;
  if (!gaveUp.empty())
  {
    std::fprintf(stderr, "the step '%s' did not happen\n", gaveUp.c_str());
    status = 1;
  }
  for (const std::string& failure : m_failures)
    std::fprintf(stderr, "%s\n", failure.c_str());
  status |= m_failures.empty() ? 0 : 1;
  const char* screens = std::getenv("ZV_SCREEN_DIR");
  for (const std::string& name : m_shots)
  {
    const std::string picture = m_work + "/" + name + ".bmp";
    if (!fs::exists(picture))
      continue;
    if (zvtest::CompareScreenDump(m_work + "/" + name + ".xwd", picture) != 0)
    {
      std::fprintf(stderr, "the screen of %s differs from its picture\n", name.c_str());
      status = 1;
    }
    if (screens)
    {
      fs::create_directories(screens);
      fs::copy_file(picture, std::string(screens) + "/" + m_prefix + name + ".bmp",
                    fs::copy_options::overwrite_existing);
    }
  }
  return status;
}

CMenuScreens* Screens()
{
  auto* menus = dynamic_cast<CGameMenus*>(CKelmora::GetInstance().GetMenuPhase());
  return menus != nullptr ? &menus->GetScreens() : nullptr;
}
}
