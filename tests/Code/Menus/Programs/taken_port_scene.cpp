// A host whose port another program holds, on a virtual X screen: the port
// is taken first, then the player goes from the main menu through the
// protocol and multiplayer menus to the hosting menu and starts the game.
// The hosting menu says in a box that the game could not be opened on that
// port; the box's button goes back to the main menu, whose buttons work:
// through the protocol and multiplayer menus to the network load menu, back
// to the main menu and on to the single-play menu.
// Each screen's picture is saved and compared with a screenshot.
// Run by run-on-xvfb.sh:  taken_port_scene <installation EXE folder> <work folder>
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/Shell/CUIManager.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Overlays/CCursor.h"
#include "LoopScript.h"
#include "MenuScene.h"
#include "Menus/Screens/CMenuBase.h"
#include "Menus/Screens/CMenuLoadSkirmishMulti.h"
#include "Menus/Screens/CMenuNewSkirmishMulti.h"
#include "Menus/Screens/CMenuProtocol.h"
#include "Menus/Start/CGameMenus.h"
#include "NetScene.h"
#include "Platform/Net/CSocket.h"
#include "Popups/Install/InstallScreens.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
using zvmenus::CMenuScene;
using zvmenus::Shown;
} // namespace

int main(int argc, char** argv)
{
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: taken_port_scene <EXE folder> <work folder>\n");
    return 2;
  }
  std::filesystem::create_directories(argv[2]);
  const int port = zvmenus::ReserveScenePorts(1);
  if (port < 0)
  {
    std::fprintf(stderr, "no free port to take for the scene\n");
    return 2;
  }
  // Where the game would listen: the address the scenes give it, or every
  // interface of the machine.
  const char* listen = std::getenv("ZORVATH_LISTEN_ADDRESS");
  CSocket taker = CSocket::Listen(listen != nullptr ? listen : "", static_cast<uint16_t>(port));
  if (!taker.IsValid())
  {
    std::fprintf(stderr, "the scene could not take port %d\n", port);
    return 2;
  }
  CMenuScene scene(argv[1], argv[2], "taken-port-");
  CGameMenus::Install();
  const zvmenus::NetRole role{true, "127.0.0.1:" + std::to_string(port), "Edda", "", "", "", "", 0, ""};
  std::string gaveUp;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        InstallScreens({ScreenKind::kStrategic});
        zvtest::LoopScript script;
        zvmenus::AddNetMenuSteps(scene, script, role);
        script.Add("the hosting menu says the port is taken",
                   [&]
                   {
                     auto* menu = Shown<CMenuNewSkirmishMulti>(8);
                     if (menu == nullptr || !menu->GetBox().IsShown() || !CMenuScene::Presented() ||
                         script.StepAge() < 500)
                       return false;
                     const auto* text =
                         FindControlAs<CTextBoxInterf>(menu->GetBox().Get()->GetDialog(), "TXT_INFO");
                     const std::string said = text != nullptr ? text->GetText() : "";
                     if (said.find(" " + std::to_string(port) + ":") == std::string::npos)
                       scene.Fail("the box does not name the taken port: \"" + said + "\"");
                     scene.Shoot("box");
                     scene.ExpectNoBlackBox("box");
                     CMenuScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        script.Add("the box's button goes back to the main menu",
                   [&]
                   {
                     CMenuBase* menu = Shown<CMenuBase>(2);
                     if (menu == nullptr || !CMenuScene::Presented() || script.StepAge() < 500)
                       return false;
                     scene.Shoot("back-main-menu");
                     scene.ExpectNoBlackBox("back-main-menu");
                     scene.Click(menu, "BTN_MULTI");
                     return true;
                   });
        script.Add(
            "the protocol menu once more, continue",
            zvmenus::ShootAndClick<CMenuProtocol>(scene, script, 17, "protocol-again", "BTN_CONTINUE"));
        script.Add("the multiplayer menu, load",
                   zvmenus::ShootAndClick<CMenuBase>(scene, script, 6, "multi-again", "BTN_LOAD"));
        script.Add("the network load menu, back", zvmenus::ShootAndClick<CMenuLoadSkirmishMulti>(
                                                      scene, script, 20, "network-load", "BTN_BACK"));
        script.Add("the main menu once more",
                   [&]
                   {
                     CMenuBase* menu = Shown<CMenuBase>(2);
                     if (menu == nullptr || !CMenuScene::Presented() || script.StepAge() < 500)
                       return false;
                     scene.Click(menu, "BTN_SINGLE");
                     return true;
                   });
        script.Add("the main menu's buttons work",
                   [&]
                   {
                     if (Shown<CMenuBase>(4) == nullptr)
                       return false;
                     CKelmora::GetInstance().Quit();
                     return true;
                   });
        gaveUp = script.Run(shell, 120000);
        return 0;
      },
      scene.GetExe());
  return scene.Finish(code, gaveUp);
}
