// The battle screen in a real game on a virtual X screen: a headless
// single-play game (server thread and client session) in which the human
// player's stack attacks a weak neutral stack; the screen opens on the
// battle start, the player's hand clicks a target at each choice, results
// play, the battle ends with experience texts and Esc closes the screen.
// Run by run-on-xvfb.sh:
//   battle_screen <output folder> <work folder>
// It saves the pictures "battle-open.bmp", "battle-attack.bmp" (the
// attacker's clip on its blow), "battle-hit.bmp" (the blow's clip on the
// target as it reacts), "battle-death.bmp" (the fallen unit's grave) and
// "battle-end.bmp", takes a screenshot of each and compares the two.
// Answers 0 when every step happened and every screenshot agrees.
#include "BattleScene.h"
#include "BattleScreenScene.h"
#include "GameHarness.h"
#include "LoopScript.h"
#include "SampleGlobals.h"
#include "SceneKit.h"
#include "ScreenShots.h"
#include "TestPaths.h"

#include "App/InitDisplay.h"
#include "Base/CLogFile.h"
#include "Base/Shell/CUIManager.h"
#include "Base/Shell/DeleteLater.h"
#include "Client/Commands/CCmdBattleChooseActionMsg.h"
#include "Client/Commands/CCmdBattleResultMsg.h"
#include "Client/Commands/CCmdBattleStartMsg.h"
#include "Client/Lobby/CGameVersionMsg.h"
#include "Client/Lobby/CMenusAnsInfoMsg.h"
#include "Client/Lobby/CMenusAnsRaceMsg.h"
#include "Client/Lobby/CMenusReqInfoMsg.h"
#include "Client/Lobby/CMenusReqLordMsg.h"
#include "Client/Lobby/CMenusReqRaceMsg.h"
#include "Client/Lobby/CMenusReqStartGameMsg.h"
#include "Client/Lobby/CMenusReqVersionMsg.h"
#include "Client/Lobby/CStartScenarioMsg.h"
#include "Client/Requests/CStackBattleActionMsg.h"
#include "Client/Session/CKelClient.h"
#include "Client/Session/CKelDataCache.h"
#include "Data/Enums/Enumerations.h"
#include "Engine/Map/C2DEngine.h"
#include "ImgLib/ImgLibPools.h"
#include "Interface/CInterfManager.h"
#include "Interface/Screens/CFullScreenInterf.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Server/Battle/Driver/BattleDriver.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/CBattleState.h"
#include "Server/Thread/CKelServer.h"
#include "Server/Thread/CKelServerBuilderFull.h"
#include "Strategic/Battle/Layout/BattleLayout.h"
#include "Strategic/Battle/Screen/CBatViewer.h"
#include "Strategic/Battle/Screen/IBatNotify.h"
#include "ai/Battle/BattleAi.h"

#include <SDL.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

namespace
{
namespace fs = std::filesystem;

const CKelmoraID kCampaign("C000CC0001");

// The false lets a function report and leave in one statement. main needs a number instead and
// writes "return Fail(...), 1", where the comma drops the false and gives 1.
bool Fail(const std::string& what)
{
  std::fprintf(stderr, "battle_screen: %s\n", what.c_str());
  return false;
}

// The commands carry the battle as a packed block; the viewer wants it as a state object, so it is
// read back here for each command.
CBattleState StateOf(const CBattleStateBlock& block)
{
  CBattleState state;
  state.Read(block);
  return state;
}

// Copies the network list into an ordinary set, which sorts the values and keeps a repeated one
// once.
std::set<int> SetOf(const NetIntSet& values)
{
  std::set<int> set;
  for (const int32_t value : values)
    set.insert(value);
  return set;
}

// What the battle task does in the game: it hands the screen the battle
// commands in their order, one result at a time, and sends the player's
// choices to the server.
class CBattleDriver : public IBatNotify
{
public:
  // Only a reference to the game is kept, so the game has to outlive the driver; in main it is
  // declared first.
  explicit CBattleDriver(zvtest::CGameHarness& game) : m_game(game) {}

  void Take(const CCommandMsg& command)
  {
    // Only the three kinds of command the screen needs are kept. They are cloned, since the
    // reference is good only for the call and the queue may hold them for a while.
    const int type = command.GetType();
    if (type == kCmdBattleStart || type == kCmdBattleChooseAction || type == kCmdBattleResult)
      m_pending.emplace_back(command.Clone());
  }

