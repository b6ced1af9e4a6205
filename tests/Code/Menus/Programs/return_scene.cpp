// Every way a game goes back to the menus, on a virtual X screen: a headless
// game of the sample skirmish saves "QuickSave"; for each way of the table
// the game hands the save to the menus, which start it, the game is left by
// that way, and the main menu that follows must be built from the menus'
// own dialogs and palette with buttons that work: its single-play button
// opens the single-play menu. The ways: the scenario lost and won (the end
// screen closed), the in-game menu's way back, a load from the game, the
// own connection lost and the host gone (the box's OK). Each screen's
// picture is saved and compared with a screenshot. Run by run-on-xvfb.sh:
//   return_scene <installation EXE folder> <work folder>
#include "App/Network/CKelNetwork.h"
#include "App/Phases/CPhaseEndGame.h"
#include "App/Phases/CPhaseGame.h"
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/Shell/CUIManager.h"
#include "Client/Chat/CKelChatMsg.h"
#include "Client/Commands/CCmdGameSavedMsg.h"
#include "Client/Lobby/CSaveGameMsg.h"
#include "Client/Lobby/CStartScenarioMsg.h"
#include "Client/Session/CKelClient.h"
#include "Data/Enums/Enumerations.h"
#include "EndScreen.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Overlays/CCursor.h"
#include "LoopScript.h"
#include "MenuScene.h"
#include "Menus/Screens/CMenuBase.h"
#include "Menus/Start/CGameMenus.h"
#include "Network2/NetIds.h"
#include "Popups/Install/InstallScreens.h"
#include "Popups/Tasks/LeaveGame.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "SkirmishStart.h"
#include "Strategic/Views/CStratInterf.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace
{
using zvmenus::CMenuScene;
using zvmenus::EndPhase;
using zvmenus::GamePhase;
using zvmenus::Shown;
using zvtest::LoopScript;

bool Presented()
{
  return CMenuScene::Presented();
}

CKelClient* Client()
{
  CKelNetwork* network = CKelmora::GetInstance().GetNetwork();
  return network != nullptr ? network->GetClient() : nullptr;
}

// The strategic map of the game the menus started, once the player may act.
CStratInterf* Playing()
{
  CPhaseGame* phase = GamePhase();
  auto* screen = phase != nullptr ? dynamic_cast<CStratInterf*>(phase->GetCurrentScreen()) : nullptr;
  if (screen == nullptr || !phase->IsMyTurn() || screen->IsMapLocked() ||
      CKelmora::GetInstance().GetMenuPhase() != nullptr)
    return nullptr;
  return screen;
}

// The player types a code word into the chat.
bool Say(CPhaseGame* phase, const char* words)
{
  const CKelPlayer* player =
      phase != nullptr ? FindObjectAs<CKelPlayer>(phase->GetObjectMap(), phase->GetPlayerId()) : nullptr;
  if (player == nullptr || player->GetRaceCategory() == nullptr)
    return false;
  ky_vector<LRaceCategory> recipients;
  recipients.push_back(*player->GetRaceCategory());
  CKelChatMsg line(recipients, *player->GetRaceCategory(), 0, words, player->GetName());
  return phase->SendToServer(line);
}

// The message box on top of the screens, or null.
CKelmoraMsgBox* TopBox()
{
  CInterfManager* manager = CInterfManager::Find();
  return manager != nullptr ? dynamic_cast<CKelmoraMsgBox*>(manager->GetTopInterface()) : nullptr;
}

std::string BoxText(CKelmoraMsgBox* box)
{
  auto* text = box->GetDialog() != nullptr
                   ? dynamic_cast<CTextBoxInterf*>(box->GetDialog()->FindControl("TXT_INFO"))
                   : nullptr;
  return text != nullptr ? text->GetText() : "";
}

// How a way leaves the running game: the steps after the game is playing,
// until the menus take over.
using WaySteps = std::function<void(CMenuScene&, LoopScript&, const std::string& way)>;

// The scenario ends by the code word; the victory or defeat notice and the
// end screen are each answered with Enter, as the player does.
WaySteps EndOfScenario(const char* words, bool won)
{
  return [words, won](CMenuScene& scene, LoopScript& script, const std::string& way)
  {
    script.Add(way + ": the code word ends the scenario; the end screen shows it",
               zvmenus::EndScreenStep(scene, script, way, won,
                                      [&scene, words, way]
                                      {
                                        if (!Say(GamePhase(), words))
                                          scene.Fail(way + ": the code word was not sent");
                                      }));
  };
}

// The session event the transport reports for the id: the box says the
// connection was lost; its OK goes back.
WaySteps SessionLost(bool ownConnection)
{
  return [ownConnection](CMenuScene& scene, LoopScript& script, const std::string& way)
  {
    script.Add(way + ": the box says the connection is lost",
               [&scene, &script, ownConnection, way]
               {
                 if (script.IsStepStart())
                 {
                   CKelClient* client = Client();
                   if (client == nullptr)
                     scene.Fail(way + ": no client");
                   else
                     client->OnPlayerLeft(ownConnection ? client->GetNetworkId() : kNetServerId);
                 }
                 CKelmoraMsgBox* box = TopBox();
                 if (box == nullptr || !Presented() || script.StepAge() < 500)
                   return false;
                 if (BoxText(box).empty())
                   scene.Fail(way + ": the box has no text");
                 scene.Shoot(way + "-box");
                 CMenuScene::PressKey(SDLK_RETURN);
                 return true;
               });
  };
}

// The in-game menu's answer, with or without a saved game to load.
WaySteps LeaveGame(const std::string& save)
{
  return [save](CMenuScene& scene, LoopScript& script, const std::string& way)
  {
    script.Add(way + ": the game is left from its menu",
               [&scene, &script, save, way]
               {
                 if (script.IsStepStart())
                   LeaveGameForMenus(GamePhase(), save);
                 if (save.empty())
                   return true;
                 // The loaded game runs; the way back from it is the menu's.
                 if (Playing() == nullptr || Client() == nullptr || !Presented() || script.StepAge() < 800)
                   return false;
                 scene.Shoot(way + "-loaded");
                 LeaveGameForMenus(GamePhase());
                 return true;
               });
  };
}

struct Way
{
  const char* name;
  WaySteps steps;
};

void AddWay(CMenuScene& scene, LoopScript& script, const std::string& save, const Way& way)
{
  const std::string name = way.name;
  script.Add(name + ": the saved game started from the menus",
             [&script, save]
             {
               if (script.IsStepStart())
                 CKelmora::GetInstance().LoadGameFromMenus(save);
               return Playing() != nullptr && Presented() && script.StepAge() >= 800;
             });
  way.steps(scene, script, name);
  script.Add(name + ": the main menu stands on its own dialog and palette",
             [&scene, &script, name, pressedAt = 0]() mutable
             {
               CMenuBase* menu = Shown<CMenuBase>(2);
               const int age = static_cast<int>(script.StepAge());
               // A won skirmish plays its conclusion first; the player skips it.
               if (EndPhase() != nullptr && EndPhase()->GetFinalVideo() != nullptr && age - pressedAt > 1000)
               {
                 CMenuScene::PressKey(SDLK_ESCAPE);
                 pressedAt = age;
               }
               if (menu == nullptr || !Presented() || age < 300)
                 return false;
               if (CKelmora::GetInstance().IsInterfPaletteSet())
                 scene.Fail(name + ": the main menu has the game's palette");
               if (menu->GetDialog() == nullptr || menu->GetDialog()->FindControl("BTN_SINGLE") == nullptr)
                 scene.Fail(name + ": the main menu has no buttons");
               scene.Shoot(name + "-menu");
               scene.ExpectNoBlackBox(name + "-menu");
               scene.Click(menu, "BTN_SINGLE");
               return true;
             });
  script.Add(name + ": its single-play button opens the single-play menu",
             [&script] { return Shown<CMenuBase>(4) != nullptr && Presented() && script.StepAge() >= 300; });
}
}

