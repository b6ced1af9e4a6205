// A player's first skirmish on a virtual X screen, from the main menu and
// with the screens the game program installs, by clicks and keys only:
// single play, a new skirmish of the first sample scenario with the race
// and lord offered; the briefing is left with Esc and the turn's report
// with Enter; the map shows the turn. Next leader selects the leader in
// the capital; two clicks on a cell beside it walk it out, two clicks on
// the castle's gate block lead it back in, and it walks out again. The
// Capital button shows the capital, whose Units button opens its units,
// where a click on the empty place offers leaders and Enter hires one. End
// turn is confirmed, the computer player plays, and the next turn comes
// back with its report and its number; the research book opened from the
// capital researches its first spell. The game is saved under a typed name
// from the game menu and loaded back through its load popup and the menus.
// The game menu's Quit, confirmed, leads back to a main menu whose buttons
// work. Each screen's picture is saved and compared with a screenshot, and
// kept in $ZV_SCREEN_DIR.
// Run by run-on-xvfb.sh:  skirmish_scene <installation EXE folder> <work folder>
#include "App/Phases/CPhaseGame.h"
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/Shell/CUIManager.h"
#include "CellPoints.h"
#include "Data/Enums/Enumerations.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Lists/CTextListBox.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Tasks/CTaskMsgBox.h"
#include "Interface/Views/CIsoInterface.h"
#include "LoopScript.h"
#include "MenuScene.h"
#include "Menus/Screens/CMenuBase.h"
#include "Menus/Start/CGameMenus.h"
#include "Popups/Briefing/CBriefingBase.h"
#include "Popups/DragDrop/Units/CDDEmptyGroup.h"
#include "Popups/Events/CBeginTurnInterf.h"
#include "Popups/Fortifications/CCapitalInterf.h"
#include "Popups/Install/InstallScreens.h"
#include "Popups/Options/COptionInterf.h"
#include "Popups/Research/CSpellResInterf.h"
#include "Popups/Saves/CLoadGameInterf.h"
#include "Popups/Saves/CSaveGameInterf.h"
#include "Popups/Saves/SaveNames.h"
#include "Popups/Stacks/CCityStackInterf.h"
#include "Popups/Stacks/Hire/CChangeLeaderNameInterf.h"
#include "Popups/Stacks/Hire/CEnrollUnitInterf.h"
#include "Popups/Tasks/CTaskOpenInterf.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Storage/CScenarioCatalog.h"
#include "SkirmishSteps.h"
#include "Strategic/Paths/CMovePathDisplay.h"
#include "Strategic/Tasks/CTaskSelectUnit.h"
#include "Strategic/Views/CStratInterf.h"
#include "Strategic/Views/ViewTexts.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
using namespace zvmenus;

// Finds the popup by the task on top of the capital's own task manager: it must be the
// CTaskOpenInterf made for exactly this Screen type. The result is null when there is no capital,
// when nothing is open on it, or when another kind of popup is on top, so steps can poll it until
// the popup appears.
template <class Screen> Screen* SkirmishCapitalPopup()
{
  CCapitalInterf* capital = SkirmishScreen<CCapitalInterf>();
  auto* task = capital != nullptr
                   ? dynamic_cast<CTaskOpenInterf<Screen, CPhaseGame>*>(capital->GetTaskManager()->PeekTask())
                   : nullptr;
  return task != nullptr ? task->GetScreen() : nullptr;
}

// The same lookup as SkirmishCapitalPopup, made on the game menu's task manager. The save and load
// steps use it to tell a popup that is still opening or already closed (null) from one they can
// work with.
template <class Screen> Screen* SkirmishOptionsPopup()
{
  COptionInterf* options = SkirmishOptions();
  auto* task = options != nullptr
                   ? dynamic_cast<CTaskOpenInterf<Screen, CPhaseGame>*>(options->GetTaskManager()->PeekTask())
                   : nullptr;
  return task != nullptr ? task->GetScreen() : nullptr;
}

// Gives the task on top of the map when it is a unit selection, else null. The walk steps read the
// path shown after the first click from it, so a null here makes them wait.
CTaskSelectUnit* SkirmishWalkTask()
{
  CStratInterf* map = SkirmishScreen<CStratInterf>();
  return map != nullptr ? dynamic_cast<CTaskSelectUnit*>(map->GetTaskManager()->PeekTask()) : nullptr;
}

