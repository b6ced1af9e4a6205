// A skirmish on the strategic map as a player sees it, on a virtual X
// screen: the game starts as the program does, then a single-play game of
// the sample skirmish opens with its briefing (name, description,
// objective); Esc shows the map with the minimap, the race panel and the
// turn, after the turn's report. The End turn button asks, the computer
// player plays while the panel waits with its lord, and the next turn comes
// back with its number, its report (income, objective), whose OK clicked
// leaves the map under it as it was, and the automatic save; the Q key saves quickly, in the words every
// player of a game reads; Enter opens the chat window, whose rows name the lords whole, and Esc closes it.
// Each screen's picture is saved and compared with a screenshot, and kept in $ZV_SCREEN_DIR. Run by
// run-on-xvfb.sh:
//   game_scene <installation EXE folder> <work folder>
#include "App/Phases/CPhaseGame.h"
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/Shell/CUIManager.h"
#include "Client/Session/CCommandQueue.h"
#include "Client/Session/CKelClient.h"
#include "Engine/Display/CPrimaryDisplayBase.h"
#include "ImgLib/CKelFonts.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Tasks/CTaskMsgBox.h"
#include "LoopScript.h"
#include "Popups/Briefing/CBriefingBase.h"
#include "Popups/Chat/CChatInterf.h"
#include "Popups/Events/CBeginTurnInterf.h"
#include "Popups/Install/InstallScreens.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Storage/CSaveDescriptionBlock.h"
#include "Scenario/Storage/SaveFileHeader.h"
#include "SceneKit.h"
#include "SkirmishStart.h"
#include "Strategic/Paths/CMovePathDisplay.h"
#include "Strategic/Tasks/CTaskSelectUnit.h"
#include "Strategic/Views/CStratInterf.h"
#include "Strategic/Views/ViewTexts.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// Where a chat window's row text starts, right of the race's sign.
constexpr int kChatRowTextLeft = 29;

// What the map's panel says of a turn.
std::string TurnText(int turn)
{
  return ViewText("X005TA0047", {{"%NUMBER%", std::to_string(turn)}});
}

using zvtest::SceneKit;
SceneKit g_kit;

// The first file of the folder whose name begins so.
bool HasFileStarting(const std::string& folder, const std::string& start)
{
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error))
    if (entry.path().filename().string().rfind(start, 0) == 0)
      return true;
  return false;
}

// The turn a saved game's header names, the one its list shows; -1 while
// the file cannot be read.
int SavedTurn(const std::string& path)
{
  CKelmoraID scenario;
  CSaveDescriptionBlock block;
  if (!ReadSaveFileHeader(path.c_str(), &scenario, block.Data()))
    return -1;
  return block.GetCurrentTurn();
}

// The interface on top, as the given kind; null when another is.
template <class Shown> Shown* TopAs()
{
  const SmartPtr<CInterfManager> interfaces = CInterfManager::Get();
  return interfaces ? dynamic_cast<Shown*>(interfaces->GetTopInterface()) : nullptr;
}

// Each row of the chat window's player list fits its row whole.
void ExpectWholeRows(CChatInterf& chat)
{
  auto* list = dynamic_cast<CListBoxInterf*>(chat.GetDialog()->FindControl("LBOX_LPLAYER"));
  SmartPtr<CKelFonts> fonts = CKelFonts::Get();
  if (list == nullptr || !fonts || list->GetItemCount() < 2)
  {
    g_kit.Fail("the chat window lists no lords");
    return;
  }
  const RECT row = list->GetItemRect(0);
  for (int index = 0; index < list->GetItemCount(); ++index)
  {
    const std::string text = chat.PlayerRowText(index);
    SIZE size{0, 0};
    fonts->GetNormal().MeasureString(size, text.c_str(), static_cast<int>(text.size()));
    if (text.find("...") != std::string::npos || size.cx > row.right - row.left - kChatRowTextLeft)
      g_kit.Fail("the chat window's row " + std::to_string(index) + " is cut: " + text);
  }
}

// The game as the scene drives it.
struct SGame
{
  std::unique_ptr<zvtest::CSkirmishStart> harness;
  int firstTurn = -1;