int main(int argc, char** argv)
{
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: return_scene <EXE folder> <work folder>\n");
    return 2;
  }
  std::filesystem::create_directories(argv[2]);
  CMenuScene scene(argv[1], argv[2], "return-");
  const std::string save = scene.GetSaveFolder() + "/QuickSave.sg";
  CGameMenus::Install();
  std::string gaveUp;
  std::unique_ptr<zvtest::CSkirmishStart> headless;
  const Way ways[] = {
      {"lost", EndOfScenario("SADLYDEFEATED", false)},
      {"won", EndOfScenario("IAMTHEGREATESTX", true)},
      {"given-up", LeaveGame({})},
      {"load", LeaveGame(save)},
      {"connection-lost", SessionLost(true)},
      {"host-gone", SessionLost(false)},
  };
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        InstallScreens({ScreenKind::kStrategic, ScreenKind::kEndScenario, ScreenKind::kCarryOver});
        CKelmora::GetInstance().SetQuitConfirm(false);
        LoopScript script;
        script.Add("the main menu", [&] { return Shown<CMenuBase>(2) != nullptr; });
        script.Add("a headless game of the sample skirmish has started",
                   [&]
                   {
                     if (script.IsStepStart())
                     {
                       headless = std::make_unique<zvtest::CSkirmishStart>(scene.GetSaveFolder(), nullptr);
                       if (!headless->Start(false))
                         scene.Fail("the headless game did not start");
                     }
                     return headless->CountReceived(CStartScenarioMsg::kMsgName) > 0;
                   });
        script.Add("it saves the game as QuickSave",
                   [&]
                   {
                     if (script.IsStepStart())
                     {
                       CSaveGameMsg message("QuickSave");
                       headless->SendToServer(message);
                     }
                     if (headless->CountReceived(CCmdGameSavedMsg::kMsgName) == 0 ||
                         !std::filesystem::exists(save))
                       return false;
                     headless.reset();
                     return true;
                   });
        for (const Way& way : ways)
          AddWay(scene, script, save, way);
        script.Add("the game ends",
                   []
                   {
                     CKelmora::GetInstance().Quit();
                     return true;
                   });
        gaveUp = script.Run(shell, 240000);
        return 0;
      },
      scene.GetExe());
  return scene.Finish(code, gaveUp);
}