// A click on the cell where the map view shows it; false when it does not.
bool SkirmishClickCell(const MapPosition& cell)
{
  CStratInterf* map = SkirmishScreen<CStratInterf>();
  // The screen point is worked out anew for each click rather than kept, as the view may have
  // moved since the cell was chosen.
  const std::optional<POINT> at = zvtest::ScreenPointOfCell(cell);
  if (map == nullptr || map->GetIsoInterface() == nullptr || !at)
    return false;
  const RECT view = map->GetIsoInterface()->GetRect();
  // A margin of 4 pixels keeps the click off the view's edge: in a view from x 0 to 800, points
  // from 4 to 795 are accepted. A point outside it is refused, so that it does not land on a
  // control beside the map.
  if (at->x < view.left + 4 || at->x >= view.right - 4 || at->y < view.top + 4 || at->y >= view.bottom - 4)
    return false;
  zvtest::SceneKit::Click(*at);
  return true;
}

// What the player's hand has met on the way: the leader it started with,
// its capital, where it walks, the spell researched and the turns ended.
struct SSkirmishPlay
{
  // WalkStep fills this and the capital from the map's selection. The steps after it find both
  // objects by ID, so they depend on the first walk having run.
  CKelmoraID leader = CKelmoraID::Invalid();
  CKelmoraID capital = CKelmoraID::Invalid();
  // Set at the start of each walk and dereferenced in that walk's later passes, which are reached
  // once it holds a cell.
  std::optional<MapPosition> walkEnd;
  // A step's body runs again and again until it returns true. This flag lets the research button
  // be clicked a single time while the step waits for the book.
  bool bookAsked = false;
  // Stays empty when the book's first page has no spell. The step that waits for the spell to be
  // known tests it before dereferencing it.
  std::optional<CKelmoraID> researched;
  // The turn as text, taken just before Load is clicked and compared with what the map shows after
  // loading.
  std::string savedTurn;

  // Asks the current phase on each call instead of keeping a pointer: loading a game replaces the
  // phase, and a map kept from before would belong to the old one.
  const IKelmoraObjectMap* Map() const
  {
    CPhaseGame* phase = GamePhase();
    return phase != nullptr ? phase->GetObjectMap() : nullptr;
  }
  // Looks the leader up by ID each time, so the same call works after turns have passed and after
  // the game was loaded back. Null means the map has no such stack, or there is no map.
  const CKelStack* Leader() const
  {
    return Map() != nullptr ? FindObjectAs<CKelStack>(Map(), &leader) : nullptr;
  }
  const CFortification* Capital() const
  {
    return Map() != nullptr ? FindObjectAs<CFortification>(Map(), &capital) : nullptr;
  }
  // Compares the map's selection with the recorded leader by ID. The castle step uses it to tell a
  // click that shows the leader a path from one that merely selected the capital.
  bool LeaderSelected() const
  {
    CStratInterf* map = SkirmishScreen<CStratInterf>();
    const CKelmoraID* selected = map != nullptr ? map->GetSelectedObject() : nullptr;
    return selected != nullptr && *selected == leader;
  }
  // The castle's cell behind its front corner, in the gate's 2 x 2 block:
  // the rest of the castle selects the capital, as any own city's.
  MapPosition CastleCell() const
  {
    // One cell back from the corner on both axes: a corner at (10, 12) gives (9, 11).
    const MapPosition corner = GetFortificationCorner(capital, Map());
    return MapPosition{corner.x - 1, corner.y - 1};
  }
  // Free cells a step or a few beyond the capital's gate that the player
  // has seen and the view shows, the open plain before the forest.
  std::vector<MapPosition> WalkCandidates() const
  {
    // The order is a preference, since WalkStep takes the first cell that passes: offsets two
    // cells out along one axis come first, the cells touching the corner later, and those three
    // out last.
    static const MapPosition kOffsets[] = {{2, 0}, {0, 2}, {2, 1}, {1, 2}, {2, 2}, {1, 1},
                                           {1, 0}, {0, 1}, {3, 0}, {0, 3}, {3, 1}, {1, 3}};
    std::vector<MapPosition> cells;
    CPhaseGame* phase = GamePhase();
    const CKelmoraMap* map = GetKelmoraMap(Map());
    const CKelmoraPlan* plan = GetKelmoraPlan(Map());
    // All of these are needed below: the capital gives the corner, the map the ground, the plan
    // the occupied cells and the phase the player whose fog is asked. An empty list tells the
    // caller there is nowhere to walk.
    if (phase == nullptr || map == nullptr || plan == nullptr || Capital() == nullptr)
      return cells;
    const MapPosition corner = GetFortificationCorner(capital, Map());
    // The ground kind is the outer loop, so each plain cell ranks before each forest cell whatever
    // its offset: with forest at (2, 0) and plain at (1, 3), the cell at (1, 3) comes first.
    for (const LGroundCategory* wanted : {&LGroundCategory::L_PLAIN, &LGroundCategory::L_FOREST})
      for (const MapPosition& offset : kOffsets)
      {
        const MapPosition cell{corner.x + offset.x, corner.y + offset.y};
        LGroundCategory ground;
        // The order of the tests matters. IsInside comes first so that the later lookups get a
        // cell on the map, and ground is compared after GetGround has succeeded in filling it.
        if (!map->IsInside(cell) || !map->GetGround(&ground, cell, Map()) || !(ground == *wanted) ||
            plan->IsOccupied(cell) || GetPlayerCellFog(Map(), *phase->GetPlayerId(), cell) ||
            !zvtest::ScreenPointOfCell(cell))
          continue;
        cells.push_back(cell);
      }
    return cells;
  }
  bool Knows(const CKelmoraID& spell) const
  {
    CPhaseGame* phase = GamePhase();
    const CKelPlayer* player =
        phase != nullptr ? FindObjectAs<CKelPlayer>(Map(), phase->GetPlayerId()) : nullptr;
    // Goes from the player to the spells the scenario keeps for it, so the answer comes from the
    // game's data and not from what the book draws. A missing phase, player or spell list counts
    // as not known.
    const CPlayerKnownSpells* spells = player != nullptr ? GetPlayerKnownSpells(player, Map()) : nullptr;
    return spells != nullptr && spells->Contains(spell);
  }
};