  CPhaseGame* Phase() const { return harness ? dynamic_cast<CPhaseGame*>(harness->GetGamePhase()) : nullptr; }
  CStratInterf* Screen() const
  {
    CPhaseGame* phase = Phase();
    return phase != nullptr ? dynamic_cast<CStratInterf*>(phase->GetCurrentScreen()) : nullptr;
  }
  int Turn() const
  {
    const CScenarioInfo* info = Phase() ? GetScenarioInfo(Phase()->GetObjectMap()) : nullptr;
    return info != nullptr ? info->GetCurrentTurn().Get() : -1;
  }
  // The turn shown in the panel of the player's turn.
  std::string ShownTurn() const
  {
    CStratInterf* screen = Screen();
    CDialogInterf* panel = screen != nullptr ? screen->GetScreenDialog() : nullptr;
    auto* text = panel != nullptr ? dynamic_cast<CTextBoxInterf*>(panel->FindControl("TXT_TURNNB")) : nullptr;
    return text != nullptr ? text->GetText() : "";
  }
  // The first stack of the player on the map.
  CKelmoraID PlayerStack() const
  {
    const IKelmoraObjectMap* map = Phase() ? Phase()->GetObjectMap() : nullptr;
    const CKelStackList* stacks = map ? GetStackList(map) : nullptr;
    if (stacks == nullptr)
      return CKelmoraID();
    for (const CKelmoraID& id : *stacks)
    {
      const CKelStack* stack = FindObjectAs<CKelStack>(map, &id);
      if (stack != nullptr && CKelmoraID::Equal(stack->GetOwnerId(), Phase()->GetPlayerId()))
        return id;
    }
    return CKelmoraID();
  }
  // The player may act: the map is free and the stack panel shows.
  bool Playing() const
  {
    CStratInterf* screen = Screen();
    return screen != nullptr && Phase()->IsMyTurn() && !screen->IsMapLocked() &&
           screen->GetInfoPanel() == CStratInterf::Panel::kStack;
  }
  // The turn's notices are answered (Enter, now and then) until the map is
  // on top and the player may act.
  bool AnswerUntilPlaying(zvtest::LoopScript& script) const
  {
    if (TopAs<CStratInterf>() != nullptr && Playing())
      return true;
    if (script.Every(700))
      SceneKit::PressKey(SDLK_RETURN);
    return false;
  }
  // The screen's task, which may hold a command of the client's queue (the
  // turn's notices), ends before the client.
  void End()
  {
    if (CStratInterf* screen = Screen())
      screen->GetTaskManager()->SetTask(nullptr);
    harness.reset();
  }
};
}

