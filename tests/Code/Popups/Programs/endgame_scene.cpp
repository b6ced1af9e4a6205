// The end of a skirmish as a player sees it, on a virtual X screen: the
// game starts as the program does, a single-play game of the sample
// skirmish shows its map, and the player's code word of victory reaches the
// server through a chat request; the server ends the scenario, the map says
// so, the end-of-scenario screen shows the won debriefing, and closing it
// plays the campaign's conclusion (the skirmish is its campaign's last
// scenario), whose end leads back to the main menu. Each picture is saved and compared with a
// screenshot. Run by run-on-xvfb.sh:
//   endgame_scene <installation EXE folder> <work folder>
#include "App/Phases/CPhaseEndGame.h"
#include "App/Phases/CPhaseGame.h"
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "App/Video/CScenEndAnim.h"
#include "Base/Shell/CUIManager.h"
#include "Client/Chat/CKelChatMsg.h"
#include "Client/Session/CCommandQueue.h"
#include "Client/Session/CKelClient.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Tasks/CTaskMsgBox.h"
#include "Interface/Texts/InterfText.h"
#include "LoopScript.h"
#include "Popups/Ending/CEndScenarioInterf.h"
#include "Popups/Install/InstallScreens.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "SceneKit.h"
#include "SkirmishStart.h"
#include "Strategic/Texts/GameTextIds.h"
#include "Strategic/Views/CStratInterf.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace
{
// The skirmish whose client ends in the real end-of-game phase.
class CEndingSkirmish : public zvtest::CSkirmishStart
{
public:
  using CSkirmishStart::CSkirmishStart;
  // The end phase made here is the type that ConclusionPlays and EndScreen cast the client's phase
  // to; with another type they would go on answering false and null.
  CPhase* CreateEndGamePhase(CKelClient* client, const CCmdScenarioEndMsg& end) override
  {
    return new CPhaseEndGame(client, end);
  }
  // The way back of the game's own host.
  void ReturnToMenus() override { CKelmora::GetInstance().ReturnToMenus(); }
};

// What the steps of the script share. The phase, map and screen are looked up afresh on each call,
// because the client swaps its phase while a step is still waiting.
struct SEndGame
{
  // Empty until the skirmish step makes it and again once the game ends; the lookups below then
  // answer null or false.
  std::unique_ptr<CEndingSkirmish> harness;
  // Read from the scenario while the map is up, for the end screen step: by then the phase is no
  // longer a CPhaseGame and Game() gives null.
  std::string winText;

  CPhase* Phase() const
  {
    return harness && harness->GetClient() != nullptr ? harness->GetClient()->GetPhase() : nullptr;
  }
  // A cast of null gives null, so a missing harness or client needs no check here.
  CPhaseGame* Game() const { return dynamic_cast<CPhaseGame*>(Phase()); }
  CStratInterf* Map() const
  {
    CPhaseGame* phase = Game();
    return phase != nullptr ? dynamic_cast<CStratInterf*>(phase->GetCurrentScreen()) : nullptr;
  }
  // The campaign's conclusion has been seen playing.
  bool ConclusionPlays() const
  {
    // True just while the video runs, so a caller that looks after its end has to remember an
    // earlier answer.
    auto* phase = dynamic_cast<CPhaseEndGame*>(Phase());
    return phase != nullptr && phase->GetFinalVideo() != nullptr && phase->GetFinalVideo()->IsOpen() &&
           !phase->GetFinalVideo()->HasEnded();
  }
  CEndScenarioInterf* EndScreen() const
  {
    auto* phase = dynamic_cast<CPhaseEndGame*>(Phase());
    return phase != nullptr ? dynamic_cast<CEndScenarioInterf*>(phase->GetCurrentScreen()) : nullptr;
  }
  bool Playing() const
  {
    // A map that is not null came from Game(), which therefore needs no check of its own.
    CStratInterf* map = Map();
    return map != nullptr && Game()->IsMyTurn() && !map->IsMapLocked();
  }
  // The player types the code word of victory.
  bool SayVictory() const
  {
    CPhaseGame* phase = Game();
    const CKelPlayer* player =
        phase != nullptr ? FindObjectAs<CKelPlayer>(phase->GetObjectMap(), phase->GetPlayerId()) : nullptr;
    if (player == nullptr || player->GetRaceCategory() == nullptr)
      return false;
    // The player's own race is the one recipient, and the same race is passed again as the second
    // argument.
    ky_vector<LRaceCategory> recipients;
    recipients.push_back(*player->GetRaceCategory());
    CKelChatMsg line(recipients, *player->GetRaceCategory(), 0, "IAMTHEGREATESTX", player->GetName());
    // Tells whether the line was sent, not whether the server acted on it; the step that calls
    // this waits for the message box instead.
    return phase->SendToServer(line);
  }
};
}