// The side panel of the selected leader reads the moves it has left.
void ExpectPanelMoves(CMenuScene& scene, const CKelStack& leader, const std::string& shot)
{
  CStratInterf* map = SkirmishScreen<CStratInterf>();
  CDialogInterf* panel = map != nullptr ? map->GetScreenDialog() : nullptr;
  auto* text =
      panel != nullptr ? dynamic_cast<CTextBoxInterf*>(panel->FindControl("TXT_LEADER_NAME")) : nullptr;
  // A missing map, panel or text box leaves this empty, which then fails the search below with a
  // readable message instead of a crash.
  const std::string shown = text != nullptr && text->GetText() != nullptr ? text->GetText() : "";
  // The leading space makes the number match whole: 5 moves look for " 5 / ", which is not found
  // in a panel reading " 15 / 20".
  const std::string moves = " " + std::to_string(leader.GetMovement()) + " / ";
  if (shown.find(moves) == std::string::npos)
    scene.Fail(shot + ": the panel reads \"" + shown + "\", not the leader's" + moves + "moves left");
}

// The selected leader's walk to a free cell beside the capital: the first
// click shows the way (the picture "<shown>" when named), the second sends
// it, and the step ends once it stands there ("<arrived>").
zvtest::LoopScript::Step WalkStep(CMenuScene& scene, zvtest::LoopScript& script, SSkirmishPlay& play,
                                  const std::string& shown, const std::string& arrived)
{
  // The count of clicks sent, 0, 1 or 2, says which part of the walk a pass is in. It is shared
  // because the step outlives this function and must find the count again on its next pass; scene,
  // script and play are held by reference and must outlive the run.
  auto clicks = std::make_shared<int>(0);
  return [&scene, &script, &play, shown, arrived, clicks]
  {
    if (script.IsStepStart())
    {
      *clicks = 0;
      CStratInterf* map = SkirmishScreen<CStratInterf>();
      const CKelmoraID* selected = map != nullptr ? map->GetSelectedObject() : nullptr;
      const CKelStack* stack = selected != nullptr ? FindObjectAs<CKelStack>(play.Map(), selected) : nullptr;
      // The walk has to start from inside the capital: GetInsideId is where the capital's ID is
      // taken from, and the free cells are searched around that capital. Nothing selected also
      // ends up here, as a null stack.
      if (stack == nullptr || stack->GetInsideId() == nullptr)
      {
        char text[16] = {};
        scene.Fail(std::string("the turn does not start with the leader in its capital selected: ") +
                   (selected != nullptr ? selected->ToString(text) : "nothing") +
                   (stack == nullptr ? ", no stack" : ", outside"));
        return true;
      }
      // Both are copied as values, so they stay usable when the stack object behind them goes
      // away. The second walk records them again from the selection.
      play.leader = *selected;
      play.capital = *stack->GetInsideId();
      const std::vector<MapPosition> cells = play.WalkCandidates();
      if (cells.empty())
      {
        scene.Fail("no free cell beside the capital on the screen");
        return true;
      }
      // The chosen cell is kept because the second click must hit the same cell as the first, and
      // arrival is judged against it.
      play.walkEnd = cells.front();
      SkirmishClickCell(*play.walkEnd);
      *clicks = 1;
      return false;
    }
    if (*clicks == 1)
    {
      // The second click waits until the first has produced a valid path and the screen shows it.
      // Sent earlier, it could not count on confirming a path, and the picture of the way would
      // lack it.
      CTaskSelectUnit* task = SkirmishWalkTask();
      if (task == nullptr || !task->GetMovePath().IsValid() || !SkirmishPresented() || script.StepAge() < 500)
        return false;
      // The second walk passes an empty name here, as its path picture would add nothing to the
      // first one's.
      if (!shown.empty())
        scene.Shoot(shown);
      SkirmishClickCell(*play.walkEnd);
      *clicks = 2;
      return false;
    }
    // Looked up afresh on every pass, since the stack is changing while it walks.
    const CKelStack* leader = play.Leader();
    // Arrived means outside the capital, on the very cell clicked, and with the player in control
    // again. Until then the step keeps waiting, so a leader stopped halfway does not count as
    // arrived.
    if (leader == nullptr || leader->GetInsideId() != nullptr || !(*leader->GetPosition() == *play.walkEnd) ||
        !SkirmishPlaying() || !SkirmishPresented() || script.StepAge() < 1500)
      return false;
    // Checked after arrival, when the moves spent on the walk must already show in the panel.
    ExpectPanelMoves(scene, *leader, arrived);
    return scene.Shoot(arrived);
  };
}