  // Hands on what waits while no result is playing.
  void Step()
  {
    // A result stops the loop until the viewer reports it as shown. With a result and then a
    // choice waiting, the first Step hands on the result only, and the choice follows in a Step
    // after OnResultShown. Choices and results that come while there is no viewer are dropped.
    while (!m_showing && !m_pending.empty() && !closed)
    {
      std::unique_ptr<CCommandMsg> command = std::move(m_pending.front());
      m_pending.pop_front();
      if (command->GetType() == kCmdBattleStart)
        Open(static_cast<const CCmdBattleStartMsg&>(*command));
      else if (viewer == nullptr)
        continue;
      else if (command->GetType() == kCmdBattleChooseAction)
      {
        const auto& choose = static_cast<const CCmdBattleChooseActionMsg&>(*command);
        viewer->ChooseAction(StateOf(choose.GetState()), choose.GetActingUnit(),
                             SetOf(choose.GetAllowedActions()), choose.GetTargetGroup(),
                             SetOf(choose.GetTargets()));
        // Counted for the script, which compares it with the answers to see whether a choice is
        // still open.
        ++choices;
      }
      else
      {
        const auto& result = static_cast<const CCmdBattleResultMsg&>(*command);
        // Set before the call, so that a viewer reporting back from within ShowResult would clear
        // the flag and not have it set again afterwards.
        m_showing = true;
        viewer->ShowResult(StateOf(result.GetState()), result.GetResult(), result.GetWinner(),
                           result.GetUpgrades());
      }
    }
  }

  void SendBattleAction(const CBattleState& state, int action, const CKelmoraID& target) override
  {
    // The state goes back to the server in the same packed form in which it came. The answer is
    // counted only if it was sent, so a failed send leaves the choice open.
    CBattleStateBlock block;
    state.Write(&block);
    CStackBattleActionMsg message(block, action, target);
    if (m_game.SendToServer(message))
      ++answers;
  }
  void OnResultShown() override
  {
    // Lets the next Step hand on the commands that have gathered meanwhile.
    m_showing = false;
    ++shown;
  }
  void OnViewerClosed() override
  {
    // Only the pointer is dropped here and nothing is deleted. The null tells the end of main that
    // there is no viewer left to remove.
    closed = true;
    viewer = nullptr;
  }

  // Null before the battle start arrives and again after the screen has closed. The script checks
  // it, or relies on an earlier step that did.
  CBatViewer* viewer = nullptr;
  int choices = 0;
  int answers = 0;
  int shown = 0;
  // Stops Step for good: once the screen is closed, commands may still arrive but none is handed
  // on.
  bool closed = false;

private:
  void Open(const CCmdBattleStartMsg& start)
  {
    const CKelmoraID* player = m_game.GetClient()->GetLocalPlayerId();
    // Made with the driver as its listener, which is how the player's choices, the end of each
    // result and the closing come back here.
    viewer = new CBatViewer(player, StateOf(start.GetState()), m_game.GetClient()->GetDataCache(),
                            start.GetBattlefieldKind(), this);
    CInterfManager::Get()->ShowInterface(viewer);
  }