int main(int argc, char** argv)
{
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: game_scene <EXE folder> <work folder>\n");
    return 2;
  }
  g_kit.SetWork(argv[2]);
  const std::string saves = g_kit.Work() + "/saves";
  fs::remove_all(saves);
  fs::create_directories(saves);
  std::string gaveUp;
  SGame game;
  CKelmoraID selectedBefore;
  POINT reportOk{};
  bool clickedAgain = false;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        InstallScreens({ScreenKind::kStrategic, ScreenKind::kBriefing, ScreenKind::kBriefingInGame,
                        ScreenKind::kBeginTurn, ScreenKind::kIllusion, ScreenKind::kLootRuin,
                        ScreenKind::kOccupyCity, ScreenKind::kPickUpBag, ScreenKind::kNobleResult,
                        ScreenKind::kChat});
        CKelmora& application = CKelmora::GetInstance();
        application.SetQuitConfirm(false);
        zvtest::LoopScript script;
        script.Add("the program has started", [&] { return application.GetMenuPhase() != nullptr; });
        script.Add("the skirmish opens with its briefing",
                   [&]
                   {
                     if (script.IsStepStart())
                     {
                       application.SetGameKind(true, false);
                       game.harness = std::make_unique<zvtest::CSkirmishStart>(
                           saves, [&](CKelClient* client, bool newGame)
                           { return application.CreateGamePhase(client, newGame); });
                       // The screens answer the commands, not the harness.
                       if (!game.harness->Start(false))
                         g_kit.Fail("the skirmish did not start");
                       else
                         game.harness->GetClient()->GetCommandQueue()->RemoveNotify(game.harness.get());
                     }
                     if (TopAs<CBriefingInterf>() == nullptr || !SceneKit::Presented() ||
                         script.StepAge() < 800)
                       return false;
                     return g_kit.Shoot("briefing");
                   });
        script.Add("Esc leaves the briefing for the first turn's report",
                   [&]
                   {
                     if (script.IsStepStart())
                       SceneKit::PressKey(SDLK_ESCAPE);
                     CBeginTurnInterf* report = TopAs<CBeginTurnInterf>();
                     if (report == nullptr || !SceneKit::Presented() || script.StepAge() <= 800 ||
                         !g_kit.Shoot("first-turn-report"))
                       return false;
                     // The report's own panel; the greyed map around it may hold black.
                     if (report->GetDialog() != nullptr)
                       g_kit.ExpectNoBlackBox("first-turn-report", report->GetDialog()->GetRect());
                     return true;
                   });
        script.Add("Enter closes the report and the map shows the scenario's turn",
                   [&]
                   {
                     if (!game.AnswerUntilPlaying(script) || !SceneKit::Presented() || script.StepAge() < 800)
                       return false;
                     game.firstTurn = game.Turn();
                     if (game.ShownTurn() != TurnText(game.firstTurn))
                       g_kit.Fail("the panel shows turn '" + game.ShownTurn() + "'");
                     return g_kit.Shoot("strategic");
                   });
        script.Add("the player's stack is chosen, and End turn asks first",
                   [&]
                   {
                     if (script.IsStepStart())
                     {
                       if (const CKelmoraID stack = game.PlayerStack(); stack.IsValid())
                         game.Screen()->SelectStack(stack);
                       else
                         g_kit.Fail("the player has no stack to choose");
                       SceneKit::Click(SceneKit::CentreOf(game.Screen()->GetScreenDialog(), "BTN_END_TURN"));
                     }
                     CStratInterf* screen = game.Screen();
                     const bool asked = screen != nullptr &&
                                        dynamic_cast<CTaskMsgBox*>(screen->GetTaskManager()->PeekTask());
                     if (!asked || !SceneKit::Presented() || script.StepAge() < 300)
                       return false;
                     return g_kit.Shoot("end-turn-question");
                   });
        script.Add("Enter ends the turn and the computer player plays while the panel waits",
                   [&]
                   {
                     if (script.IsStepStart())
                       SceneKit::PressKey(SDLK_RETURN);
                     if (game.Phase() == nullptr || game.Phase()->IsMyTurn() || game.Screen() == nullptr ||
                         game.Screen()->GetInfoPanel() != CStratInterf::Panel::kTurn)
                       return false;
                     // The computer player's turn may end before the
                     // picture is taken; the panel itself was seen.
                     if (SceneKit::Presented())
                       g_kit.Shoot("wait");
                     return true;
                   });
        script.Add("the next turn opens with its report",
                   [&]
                   {
                     return TopAs<CBeginTurnInterf>() != nullptr && game.Turn() == game.firstTurn + 1 &&
                            SceneKit::Presented() && script.StepAge() > 500 &&
                            g_kit.Shoot("next-turn-report");
                   });
        script.Add("a double click on the report's OK closes it and the map under the button keeps its "
                   "selection and gets no move flag; the map shows the next turn's number",
                   [&]
                   {
                     if (script.IsStepStart())
                     {
                       // The stack chosen before the turn ended is still
                       // chosen: a click on the map would give it a move
                       // flag.
                       CStratInterf* screen = game.Screen();
                       const CKelmoraID* selected = screen != nullptr ? screen->GetSelectedObject() : nullptr;
                       selectedBefore = selected != nullptr ? *selected : CKelmoraID();
                       if (!selectedBefore.IsValid())
                         g_kit.Fail("no stack is chosen under the next turn's report");
                       CBeginTurnInterf* report = TopAs<CBeginTurnInterf>();
                       if (report == nullptr || report->GetDialog() == nullptr)
                       {
                         g_kit.Fail("the next turn's report is not on top");
                         return true;
                       }
                       // A double click, as a player hurrying through the
                       // turn's boxes makes: the second press comes as soon
                       // as the report is gone.
                       reportOk = SceneKit::CentreOf(report->GetDialog(), "BTN_OK");
                       SceneKit::Click(reportOk);
                       clickedAgain = false;
                       return false;
                     }
                     if (!clickedAgain)
                     {
                       // The second press, as soon as the map is uncovered.
                       if (TopAs<CStratInterf>() != nullptr && game.Playing())
                       {
                         SceneKit::Click(reportOk);
                         clickedAgain = true;
                       }
                       else
                         game.AnswerUntilPlaying(script);
                       return false;
                     }
                     if (!game.AnswerUntilPlaying(script) || game.Turn() != game.firstTurn + 1 ||
                         !SceneKit::Presented() || script.StepAge() < 800)
                       return false;
                     CStratInterf* screen = game.Screen();
                     const CKelmoraID* selected = screen->GetSelectedObject();
                     if (!CKelmoraID::Equal(selected, selectedBefore.IsValid() ? &selectedBefore : nullptr))
                       g_kit.Fail("the click that closed the report changed the map's selection");
                     // A click that reached the map made the chosen stack's
                     // task, with the flag where the button was.
                     auto* task = dynamic_cast<CTaskSelectUnit*>(screen->GetTaskManager()->PeekTask());
                     if (task != nullptr && task->GetMovePath().IsValid())
                       g_kit.Fail("the click that closed the report put a move flag on the map");
                     if (game.ShownTurn() != TurnText(game.firstTurn + 1))
                       g_kit.Fail("the next turn shows '" + game.ShownTurn() + "'");
                     return g_kit.Shoot("next-turn");
                   });
        script.Add("the next turn's start was saved as the skirmish's, listed with the turn it resumes at; "
                   "the skirmish's start wrote no campaign save",
                   [&]
                   {
                     if (SavedTurn(saves + "/AutoSave.sg") != game.firstTurn + 1)
                       return false;
                     if (HasFileStarting(saves, "AutoSave Saga") || HasFileStarting(saves, "D\xc3\xa9"
                                                                                           "but Saga"))
                       g_kit.Fail("the skirmish saved under a campaign's name");
                     return true;
                   });
        script.Add("Q saves quickly and says so",
                   [&]
                   {
                     if (script.IsStepStart())
                       SceneKit::PressKey(SDLK_q);
                     if (!HasFileStarting(saves, "QuickSave") || game.Screen() == nullptr ||
                         game.Screen()->GetChatText().find("QuickSave") == std::string::npos ||
                         !SceneKit::Presented() || script.StepAge() < 300)
                       return false;
                     // The words every player of a game reads for a save.
                     const std::string said = ViewText("X005TA0582", {{"%SAVEGAME%", "QuickSave"}});
                     if (game.Screen()->GetChatText().find(said) == std::string::npos)
                       g_kit.Fail("the save says '" + game.Screen()->GetChatText() + "', not '" + said + "'");
                     return g_kit.Shoot("quick-save");
                   });
        script.Add("Enter opens the chat window, its lords' rows whole",
                   [&]
                   {
                     if (script.IsStepStart())
                       SceneKit::PressKey(SDLK_RETURN);
                     auto* chat = TopAs<CChatInterf>();
                     if (chat == nullptr || !SceneKit::Presented() || script.StepAge() < 500)
                       return false;
                     ExpectWholeRows(*chat);
                     return g_kit.Shoot("chat");
                   });
        script.Add("Esc closes the chat window",
                   [&]
                   {
                     if (script.IsStepStart())
                       SceneKit::PressKey(SDLK_ESCAPE);
                     return TopAs<CStratInterf>() != nullptr && SceneKit::Presented();
                   });
        script.Add("the game ends",
                   [&]
                   {
                     game.End();
                     application.Quit();
                     return true;
                   });
        gaveUp = script.Run(shell, 60000);
        game.End();
        return 0;
      },
      argv[1]);
  const int status = g_kit.Finish(gaveUp, "game-");
  return code == 0 ? status : 1;
}