int main(int argc, char** argv)
{
  namespace fs = std::filesystem;
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: endgame_scene <EXE folder> <work folder>\n");
    return 2;
  }
  zvtest::SceneKit kit(argv[2]);
  const std::string saves = kit.Work() + "/saves";
  // Pictures and files of an earlier run must not decide this one. A folder that does not exist
  // yet is no error for remove_all.
  fs::remove_all(saves);
  fs::create_directories(saves);
  std::string gaveUp;
  SEndGame game;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        InstallScreens({ScreenKind::kStrategic, ScreenKind::kEndScenario, ScreenKind::kCarryOver});
        CKelmora& application = CKelmora::GetInstance();
        application.SetQuitConfirm(false);
        // Kept to tell the menus of the start from those that follow the conclusion, which must be
        // another object.
        const IMenuPhase* firstMenus = nullptr;
        // The steps added here run inside script.Run below. A step is called again until it
        // returns true, and the lambdas hold these locals by reference, so the locals must outlive
        // that call.
        zvtest::LoopScript script;
        script.Add("the program has started",
                   [&]
                   {
                     firstMenus = application.GetMenuPhase();
                     return firstMenus != nullptr;
                   });
        script.Add("the skirmish shows its map on the player's turn",
                   [&]
                   {
                     if (script.IsStepStart())
                     {
                       application.SetGameKind(true, false);
                       game.harness = std::make_unique<CEndingSkirmish>(
                           saves, [&](CKelClient* client, bool newGame)
                           { return application.CreateGamePhase(client, newGame); });
                       // A failed start is recorded, yet the step goes on waiting for the map, so
                       // the run then ends through the script's time limit.
                       if (!game.harness->Start(false))
                         kit.Fail("the skirmish did not start");
                       else
                         game.harness->GetClient()->GetCommandQueue()->RemoveNotify(game.harness.get());
                     }
                     if (!game.Playing() || !zvtest::SceneKit::Presented() || script.StepAge() < 500)
                       return false;
                     // A scenario without information or without a won debriefing leaves winText
                     // empty, which the end screen step reports as a failure.
                     const CScenarioInfo* info = GetScenarioInfo(game.Game()->GetObjectMap());
                     game.winText =
                         info != nullptr && info->GetDebriefing(true) ? info->GetDebriefing(true) : "";
                     return true;
                   });
        script.Add("the code word of victory ends the scenario and the map says so",
                   [&]
                   {
                     // Sent on the step's first pass alone; the later passes wait for the answer.
                     if (script.IsStepStart() && !game.SayVictory())
                       kit.Fail("the code word was not sent");
                     CStratInterf* map = game.Map();
                     // The notice counts as told when a message box is the top task of the map.
                     const bool told =
                         map != nullptr && dynamic_cast<CTaskMsgBox*>(map->GetTaskManager()->PeekTask());
                     if (!told || !zvtest::SceneKit::Presented() || script.StepAge() < 300)
                       return false;
                     return kit.Shoot("victory-told");
                   });
        script.Add("the end screen shows the won debriefing",
                   [&]
                   {
                     // Return closes the message box that the step before left open.
                     if (script.IsStepStart())
                       zvtest::SceneKit::PressKey(SDLK_RETURN);
                     CEndScenarioInterf* screen = game.EndScreen();
                     if (screen == nullptr || !zvtest::SceneKit::Presented() || script.StepAge() < 500)
                       return false;
                     // A failed check does not end the step, so the checks after it and the
                     // picture still follow.
                     if (!screen->IsWon())
                       kit.Fail("the end screen shows a lost scenario");
                     // An empty winText fails by itself; otherwise an empty debriefing on the
                     // screen would match it and pass.
                     if (game.winText.empty() || screen->GetDebriefing() != game.winText)
                       kit.Fail("the end screen shows '" + screen->GetDebriefing() + "'");
                     // The result in words above the debriefing.
                     const auto* title = FindControlAs<CTextBoxInterf>(screen->GetDialog(), "TXT_TITLE");
                     // The title may hold more than the word of victory, so it is searched for the
                     // word and not compared as a whole.
                     const std::string victory = InterfText(CKelmoraID(TextId::kVictory));
                     if (title == nullptr || std::string(title->GetText()).find(victory) == std::string::npos)
                       kit.Fail("the end screen's title does not say '" + victory + "'");
                     // The answer is kept so that the check for black boxes runs on this picture
                     // before the step returns.
                     const bool shot = kit.Shoot("end-won");
                     kit.ExpectNoBlackBox("end-won");
                     return shot;
                   });
        // Lives outside the step because the video plays during some passes and is over in the
        // last one.
        bool conclusion = false;
        script.Add("closing the end screen plays the conclusion, then returns to the main menu",
                   [&]
                   {
                     if (script.IsStepStart())
                       zvtest::SceneKit::PressKey(SDLK_RETURN);
                     // Once true it stays true: if the video is seen on one pass and has ended on
                     // the next, the first sight still counts.
                     conclusion = conclusion || game.ConclusionPlays();
                     const IMenuPhase* menus = application.GetMenuPhase();
                     if (menus == nullptr || menus == firstMenus || !zvtest::SceneKit::Presented() ||
                         script.StepAge() < 800)
                       return false;
                     // Checked when the menus are back, because until then the video could still
                     // start.
                     if (!conclusion)
                       kit.Fail("the campaign's conclusion did not play");
                     return kit.Shoot("menus-after-end");
                   });
        script.Add("the game ends",
                   [&]
                   {
                     game.harness.reset();
                     application.Quit();
                     return true;
                   });
        gaveUp = script.Run(shell, 60000);
        // The last step has done this already unless the script gave up before it; resetting an
        // empty pointer does nothing.
        game.harness.reset();
        return 0;
      },
      argv[1]);
  // Finish is called even when RunGame failed, but a code other than 0 makes the program return 1
  // whatever the status says.
  const int status = kit.Finish(gaveUp, "endgame-");
  return code == 0 ? status : 1;
}