  zvtest::CGameHarness& m_game;
  std::deque<std::unique_ptr<CCommandMsg>> m_pending;
  bool m_showing = false;
};

// The picture and the screenshot of the screen as it stands, the
// animation held still between the two.
bool Shoot(CBatViewer* viewer, const std::string& out, const std::string& work, const std::string& name)
{
  // Saves the picture, takes the screenshot and compares them, in that order; the first one that
  // fails ends the chain. A comparison of 0 means that they agree.
  const bool ok = zvtest::SavePicture(out + "/" + name + ".bmp") &&
                  zvtest::TakeScreenDump(work + "/" + name + ".xwd") &&
                  zvtest::CompareScreenDump(work + "/" + name + ".xwd", out + "/" + name + ".bmp") == 0;
  // Switched on again after a failed comparison too, since the battle has to go on for the steps
  // that follow.
  if (viewer != nullptr && viewer->GetEngine() != nullptr)
    viewer->GetEngine()->EnableAnimation(true);
  return ok || Fail("the screenshot " + name + " differs from its picture");
}

// Holds the animation still and asks for one more redraw of what stands.
void Hold(CBatViewer* viewer)
{
  if (viewer == nullptr || viewer->GetEngine() == nullptr)
    return;
  // Stays off until the next Shoot, which switches it on again. The steps therefore come in pairs:
  // one holds the frame, the next takes its picture.
  viewer->GetEngine()->EnableAnimation(false);
  viewer->Invalidate();
}

// A defender that shows a hit: its text and face.
bool DefenderShowsAHit(const CBatViewer& viewer)
{
  // Looks at the defender's places only, so a text over one of the player's own units does not end
  // the wait. The place has to hold a unit as well as a text.
  for (int p = 0; p < 6; ++p)
    if (viewer.GetUnitAt(false, p) && !viewer.GetEffectText(false, p).empty())
      return true;
  return false;
}

bool AnyExperienceText(const CBatViewer& viewer)
{
  for (const bool attacker : {true, false})
    for (int p = 0; p < 6; ++p)
      if (viewer.GetFaceMode(attacker, p) == 11)
        return true;
  return false;
}

// The player 2 (humans) with a lieutenant and a spearman beside a neutral
// lieutenant left with a few hit points.
bool StartGame(zvtest::CGameHarness& game, const fs::path& work, CKelmoraID& attacker, CKelmoraID& neutral)
{
  InstallBattleAi();
  zvtest::BattleScene scene;
  attacker = scene.AddStack("G000UU1101", 2, {33, 33}, 0);
  neutral = scene.AddStack("G000UU1101", 0, {34, 34}, 0);
  scene.AddUnit(attacker, "G000UU1011", 2);
  const CKelmoraID weak = scene.LeaderOf(neutral);
  // The amount is worked out from the present hit points so that 8 remain, whatever the leader
  // starts with.
  scene.Wound(weak, scene.Hp(weak) - 8);
  const std::string path = (work / "battle.sg").string();
  CKelmoraScenarioMap* scenario = scene.Map();
  CKelStreamEnvFile env(path.c_str(), scenario->GetScenarioId(), static_cast<const void*>(nullptr));
  if (!scenario->Stream(&env))
    return Fail("the scenario does not save");
  // The server reads the file just written, so the scenario has to be saved completely before
  // this.
  if (!game.Start(new CKelServerBuilderFull(path.c_str(), kCampaign, 1, true, false, false, 1)))
    return Fail("the game does not start");
  CMenusReqVersionMsg version;
  CMenusReqInfoMsg info;
  CMenusReqRaceMsg race(LRaceCategory::L_HUMAN);
  CMenusReqLordMsg lord(LLordCategory::L_WARRIOR, 2, "Edda");
  CMenusReqStartGameMsg start;
  // Plays the part of the menus. The version, information and race requests each wait for their
  // answer before the next is sent; the lord and the start go out together, and the scenario's
  // start message ends the exchange. The first send or wait that fails skips the rest.
  const bool lobby = game.SendToServer(version) && game.WaitFor(CGameVersionMsg::kMsgName) &&
                     game.SendToServer(info) && game.WaitFor(CMenusAnsInfoMsg::kMsgName) &&
                     game.SendToServer(race) && game.WaitFor(CMenusAnsRaceMsg::kMsgName) &&
                     game.SendToServer(lord) && game.SendToServer(start) &&
                     game.WaitFor(CStartScenarioMsg::kMsgName);
  return lobby || Fail("the lobby did not start the scenario");
}
} // namespace