// Backspace once for each character of the text.
void SkirmishErase(const std::string& text)
{
  // The keys delete backwards, so this counts on the cursor standing at the end of the text.
  for (std::size_t i = 0; i < text.size(); ++i)
    zvtest::SceneKit::PressKey(SDLK_BACKSPACE);
}

// The game saved under a typed name from the game menu, then loaded back
// through the game menu's load popup and the menus.
void AddSaveAndLoadSteps(CMenuScene& scene, zvtest::LoopScript& script, SSkirmishPlay& play)
{
  static const std::string kName = "Evening";
  // Shared between the passes of one step: the name must be typed once, though the step's body
  // runs many times.
  auto typed = std::make_shared<bool>(false);
  // Holds the phase that was running before the load, so that the loaded game can be told from it.
  auto before = std::make_shared<CPhaseGame*>(nullptr);
  script.Add("the Menu button opens the game menu, whose Save opens the save popup",
             [&scene, &script]
             {
               // The first pass clicks the game menu open. Later passes click Save again at
               // intervals while the save popup is not there, which covers a click that came
               // before the menu could take it.
               if (script.IsStepStart())
                 SkirmishClick(SkirmishScreen<CStratInterf>()->GetIsoDialog(), "BTN_OPTIONS");
               else if (SkirmishOptions() != nullptr && script.StepAge() > 500 &&
                        SkirmishOptionsPopup<CSaveGameInterf>() == nullptr && script.Every(700))
                 SkirmishClick(SkirmishOptions()->GetDialog(), "BTN_SAVE");
               CSaveGameInterf* save = SkirmishOptionsPopup<CSaveGameInterf>();
               // The name box is part of the condition because the next step uses it at once, on
               // its first pass, without testing the popup.
               return save != nullptr && save->GetNameBox() != nullptr && SkirmishPresented() &&
                      script.StepAge() > 1000 && scene.Shoot("save-popup");
             });
  script.Add("a typed name is saved and the popup closes",
             [&scene, &script, typed]
             {
               CSaveGameInterf* save = SkirmishOptionsPopup<CSaveGameInterf>();
               if (!*typed)
               {
                 *typed = true;
                 // The box may open with a suggested name, so it is emptied first; otherwise the
                 // typed text would be added to it. The pass then returns, leaving the loop to
                 // handle the keys before the text is checked.
                 SkirmishErase(save->GetNameBox()->GetText());
                 zvtest::PushText(kName.c_str());
                 return false;
               }
               if (save != nullptr)
               {
                 // Enter waits until the box reads exactly the typed name and the popup is not
                 // busy, since pressing it sooner could save under a partly typed name. It is
                 // repeated at intervals for as long as the popup stays.
                 if (std::string(save->GetNameBox()->GetText()) == kName && !save->IsWaiting() &&
                     script.Every(1000))
                   zvtest::SceneKit::PressKey(SDLK_RETURN);
                 return false;
               }
               // With the popup gone, the file itself is the proof of the save: Evening.sg in the
               // save folder. The game menu must be back as well, because the next step clicks its
               // Load button.
               return std::filesystem::exists(scene.GetSaveFolder() + "/" + kName + ".sg") &&
                      SkirmishOptions() != nullptr && SkirmishPresented() && script.StepAge() > 500;
             });
  script.Add(
      "Load lists the saved games; a click chooses it and Load asks",
      [&scene, &script, &play]
      {
        if (script.IsStepStart())
        {
          // Taken before the click, while the game to be left is still the current one.
          play.savedTurn = SkirmishTurnText(SkirmishTurn());
          SkirmishClick(SkirmishOptions()->GetDialog(), "BTN_LOAD");
          return false;
        }
        CLoadGameInterf* load = SkirmishOptionsPopup<CLoadGameInterf>();
        if (load == nullptr || load->GetList() == nullptr || !SkirmishPresented() || script.StepAge() < 800)
          return false;
        // Tested before the clicks below, so that no further click reaches the popup once it is
        // asking.
        if (load->GetQuestion().IsOpen())
          return script.StepAge() > 1500 && scene.Shoot("load-question");
        // One action per interval: a pass either chooses the row or presses Load, and the next one
        // looks at the outcome. Choosing and loading thus take separate passes.
        if (!script.Every(700))
          return false;
        const CScenarioCatalogEntry* chosen = load->Selected();
        // The stem drops folder and extension, so a path ending in Evening.sg matches the name
        // typed. Any other chosen entry, such as one selected on opening, falls through to the
        // click on the right row.
        if (chosen != nullptr && std::filesystem::path(chosen->path.c_str()).stem() == kName)
        {
          SkirmishClick(load->GetDialog(), "BTN_LOAD");
          return false;
        }
        // The position in the names is used as the row number in the list, so SaveNamesOf must
        // keep the order in which the list shows the catalog.
        const std::vector<std::string> names = SaveNamesOf(load->GetCatalog());
        const auto at = std::find(names.begin(), names.end(), kName);
        if (at == names.end())
        {
          scene.Fail("the load popup does not list the saved game");
          return true;
        }
        zvtest::SceneKit::Click(
            zvtest::SceneKit::CentreOf(load->GetList()->GetItemRect(static_cast<int>(at - names.begin()))));
        return false;
      });
  script.Add("yes leaves the game for the menus, which load it back to its turn",
             [&scene, &script, &play, before]
             {
               // The current phase is noted before Enter confirms the question; after that key it
               // may be replaced at any pass.
               if (script.IsStepStart())
               {
                 *before = GamePhase();
                 zvtest::SceneKit::PressKey(SDLK_RETURN);
                 return false;
               }
               // The phase is null while the menus are up and differs from the old one when the
               // loaded game runs. The old pointer is compared but not dereferenced. The answering
               // call comes after these tests, so it starts with the new game in place.
               if (GamePhase() == nullptr || GamePhase() == *before || !SkirmishAnswerUntilPlaying(script) ||
                   !SkirmishPresented() || script.StepAge() < 2000)
                 return false;
               if (SkirmishShownTurn() != play.savedTurn)
                 scene.Fail("the loaded game shows '" + SkirmishShownTurn() + "', saved at '" +
                            play.savedTurn + "'");
               // The IDs recorded before saving must still find their objects in the loaded map.
               // The first leader is walking outside, so the stack in the capital stands for the
               // hired one.
               if (play.Leader() == nullptr || play.Capital() == nullptr ||
                   play.Capital()->GetStackId() == nullptr)
                 scene.Fail("the loaded game lost the leader or the hired one");
               return scene.Shoot("loaded");
             });
}
}