int main(int argc, char** argv)
{
  if (argc != 3)
  {
    std::fprintf(stderr, "usage: battle_screen <output folder> <work folder>\n");
    return 2;
  }
  const std::string out = argv[1];
  const std::string work = argv[2];
  fs::create_directories(out);
  fs::create_directories(work);
  fs::create_directories(fs::path(work) / "saves");
  const fs::path root = zvtest::RootDir();
  if (zvtest::LoadSampleGlobals().code != 0)
    return Fail("the sample game data does not load"), 1;
  ImgLibPools::Create();
  // The stream is a temporary that closes at the end of this statement, so the file exists and is
  // free when the log opens it.
  std::ofstream(work + "/battle.log").put('\n');
  CLogFile log((work + "/battle.log").c_str());
  zvtest::BattleScreenScene screens(log);
  // Load has printed its own reason, so nothing is added here.
  if (!screens.Load(root))
    return 1;

  CUIManager::Create("Zorvath");
  SmartPtr<CUIManager> shell = CUIManager::Get();
  if (!shell || !InitDisplay(shell->GetWindow(), false, false))
    return Fail("no window"), 1;
  // Comes after both Load and InitDisplay: it takes the palette from the loaded pictures and sets
  // it on the display.
  screens.UsePalette();

  // Gathers the result of all checks. A failed one turns it false and the script goes on, so that
  // one run gives as many pictures as it can.
  bool ok = true;
  {
    // The block makes the game, the driver and the map go before the interface manager and the
    // screen's data are released below.
    zvtest::CTestServerEnvironment environment(work, work + "/saves");
    zvtest::CGameHarness game;
    CKelmoraID attacker, neutral;
    if (!StartGame(game, work, attacker, neutral))
      return 1;
    CBattleDriver driver(game);
    // From here on each command the client has handled also reaches the driver, so this is set
    // before the battle is started.
    game.afterCommand = [&driver](const CCommandMsg& command) { driver.Take(command); };
    // The map stands behind the battle: a plain screen.
    auto map = std::make_unique<CFullScreenInterf>();
    // The manager gets a plain pointer and main stays the owner, which is why the map is hidden
    // again before it is destroyed.
    CInterfManager::Get()->ShowInterface(map.get());
    bool started = false;
    // The battle is begun from the server's side, with the game's logic fetched inside the
    // function that runs there. Two things can go wrong: the function may not be run, or it runs
    // and StartBattle refuses.
    if (!game.RunOnServer(
            [&]
            {
              CKelServerLogic* logic = game.GetServer()->GetLogic();
              started = StartBattle(logic, CBattleState(logic->GetScenarioMap(), attacker, neutral));
            }) ||
        !started)
      return Fail("the battle does not start"), 1;

    zvtest::LoopScript script;
    // True when the frame has been presented and the current step has lasted long enough. The age
    // starts anew with each step, so the same limit can be used in several of them.
    auto settled = [&](std::uint32_t age)
    { return zvtest::SceneKit::Presented() && script.StepAge() >= age; };
    script.Add("the battle screen opens",
               [&]
               {
                 // Commands are handed to the screen only in steps that call this. The steps that
                 // take pictures leave it out, so no new result can change the screen between
                 // holding it and comparing it.
                 driver.Step();
                 if (driver.viewer == nullptr || !settled(600))
                   return false;
                 Hold(driver.viewer);
                 return true;
               });
    script.Add("both panels and the faces show",
               [&]
               {
                 if (!settled(300))
                   return false;
                 // Shoot stands before ok, so the picture is taken even when an earlier check has
                 // failed. The other way round the short circuit would skip it.
                 ok = Shoot(driver.viewer, out, work, "battle-open") && ok;
                 return true;
               });
    script.Add("the player picks a target",
               [&]
               {
                 driver.Step();
                 // There are no targets until the server has asked for a choice and a Step has
                 // handed it on.
                 if (driver.viewer == nullptr || driver.viewer->GetTargetCount() == 0)
                   return false;
                 zvtest::SceneKit::Click(zvtest::SceneKit::CentreOf(driver.viewer->GetTargetRect(0)));
                 return true;
               });
    script.Add("the attacker's clip reaches its blow",
               [&]
               {
                 driver.Step();
                 // The spell over the side struck starts on the blow's frame.
                 if (driver.viewer == nullptr || !driver.viewer->HasImageAt(BattleLayout::kGroupSpellDepth))
                   return false;
                 Hold(driver.viewer);
                 return true;
               });
    script.Add("the blow shows",
               [&]
               {
                 if (!settled(300))
                   return false;
                 ok = Shoot(driver.viewer, out, work, "battle-attack") && ok;
                 return true;
               });
    script.Add("the hit plays on the target",
               [&]
               {
                 driver.Step();
                 // The answers are asked first, so a text counts only after the player's own
                 // choice has gone to the server.
                 if (driver.answers == 0 || driver.viewer == nullptr || !DefenderShowsAHit(*driver.viewer))
                   return false;
                 Hold(driver.viewer);
                 return true;
               });
    script.Add("the hit text shows",
               [&]
               {
                 if (!settled(300))
                   return false;
                 std::printf("battle_screen: the target shows \"%s\", %d hit points\n",
                             driver.viewer->GetEffectText(false, 0).c_str(),
                             driver.viewer->GetHitPoints(false, 0));
                 ok = Shoot(driver.viewer, out, work, "battle-hit") && ok;
                 return true;
               });
    script.Add("the battle is fought to its end",
               [&]
               {
                 driver.Step();
                 if (driver.viewer == nullptr)
                   return false;
                 // Looked at before the targets, so that no click is made once the battle is over.
                 if (driver.viewer->HasCloseButton())
                   return true;
                 // Each new choice is answered by a click on its first target.
                 if (driver.viewer->GetTargetCount() > 0 && driver.answers < driver.choices)
                   zvtest::SceneKit::Click(zvtest::SceneKit::CentreOf(driver.viewer->GetTargetRect(0)));
                 return false;
               });
    script.Add("the fallen unit lies in its grave",
               [&]
               {
                 // Step is not called any more, as the battle has ended. The wait gives the last
                 // blow time to play out.
                 if (driver.viewer == nullptr || !settled(1500))
                   return false;
                 // The neutral leader is looked for at place 0. Its grave lies one depth below the
                 // depth of the standing unit, so a fallen unit has an image at depth - 1 and none
                 // at depth.
                 const int depth = BattleLayout::UnitDepth(false, 0);
                 if (driver.viewer->GetHitPoints(false, 0) > 0)
                   ok = Fail("the neutral lieutenant did not fall");
                 else if (!driver.viewer->HasImageAt(depth - 1) || driver.viewer->HasImageAt(depth))
                   ok = Fail("the fallen unit shows no grave, or still stands");
                 // Done after a failed check too, because the next step takes its picture either
                 // way.
                 Hold(driver.viewer);
                 return true;
               });
    script.Add("the grave shows",
               [&]
               {
                 if (!settled(300))
                   return false;
                 ok = Shoot(driver.viewer, out, work, "battle-death") && ok;
                 return true;
               });
    script.Add("the experience texts show",
               [&]
               {
                 if (driver.viewer == nullptr || !settled(1500))
                   return false;
                 // The animation has been running since the picture of the grave, so it has to be
                 // held once more for the last one.
                 Hold(driver.viewer);
                 return true;
               });
    script.Add("the end of the battle",
               [&]
               {
                 if (!settled(300))
                   return false;
                 // Asked on the held frame just before its picture is taken, so the check and the
                 // picture speak of the same moment.
                 if (!AnyExperienceText(*driver.viewer))
                   ok = Fail("no unit shows an experience text");
                 ok = Shoot(driver.viewer, out, work, "battle-end") && ok;
                 return true;
               });
    script.Add("Esc closes the screen",
               [&]
               {
                 // The key goes down and up once only; the later calls just wait for the screen to
                 // close.
                 if (script.IsStepStart())
                 {
                   zvtest::PushKey(true, SDLK_ESCAPE);
                   zvtest::PushKey(false, SDLK_ESCAPE);
                 }
                 // Both are needed: the viewer has reported its closing to the driver, and the
                 // manager shows the map on top again.
                 return driver.closed && CInterfManager::Get()->GetTopInterface() == map.get();
               });
    // Empty when all steps were done, otherwise the name of the step that did not finish in time.
    const std::string gaveUp = script.Run(*shell, 60000);
    if (!gaveUp.empty())
      ok = Fail("gave up at \"" + gaveUp + "\"");
    std::printf("battle_screen: %d choices, %d answers, %d results shown\n", driver.choices, driver.answers,
                driver.shown);
    // The function holds a reference to the driver, which is destroyed before the game. Clearing
    // it keeps a late command from reaching a driver that is gone.
    game.afterCommand = nullptr;
    // Only when the script gave up with the battle still open. The viewer is taken off the manager
    // before it is deleted, so that the manager is not left with a dead pointer.
    if (driver.viewer != nullptr)
    {
      CInterfManager::Get()->HideInterface(driver.viewer);
      delete driver.viewer;
      driver.viewer = nullptr;
    }
    // Objects set aside for later deletion are removed now, while the game and the driver they may
    // refer to still exist.
    DrainDeleteLater();
    CInterfManager::Get()->HideInterface(map.get());
    map.reset();
    // Comes after the screens are gone and before the test server's environment ends with the
    // block.
    game.StopServer();
  }
  CInterfManager::Release();
  screens.Release();
  // The shell, display and fonts end with the program's service owner.
  shell.Reset();
  std::printf("battle_screen: %s\n", ok ? "the battle played on screen" : "a check failed");
  return ok ? 0 : 1;
}