int main(int argc, char** argv)
{
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: skirmish_scene <EXE folder> <work folder>\n");
    return 2;
  }
  // Made before the scene is given the folder; a folder that already exists is no error.
  std::filesystem::create_directories(argv[2]);
  CMenuScene scene(argv[1], argv[2], "skirmish-");
  // The computer players play at the fastest speed the settings offer.
  if (!scene.SetSetting("OpponentSpeed", "3"))
    scene.Fail("the settings have no OpponentSpeed");
  CGameMenus::Install();
  std::string gaveUp;
  // Steps use this by reference when they run, not when they are added, so firstTurn + 1 is worked
  // out from the value the first turn has left in it.
  int firstTurn = -1;
  SSkirmishPlay play;
  // The leader's name box is shot once, before Enter names the leader.
  auto namingShot = std::make_shared<bool>(false);
  // RunGame calls the function below with the shell. It adds all the steps and then runs them, so
  // the objects declared before it outlive the steps that refer to them, and gaveUp can be read
  // after the game has ended.
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        // Hidden so that the pointer's place does not show up in pictures compared with
        // screenshots.
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        // Every screen of the game, as the game program installs them.
        InstallScreens();
        zvtest::LoopScript script;
        script.Add("the main menu, single play",
                   zvmenus::ShootAndClick<CMenuBase>(scene, script, 2, "main-menu", "BTN_SINGLE"));
        zvmenus::AddSingleSkirmishSteps(scene, script, "");
        AddFirstTurnSteps(scene, script, firstTurn);
        script.Add("Next leader selects the leader standing in the capital",
                   [&]
                   {
                     CStratInterf* map = SkirmishScreen<CStratInterf>();
                     if (script.IsStepStart())
                       SkirmishClick(map->GetScreenDialog(), "BTN_NEXT_LEADER");
                     // The selection and its task must both be there, because the walk that
                     // follows takes the leader and the capital from the selection on its first
                     // pass.
                     return map != nullptr && map->GetSelectedObject() != nullptr &&
                            SkirmishWalkTask() != nullptr && SkirmishPresented() && script.StepAge() > 800 &&
                            scene.Shoot("leader-selected");
                   });
        script.Add("a click beside the capital shows the leader's walk; a second click sends it",
                   WalkStep(scene, script, play, "walk", "moved"));
        script.Add("with the leader selected, a click on the castle shows the way in",
                   [&]
                   {
                     // The first of two clicks: it should show a path, as with a free cell, and
                     // leave the leader selected.
                     if (script.IsStepStart() && !SkirmishClickCell(play.CastleCell()))
                       scene.Fail("the castle is not on the screen");
                     CTaskSelectUnit* task = SkirmishWalkTask();
                     if (task == nullptr || !task->GetMovePath().IsValid() || !SkirmishPresented() ||
                         script.StepAge() < 500)
                       return false;
                     // Checked when a valid path is shown, so the selection is judged after the
                     // click has taken effect.
                     if (!play.LeaderSelected())
                       scene.Fail(
                           "the click on the castle selected the capital instead of leading the leader in");
                     return scene.Shoot("castle-path");
                   });
        script.Add("a second click on the castle leads the leader into the capital",
                   [&]
                   {
                     if (script.IsStepStart())
                       SkirmishClickCell(play.CastleCell());
                     const CKelStack* leader = play.Leader();
                     // The ID is compared with the capital's, so being inside some other place
                     // does not pass. This also restores what WalkStep demands at its start: the
                     // leader inside its capital.
                     return leader != nullptr && leader->GetInsideId() != nullptr &&
                            *leader->GetInsideId() == play.capital && SkirmishPlaying() &&
                            SkirmishPresented() && script.StepAge() > 1000 && scene.Shoot("castle-entered");
                   });
        script.Add("the leader walks out again, leaving the capital empty",
                   WalkStep(scene, script, play, "", "walked-out"));
        script.Add("the Capital button shows the capital",
                   [&]
                   {
                     if (script.IsStepStart())
                       SkirmishClick(SkirmishScreen<CStratInterf>()->GetScreenDialog(), "BTN_CAPITAL");
                     return SkirmishScreen<CCapitalInterf>() != nullptr && SkirmishPresented() &&
                            script.StepAge() > 1500 && scene.Shoot("capital");
                   });
        script.Add("its Units button opens the capital's units with an empty place for a leader",
                   [&]
                   {
                     if (script.IsStepStart())
                       SkirmishClick(SkirmishScreen<CCapitalInterf>()->GetScreenDialog(), "BTN_UNITS");
                     CCityStackInterf* units = SkirmishTop<CCityStackInterf>();
                     // The empty place is awaited here because the next step asks for its
                     // rectangle without testing it. It exists once the first leader has walked
                     // out.
                     return units != nullptr && units->GetEmptyGroup() != nullptr && SkirmishPresented() &&
                            script.StepAge() > 800 && scene.Shoot("capital-units");
                   });
        script.Add("a click on the empty place offers the leaders for hire",
                   [&]
                   {
                     if (script.IsStepStart())
                       zvtest::SceneKit::Click(zvtest::SceneKit::CentreOf(
                           SkirmishTop<CCityStackInterf>()->GetEmptyGroup()->GetSlotRect()));
                     CEnrollUnitInterf* hire = SkirmishTop<CEnrollUnitInterf>();
                     // Waits for the list of unit types to fill, so that Enter in the next step
                     // has a first leader to hire.
                     return hire != nullptr && !hire->GetUnitTypes().empty() && SkirmishPresented() &&
                            script.StepAge() > 800 && scene.Shoot("hire-leader");
                   });
        script.Add("Enter hires the first leader, who is named in a box of OK and Cancel with Enter, and "
                   "stands in the capital",
                   [&]
                   {
                     // The units popup back on top marks the end of hiring. Until then either the
                     // hire popup or the name box is on top, and the branch below answers both
                     // with Enter.
                     CCityStackInterf* units = SkirmishTop<CCityStackInterf>();
                     if (units == nullptr)
                     {
                       CChangeLeaderNameInterf* naming = SkirmishTop<CChangeLeaderNameInterf>();
                       // The name box is photographed before any Enter is sent to it, since the
                       // key would close it. Once the picture is taken, later passes skip this
                       // branch and reach the Enter below.
                       if (naming != nullptr && !*namingShot)
                       {
                         if (naming->GetDialog()->FindControl("BTN_CANCEL") == nullptr)
                           scene.Fail("the leader's name box offers no way to cancel");
                         if (!SkirmishPresented() || script.StepAge() < 1500)
                           return false;
                         *namingShot = scene.Shoot("leader-name");
                         return false;
                       }
                       if (script.Every(700))
                         zvtest::SceneKit::PressKey(SDLK_RETURN);
                       return false;
                     }
                     // Having the popup back is not enough, as a cancelled hire would also return
                     // to it; the capital must now hold a stack.
                     const CFortification* capital = play.Capital();
                     return capital != nullptr && capital->GetStackId() != nullptr && SkirmishPresented() &&
                            script.StepAge() > 1500 && scene.Shoot("leader-hired");
                   });
        script.Add("Esc closes the units and Esc again leaves the capital for the map",
                   [&]
                   {
                     // Esc goes first to the units popup and then to the capital when that is on
                     // top itself. Naming both cases keeps a late Esc from reaching the map, and
                     // the interval gives each screen time to close.
                     if (script.IsStepStart() ||
                         (SkirmishTop<CCityStackInterf>() != nullptr && script.Every(700)))
                       zvtest::SceneKit::PressKey(SDLK_ESCAPE);
                     else if (SkirmishScreen<CCapitalInterf>() != nullptr &&
                              SkirmishTop<CCapitalInterf>() != nullptr && script.Every(700))
                       zvtest::SceneKit::PressKey(SDLK_ESCAPE);
                     return SkirmishPlaying() && SkirmishPresented() && script.StepAge() > 800;
                   });
        script.Add("End turn asks first",
                   [&]
                   {
                     CStratInterf* map = SkirmishScreen<CStratInterf>();
                     if (script.IsStepStart())
                       SkirmishClick(map->GetScreenDialog(), "BTN_END_TURN");
                     // The question is recognised by a message box task on top of the map's tasks;
                     // the turn goes on after the next step's Enter.
                     const bool asked = map != nullptr && dynamic_cast<CTaskMsgBox*>(
                                                              map->GetTaskManager()->PeekTask()) != nullptr;
                     return asked && SkirmishPresented() && script.StepAge() > 300 &&
                            scene.Shoot("end-turn-question");
                   });
        script.Add("Enter ends the turn; the next turn opens with its report",
                   [&]
                   {
                     if (script.IsStepStart())
                       zvtest::SceneKit::PressKey(SDLK_RETURN);
                     // Both are required: the turn number one higher, as 2 after a start at 1, and
                     // the report on top. The step therefore lasts through the computer player's
                     // whole turn.
                     return SkirmishTop<CBeginTurnInterf>() != nullptr && SkirmishTurn() == firstTurn + 1 &&
                            SkirmishPresented() && script.StepAge() > 500 && scene.Shoot("next-turn-report");
                   });
        script.Add("Enter closes the report; the map shows the next turn",
                   [&]
                   {
                     // The answering call runs on every pass until the player can act, which deals
                     // with the report first.
                     if (!SkirmishAnswerUntilPlaying(script) || !SkirmishPresented() ||
                         script.StepAge() < 800)
                       return false;
                     // Compares the text on the map with the text made for the expected number, so
                     // a turn that advanced without the display following it is caught.
                     if (SkirmishShownTurn() != SkirmishTurnText(firstTurn + 1))
                       scene.Fail("the next turn shows '" + SkirmishShownTurn() + "'");
                     return scene.Shoot("next-turn");
                   });
        script.Add("with the turn's mana the research book opens from the capital",
                   [&]
                   {
                     if (script.IsStepStart())
                       SkirmishClick(SkirmishScreen<CStratInterf>()->GetScreenDialog(), "BTN_CAPITAL");
                     CCapitalInterf* capital = SkirmishScreen<CCapitalInterf>();
                     // Gives the capital time to open before its research button is clicked, as
                     // the click is sent a single time.
                     if (capital == nullptr || script.StepAge() < 1500)
                       return false;
                     if (!play.bookAsked)
                     {
                       play.bookAsked = true;
                       SkirmishClick(capital->GetScreenDialog(), "BTN_RESEARCH_SPELL");
                       return false;
                     }
                     CSpellResInterf* book = SkirmishCapitalPopup<CSpellResInterf>();
                     if (book == nullptr || !SkirmishPresented() || script.StepAge() < 1500)
                       return false;
                     // Fails with a clear message here; the next step then has no first spell to
                     // record.
                     if (book->GetPages()[0].empty())
                       scene.Fail("the research book's first page is empty");
                     return scene.Shoot("research-book");
                   });
        script.Add("its research button asks first",
                   [&]
                   {
                     CSpellResInterf* book = SkirmishCapitalPopup<CSpellResInterf>();
                     if (script.IsStepStart())
                     {
                       // The first spell is recorded before the button is pressed, and it is the
                       // one the next step expects to become known.
                       if (!book->GetPages()[0].empty())
                         play.researched = book->GetPages()[0].front();
                       SkirmishClick(book->GetDialog(), "BTN_RESEARCH_SPELL");
                     }
                     // The book is used without a test because the step before ended with it open,
                     // and the question opens on top of it without replacing it.
                     return book->GetQuestion().IsOpen() && SkirmishPresented() && script.StepAge() > 500 &&
                            scene.Shoot("research-question");
                   });
        script.Add("yes researches the spell, which the book shows known",
                   [&]
                   {
                     if (script.IsStepStart())
                       zvtest::SceneKit::PressKey(SDLK_RETURN);
                     CSpellResInterf* book = SkirmishCapitalPopup<CSpellResInterf>();
                     // The closed question shows that Enter was taken, and Knows confirms the
                     // result in the scenario; the optional is tested before it is dereferenced.
                     return book != nullptr && !book->GetQuestion().IsOpen() && play.researched &&
                            play.Knows(*play.researched) && SkirmishPresented() && script.StepAge() > 800 &&
                            scene.Shoot("research-known");
                   });
        script.Add("Esc closes the book and Esc again leaves the capital for the map",
                   [&]
                   {
                     // One Esc per interval while the capital is still there and the map is not on
                     // top. The test on the map stops the keys as soon as it is back, where Esc
                     // would have another effect.
                     if (script.IsStepStart() ||
                         (SkirmishScreen<CCapitalInterf>() != nullptr &&
                          SkirmishTop<CStratInterf>() == nullptr && script.Every(700)))
                       zvtest::SceneKit::PressKey(SDLK_ESCAPE);
                     return SkirmishPlaying() && SkirmishPresented() && script.StepAge() > 800;
                   });
        // Comes after hiring and research, so the saved game holds both leaders and the check
        // after loading can look for them.
        AddSaveAndLoadSteps(scene, script, play);
        AddQuitSteps(scene, script);
        // The steps run here, in the order they were added, and the reason for giving up is kept
        // for Finish, which turns it and RunGame's code into the exit code.
        gaveUp = script.Run(shell, 90000);
        return 0;
      },
      scene.GetExe());
  return scene.Finish(code, gaveUp);
}
