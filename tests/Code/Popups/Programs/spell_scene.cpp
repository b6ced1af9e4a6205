// Spells, nobles and a leader's new level in a skirmish on a virtual X
// screen, as a player meets them: the game starts up to its menus; a client
// receives the skirmish "The Great March" as the server would send it, the
// scene answering in the server's copy. The cast button without a spell
// known gives its box; with spells learnt, the book opens, turns its pages
// by the number keys and hands a spell to the map, where a click on a valid
// cell casts it. A noble of the player reaches an enemy stack: its list of
// missions opens, the stealing grid opens from it and closes, a mission is
// sent and its result shown. At the start of the next turn the leader of a
// stack that rose two levels chooses a gift for each. Each picture is saved and
// compared with a screenshot. Run by run-on-xvfb.sh:
//   spell_scene <installation EXE folder> <work folder>
#include "App/Phases/CPhaseGame.h"
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/CCurrency.h"
#include "Base/Shell/CUIManager.h"
#include "CellPoints.h"
#include "Client/Commands/CCmdNobleActionMsg.h"
#include "Client/Commands/CCmdNobleResultMsg.h"
#include "Client/Commands/CCmdTurnInfoMsg.h"
#include "Client/Session/CCommandQueue.h"
#include "Data/Units/IUsUnit.h"
#include "Data/World/CTurnNumber.h"
#include "Data/World/TStrategicSpell.h"
#include "Engine/Map/CIsoEngine.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Tasks/CTaskManager.h"
#include "LoopScript.h"
#include "Popups/Events/CBeginTurnInterf.h"
#include "Popups/Events/CUpgradeLdrInterf.h"
#include "Popups/Install/InstallScreens.h"
#include "Popups/Nobles/Screens/CNobleActionInterf.h"
#include "Popups/Nobles/Screens/CNobleResultInterf.h"
#include "Popups/Nobles/Steal/CStealItemInterf.h"
#include "Popups/Spells/Book/CSpellCastInterf.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Units/UnitUpgrades.h"
#include "Scenario/Visitors/Players/CVisitorPlayerAddKnownSpell.h"
#include "Scenario/Visitors/Units/CVisitorUpgradeUnit.h"
#include "SceneGame.h"
#include "SceneKit.h"
#include "Server/Actions/ActionChecks.h"
#include "Server/Rules/SpellChecks.h"
#include "Strategic/Tasks/CTaskCastSpell.h"
#include "Strategic/Views/CStratInterf.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace
{
// Spells of the sample game data: two of level 1, a fog of level 2 (any
// revealed cell is its target) and an attack of level 3.
const CKelmoraID kSpellSceneMend("G000SS0001");
const CKelmoraID kSpellSceneWeaken("G000SS0030");
const CKelmoraID kSpellSceneShroud("G000SS0023");
const CKelmoraID kSpellSceneBolt("G000SS0032");

zvtest::SceneKit g_kit;
// Steps add to this list and carry on, so one run can gather several failures. It is handed to
// g_kit only after RunGame has returned.
std::vector<std::string> g_failures;

// Starts from a cleared bank and sets kinds 0 to 4 to 500 each, so the player's funds are the same
// on every run, whatever the scenario gave.
CCurrency SpellSceneBank()
{
  CCurrency bank;
  bank.Clear();
  for (int kind = 0; kind < 5; ++kind)
    bank.Set(kind, 500);
  return bank;
}

CInterface* SpellSceneTop()
{
  return zvtest::SceneTop();
}

// Gives null when the top screen is of another type or there is none. The steps poll with it, so
// null reads as "not open yet" and is not an error by itself.
template <class Screen> Screen* SpellSceneTopAs()
{
  return dynamic_cast<Screen*>(SpellSceneTop());
}

// The first stack of another player (the neutral one included).
CKelmoraID SpellSceneEnemyStack(const IKelmoraObjectMap* map, const CKelmoraID& human)
{
  // Without a stack list the result is a default ID, the same as when no foreign stack is found.
  // The caller tells both cases by IsValid().
  const CKelStackList* stacks = GetStackList(map);
  if (stacks == nullptr)
    return CKelmoraID();
  for (const CKelmoraID& id : *stacks)
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(map, &id);
    // The owner is compared by value through Equal. The first match in list order wins, so the
    // choice depends on the order of the scenario's list.
    if (stack != nullptr && !CKelmoraID::Equal(stack->GetOwnerId(), &human))
      return id;
  }
  return CKelmoraID();
}

// A point of the map view on a cell the spell may be cast on now.
std::optional<POINT> SpellSceneTarget(CStratInterf* screen, CPhaseGame& phase, const CKelmoraID& spell)
{
  const SmartPtr<CIsoEngine> engine = CIsoEngine::Get();
  // The player's ID is dereferenced in the loop below, so a phase without a player has to be
  // turned away here.
  if (!engine || screen == nullptr || phase.GetPlayerId() == nullptr)
    return std::nullopt;
  // The scan keeps 60 pixels off each edge of the map area and moves 16 pixels at a time, row by
  // row. In an area 800 wide starting at 0, x runs 60, 76, 92 and so on while below 740. An area
  // of 120 pixels or less in either direction gives no points and so no target.
  const RECT area = screen->GetIsoArea();
  for (int y = area.top + 60; y < area.bottom - 60; y += 16)
    for (int x = area.left + 60; x < area.right - 60; x += 16)
    {
      SIsoCell cell;
      if (!engine->ScreenToCell(cell, POINT{x, y}))
        continue;
      const MapPosition position{cell.x, cell.y};
      // A result of 0 means the cast is allowed here. The check uses the client's object map and
      // the current player, so the answer holds for the moment of the call only.
      if (CheckSpellCast(spell, *phase.GetPlayerId(), position, phase.GetObjectMap()) != 0)
        continue;
      // A point well inside the cell, not on its edge.
      if (const std::optional<POINT> inside = zvtest::ScreenPointOfCell(position))
        return inside;
    }
  return std::nullopt;
}

POINT SpellSceneRow(CDialogInterf* dialog, const char* list, int row)
{
  // A missing dialog, a missing control and a control of another type all end as a null box, which
  // the next line turns into an empty rectangle instead of a crash.
  auto* box = dialog != nullptr ? dynamic_cast<CListBoxInterf*>(dialog->FindControl(list)) : nullptr;
  return zvtest::SceneKit::CentreOf(box != nullptr ? box->GetItemRect(row) : RECT{0, 0, 0, 0});
}

void SpellSceneFail(const std::string& what)
{
  g_failures.push_back(what);
}
}

int main(int argc, char** argv)
{
  // Both arguments are needed: argv[1] goes to RunGame as the installation folder and argv[2]
  // receives the pictures. Wrong usage exits with 2, apart from the 1 returned when the game
  // itself ends with an error.
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: spell_scene <EXE folder> <work folder>\n");
    return 2;
  }
  // The work folder must be set before Work() is read on the next line to create it.
  g_kit.SetWork(argv[2]);
  std::filesystem::create_directories(g_kit.Work());
  InstallScreens({ScreenKind::kStrategic, ScreenKind::kBeginTurn, ScreenKind::kIllusion,
                  ScreenKind::kLootRuin, ScreenKind::kOccupyCity, ScreenKind::kPickUpBag,
                  ScreenKind::kNobleResult, ScreenKind::kNobleAction, ScreenKind::kSpellCast,
                  ScreenKind::kWandScroll});
  // The book step waits for page 0 on the first opening, so no page remembered from before may be
  // left over.
  CSpellCastInterf::ForgetPages();
  // This and the variables below are captured by reference by the steps, and carry results from
  // one step to a later one. They are declared outside the callback, so they outlive every step,
  // and g_kit can still be finished after the game is gone.
  zvtest::SceneGame game;
  CKelmoraID human;
  CKelmoraID stack;
  CKelmoraID enemy;
  // Number of messages the host had counted when a step began. A step that must send exactly one
  // message waits for game.host.sent to reach this value plus one.
  int sent = 0;
  // Time of the last Enter in the step with the turn's hints. That step presses Enter several
  // times, so the age of the step cannot space the presses out.
  std::uint32_t pressed = 0;
  // Kept only to be compared with a later pointer. It is not dereferenced, since the screen it
  // names may be closed by then.
  CUpgradeLdrInterf* firstChoice = nullptr;
  std::optional<POINT> target;
  std::string gaveUp;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        // With the pointer hidden, its position stays out of the pictures that are compared.
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        // The steps and the helper lambdas below share this scope, and steps.Run is called at its
        // end, so the references the steps hold stay valid for the whole run.
        zvtest::LoopScript steps;
        // Looks the map screen up afresh at each call and gives null while another kind of screen
        // is current. It reads game.phase, so its first use comes after the step that calls
        // game.Start.
        auto strategic = [&] { return dynamic_cast<CStratInterf*>(game.phase->GetCurrentScreen()); };
        // The screen on top, shown, and given a moment, then its picture.
        auto shootTop = [&](CInterface* screen, const char* name)
        {
          // Returns false until the expected screen is on top, has been presented and the step is
          // at least 300 ms old, then saves the picture and returns true. Callers put it last in
          // their conditions or finish the step right after it, so a picture is taken once, when
          // everything else already holds.
          if (screen == nullptr || SpellSceneTop() != screen || !zvtest::SceneKit::Presented() ||
              steps.StepAge() < 300)
            return false;
          g_kit.Shoot(name);
          return true;
        };
        // Dereferences the map screen without a check, so it may be used only in steps that start
        // with the map as the current screen.
        auto click = [&](const char* button)
        { zvtest::SceneKit::Click(zvtest::SceneKit::CentreOf(strategic()->GetScreenDialog(), button)); };
        // Puts a command straight into the client's queue, where the client takes it up like one
        // that arrived from the server.
        auto enqueue = [&](const CCommandMsg& command) { game.client->GetCommandQueue()->Enqueue(command); };
        zvtest::SceneAddMenusStep(steps);
        zvtest::SceneAddStep(steps, "the skirmish starts on the map without a spell known",
                             [&]
                             {
                               // The order is turned round here: later passes leave through this
                               // branch and wait for the map, while the first pass falls through
                               // to the set-up below. The map must have been shown and the step be
                               // older than 300 ms.
                               if (!steps.IsStepStart())
                                 return strategic() != nullptr && zvtest::ScenePresented() &&
                                        steps.StepAge() > 300;
                               // Passed to game.Start, which calls it with the scenario and the
                               // player's ID. It fills human, stack and enemy for all later steps
                               // and brings the scenario to a known state.
                               auto prepare = [&](CKelmoraScenarioMap& scenario, const CKelmoraID& player)
                               {
                                 human = player;
                                 // The first stack found is kept: once stack is valid, the test
                                 // inside fails for the rest. The ID is taken only if the object
                                 // really exists in the scenario.
                                 for (const CKelmoraID& id : zvtest::ScenePlayerStacks(&scenario, &player))
                                 {
                                   const CKelStack* own = FindObjectAs<CKelStack>(&scenario, &id);
                                   if (own != nullptr && !stack.IsValid())
                                     stack = id;
                                 }
                                 // The later steps cast a spell and send a noble's mission, so the
                                 // player gets a fixed bank beforehand.
                                 ChangePlayerBank(&scenario, player, SpellSceneBank(), false);
                                 const CKelPlayer* self = FindObjectAs<CKelPlayer>(&scenario, &player);
                                 CPlayerKnownSpells* known = GetPlayerKnownSpells(self, &scenario);
                                 // Removing a spell changes the list being walked, so the loop
                                 // asks for the first entry again each time until none is left. A
                                 // player without a list of known spells skips it.
                                 while (known != nullptr && known->Begin() != known->End())
                                 {
                                   // The ID is copied, not referenced, because the entry it comes
                                   // from disappears in the removal that follows.
                                   const CKelmoraID first = *known->Begin();
                                   known->RemoveSpell(nullptr, first);
                                 }
                                 enemy = SpellSceneEnemyStack(&scenario, player);
                                 // The stealing grid needs something to show, and its step waits
                                 // for cell 0 to be selected, so the enemy stack is given an item.
                                 if (enemy.IsValid())
                                   zvtest::SceneGiveWearable(&scenario, enemy, g_failures);
                               };
                               // The tests run from left to right: game.Start runs prepare first,
                               // and only then can stack and enemy be checked. An ID still invalid
                               // here would make the noble and level steps meaningless.
                               if (!game.Start(g_failures, prepare) || !stack.IsValid() || !enemy.IsValid())
                                 SpellSceneFail("the skirmish gives the player no stack, or no other stack");
                               return false;
                             });
        zvtest::SceneAddStep(steps, "the turn begins with its report, Enter goes to the map",
                             [&]
                             {
                               if (steps.IsStepStart())
                               {
                                 CCmdTurnInfoMsg info(1, 0, 1);
                                 // The message names the player whose turn begins; here it is the
                                 // human one, so that this client shows the report.
                                 info.SetPlayerId(human);
                                 enqueue(info);
                                 return false;
                               }
                               auto* report = SpellSceneTopAs<CBeginTurnInterf>();
                               if (report != nullptr && zvtest::SceneKit::Presented() &&
                                   steps.StepAge() > 300)
                                 zvtest::SceneKit::PressKey(SDLK_RETURN);
                               // It is not enough that the map is on top: the stack panel must be
                               // showing too, which marks the map as ready for the cast button of
                               // the next step.
                               return SpellSceneTop() == strategic() &&
                                      strategic()->GetInfoPanel() == CStratInterf::Panel::kStack;
                             });
        zvtest::SceneAddStep(steps, "the cast button without a spell known gives its box",
                             [&]
                             {
                               if (steps.IsStepStart())
                               {
                                 click("BTN_CAST_SPELL");
                                 return false;
                               }
                               return shootTop(SpellSceneTopAs<CKelmoraMsgBox>(), "no-spell");
                             });
        zvtest::SceneAddStep(steps, "Enter closes the box",
                             [&]
                             {
                               // There is no return after the key, so the test below runs in this
                               // same pass as well. That does no harm, as it holds only once the
                               // box has gone and the map is on top.
                               if (steps.IsStepStart())
                                 zvtest::SceneKit::PressKey(SDLK_RETURN);
                               return SpellSceneTop() == strategic();
                             });
        zvtest::SceneAddStep(steps, "with spells learnt, the book opens on the first level",
                             [&]
                             {
                               if (steps.IsStepStart())
                               {
                                 CKelmoraScenarioMap* server = game.server.get();
                                 // The spells are taught in the server's copy, not in the
                                 // client's. A refusal is noted and the loop goes on, so each
                                 // refused spell adds its own failure.
                                 for (const CKelmoraID& spell : {kSpellSceneMend, kSpellSceneWeaken,
                                                                 kSpellSceneShroud, kSpellSceneBolt})
                                   if (!ApplyPlayerAddKnownSpell(human, spell, CTurnNumber(), server, 1))
                                     SpellSceneFail("the server's copy refuses a spell learnt");
                                 const CKelPlayer* self = FindObjectAs<CKelPlayer>(server, &human);
                                 if (self == nullptr || self->GetKnownSpellsId() == nullptr)
                                   SpellSceneFail("the player has no known spells");
                                 else
                                   game.ServerRefresh({human, *self->GetKnownSpellsId()});
                                 click("BTN_CAST_SPELL");
                                 return false;
                               }
                               // Pages count from 0 while levels count from 1: page 0 holds level
                               // 1.
                               auto* book = SpellSceneTopAs<CSpellCastInterf>();
                               return book != nullptr && book->GetPage() == 0 &&
                                      shootTop(book, "book-level1");
                             });
        zvtest::SceneAddStep(steps, "the key 3 turns to the third level",
                             [&]
                             {
                               // Key 3 is expected to give page 2, one less than the key. A book
                               // still on page 0 keeps the step waiting.
                               if (steps.IsStepStart())
                                 zvtest::SceneKit::PressKey(SDLK_3);
                               auto* book = SpellSceneTopAs<CSpellCastInterf>();
                               return book != nullptr && book->GetPage() == 2 &&
                                      shootTop(book, "book-level3");
                             });
        zvtest::SceneAddStep(steps, "the key 2 shows the fog, Enter hands it to the map",
                             [&]
                             {
                               if (steps.IsStepStart())
                               {
                                 zvtest::SceneKit::PressKey(SDLK_2);
                                 return false;
                               }
                               auto* book = SpellSceneTopAs<CSpellCastInterf>();
                               // Enter is held back until the book has turned to page 1, the step
                               // is older than 300 ms and the book allows the cast. Pressed
                               // earlier, it could act on the page of the step before.
                               if (book != nullptr && book->GetPage() == 1 && steps.StepAge() > 300 &&
                                   book->IsCastEnabled())
                               {
                                 zvtest::SceneKit::PressKey(SDLK_RETURN);
                                 return false;
                               }
                               CTaskManager* tasks = game.Tasks();
                               // Two things must hold: the spell task is the current one, and the
                               // book has closed, leaving the map on top. Either alone would let
                               // the next step aim too early.
                               return tasks != nullptr && dynamic_cast<CTaskCastSpell*>(tasks->PeekTask()) &&
                                      SpellSceneTop() == strategic();
                             });
        zvtest::SceneAddStep(steps, "the cursor over a valid cell, the map aims",
                             [&]
                             {
                               if (steps.IsStepStart())
                               {
                                 // Searched only now, with the map on top again and the spell in
                                 // hand. The point is kept in target, as the next step clicks the
                                 // same place.
                                 target = SpellSceneTarget(strategic(), *game.phase, kSpellSceneShroud);
                                 if (!target)
                                 {
                                   SpellSceneFail("no cell of the view takes the fog");
                                   return false;
                                 }
                                 zvtest::PushMouseMove(target->x, target->y);
                                 return false;
                               }
                               // The picture comes first and the checks of the panel after it.
                               // They are thus made once, on the panel as it was pictured, and the
                               // step ends whatever they find.
                               if (!shootTop(strategic(), "cast-aim"))
                                 return false;
                               // The panel shows the spell aimed: its icon, its name, no black box.
                               CDialogInterf* panel = strategic()->GetScreenDialog();
                               auto* icon =
                                   dynamic_cast<CPictureInterf*>(panel->FindControl("IMG_SPELL_ICON"));
                               auto* info =
                                   dynamic_cast<CTextBoxInterf*>(panel->FindControl("TXT_SPELL_INFO"));
                               const TStrategicSpell* shroud = GetGlobalSpell(kSpellSceneShroud);
                               if (icon == nullptr || icon->GetImage() == nullptr)
                                 SpellSceneFail("the spell panel shows no icon");
                               // Looks for the spell's name anywhere in the text, as the panel may
                               // show more than the name. A missing control or an unknown spell
                               // counts as the same failure.
                               if (info == nullptr || shroud == nullptr ||
                                   std::string(info->GetText()).find(shroud->GetName()) == std::string::npos)
                                 SpellSceneFail("the spell panel does not name the spell");
                               g_kit.ExpectNoBlackBox("cast-aim", panel->GetRect());
                               return true;
                             });
        zvtest::SceneAddStep(steps, "a click on the cell casts the spell",
                             [&]
                             {
                               if (steps.IsStepStart())
                               {
                                 // The count is read before the click, so the message caused by
                                 // the click is not included in it. With 5 sent before, the step
                                 // waits for 6.
                                 sent = game.host.sent;
                                 zvtest::SceneKit::Click(*target);
                                 return false;
                               }
                               CTaskManager* tasks = game.Tasks();
                               // Besides the one message sent, the spell task must have left the
                               // top of the task manager; otherwise the map would still be aiming
                               // when the noble's command arrives.
                               return game.host.sent == sent + 1 && tasks != nullptr &&
                                      dynamic_cast<CTaskCastSpell*>(tasks->PeekTask()) == nullptr;
                             });
        zvtest::SceneAddStep(steps, "a noble reaches an enemy stack: its missions",
                             [&]
                             {
                               if (steps.IsStepStart())
                               {
                                 // Exactly two missions are allowed. The next steps rely on it:
                                 // they expect two rows, with spying in row 0 and stealing in row
                                 // 1.
                                 NetIntSet actions;
                                 actions.Insert(LNobleActionCat::L_SPY.GetId());
                                 actions.Insert(LNobleActionCat::L_STEAL_ITEM.GetId());
                                 enqueue(CCmdNobleActionMsg(stack, enemy, actions));
                                 return false;
                               }
                               return shootTop(SpellSceneTopAs<CNobleActionInterf>(), "noble-missions");
                             });
        zvtest::SceneAddStep(
            steps, "stealing an item opens the enemy's items",
            [&]
            {
              auto* missions = SpellSceneTopAs<CNobleActionInterf>();
              if (steps.IsStepStart())
              {
                // The rows are counted before the click, because row 1 means stealing only if both
                // missions are offered.
                if (missions == nullptr || missions->GetRows().allowed.size() != 2)
                {
                  SpellSceneFail("the noble is not offered its two missions");
                  return false;
                }
                zvtest::SceneKit::Click(SpellSceneRow(missions->GetDialog(), "MLBOX_ACTIONS", 1));
                return false;
              }
              // The click on the row only selects it; Enter opens the grid. The 300 ms leave time
              // for the click to be taken in, and the test on the grid stops the presses once it
              // is open.
              if (missions != nullptr && steps.StepAge() > 300 && missions->GetStealGrid() == nullptr)
              {
                zvtest::SceneKit::PressKey(SDLK_RETURN);
                return false;
              }
              auto* grid = SpellSceneTopAs<CStealItemInterf>();
              // The grid must have its first cell selected before the picture is taken, so the
              // picture shows the same selection on each run.
              return grid != nullptr && grid->GetSelectedCell() == 0 && shootTop(grid, "steal-items");
            });
        zvtest::SceneAddStep(steps, "Esc goes back to the missions",
                             [&]
                             {
                               if (steps.IsStepStart())
                                 zvtest::SceneKit::PressKey(SDLK_ESCAPE);
                               auto* missions = SpellSceneTopAs<CNobleActionInterf>();
                               // Both tests are needed: the missions must be the top screen again
                               // and must have let go of the grid, or the next Enter could still
                               // meet it.
                               return missions != nullptr && missions->GetStealGrid() == nullptr;
                             });
        zvtest::SceneAddStep(steps, "spying is chosen and sent",
                             [&]
                             {
                               auto* missions = SpellSceneTopAs<CNobleActionInterf>();
                               if (steps.IsStepStart())
                               {
                                 sent = game.host.sent;
                                 // Row 0 is the spying mission. The missions screen is
                                 // dereferenced directly here, as the step before ended only with
                                 // that screen on top.
                                 zvtest::SceneKit::Click(
                                     SpellSceneRow(missions->GetDialog(), "MLBOX_ACTIONS", 0));
                                 return false;
                               }
                               // Enter is pressed only while nothing new has been sent. As soon as
                               // the count rises the presses stop, so no second message follows
                               // and no stray key reaches the map.
                               if (missions != nullptr && steps.StepAge() > 300 && game.host.sent == sent)
                               {
                                 zvtest::SceneKit::PressKey(SDLK_RETURN);
                                 return false;
                               }
                               return game.host.sent == sent + 1 && SpellSceneTop() == strategic();
                             });
        zvtest::SceneAddStep(
            steps, "the result of the mission shows",
            [&]
            {
              if (steps.IsStepStart())
              {
                // The enemy stack's ID fills both the third and the fourth place. The last
                // argument is 1 for a mission that succeeded; the failed one further down differs
                // only in its 0.
                enqueue(CCmdNobleResultMsg(stack, human, enemy, enemy, 0, LNobleActionCat::L_SPY.GetId(), 1));
                return false;
              }
              CNobleResultInterf* result = SpellSceneTopAs<CNobleResultInterf>();
              // A null result is fine here, as shootTop then returns false. Once it returns true
              // the pointer is known to be valid, and the picture box can be examined.
              if (!shootTop(result, "noble-result"))
                return false;
              if (!zvtest::SceneKit::ShowsWholePicture(result->GetDialog(), "IMG_ACTION"))
                SpellSceneFail("the mission's result picture is cut by its box");
              return true;
            });
        zvtest::SceneAddStep(steps, "Enter closes the result",
                             [&]
                             {
                               if (steps.IsStepStart())
                                 zvtest::SceneKit::PressKey(SDLK_RETURN);
                               return SpellSceneTop() == strategic();
                             });
        zvtest::SceneAddStep(
            steps, "a failed mission's result shows its picture whole",
            [&]
            {
              if (steps.IsStepStart())
              {
                // Same noble, same target and same mission as before, so only the outcome, the
                // last argument, changes what the screen shows.
                enqueue(CCmdNobleResultMsg(stack, human, enemy, enemy, 0, LNobleActionCat::L_SPY.GetId(), 0));
                return false;
              }
              CNobleResultInterf* result = SpellSceneTopAs<CNobleResultInterf>();
              if (!shootTop(result, "noble-failed"))
                return false;
              if (!zvtest::SceneKit::ShowsWholePicture(result->GetDialog(), "IMG_ACTION"))
                SpellSceneFail("the failed mission's picture is cut by its box");
              return true;
            });
        zvtest::SceneAddStep(steps, "Enter closes the failed result",
                             [&]
                             {
                               if (steps.IsStepStart())
                                 zvtest::SceneKit::PressKey(SDLK_RETURN);
                               return SpellSceneTop() == strategic();
                             });
        zvtest::SceneAddStep(
            steps, "the next turn begins with its report",
            [&]
            {
              if (steps.IsStepStart())
              {
                CKelmoraScenarioMap* server = game.server.get();
                // Two levels for the player's leader, one for the other player's,
                // which the player is not asked about.
                CKelStack* risen = FindObjectAs<CKelStack>(server, &stack);
                CKelStack* other = FindObjectAs<CKelStack>(server, &enemy);
                // The leader stands at his second level, whose
                // gifts he has not all (a Captain carries the
                // first level's banners already).
                const CKelmoraID leader = risen != nullptr ? *risen->GetLeaderId() : CKelmoraID();
                // Without the player's stack, leader stays an invalid ID and next stays null, and
                // the following test reports it without using either.
                IUsUnit* next = risen != nullptr ? GetLeaderUpgradeType(server, leader) : nullptr;
                // The unit is raised to the type found for its next level before the count of
                // gifts is looked at, since the rise may add to that count itself.
                if (next == nullptr || !ApplyUpgradeUnit(leader, *next->GetId(), stack, server, 1))
                  SpellSceneFail("the server's copy cannot raise the leader");
                // The rise may have given one already.
                bool given =
                    risen != nullptr && other != nullptr && other->ChangeUpgradeCount(server, nullptr, true);
                // Tops the count up to 2: if the rise already gave one, the loop runs once, and if
                // it gave none, twice. A refused change clears given, which ends the loop instead
                // of repeating it for ever. The flag is also false when risen is null, so the
                // pointer is not used then.
                while (given && risen->GetUpgradeCount() < 2)
                  given = risen->ChangeUpgradeCount(server, nullptr, true);
                if (!given)
                  SpellSceneFail("the server's copy gives the leaders no new level");
                // The two stacks and the raised leader are refreshed before the turn message is
                // queued, so the client knows of the new levels when the turn begins.
                game.ServerRefresh({stack, enemy, leader});
                CCmdTurnInfoMsg info(2, 0, 1);
                info.SetPlayerId(human);
                enqueue(info);
                return false;
              }
              // The step ends with the report still open; the next one starts by pressing Enter on
              // it.
              return SpellSceneTopAs<CBeginTurnInterf>() != nullptr && zvtest::SceneKit::Presented() &&
                     steps.StepAge() > 300;
            });
        zvtest::SceneAddStep(steps, "after the report and the turn's hints, the leader chooses its gift",
                             [&]
                             {
                               if (steps.IsStepStart())
                               {
                                 zvtest::SceneKit::PressKey(SDLK_RETURN);
                                 // Restarts the wait at each press. A box must therefore stay 300
                                 // ms after the last Enter before the next one, and one key is not
                                 // followed at once by another that skips a box.
                                 pressed = SDL_GetTicks();
                                 return false;
                               }
                               // The scenario's hints of the turn come first, one box each.
                               if (SpellSceneTopAs<CKelmoraMsgBox>() != nullptr &&
                                   zvtest::SceneKit::Presented() && SDL_GetTicks() - pressed > 300)
                               {
                                 zvtest::SceneKit::PressKey(SDLK_RETURN);
                                 pressed = SDL_GetTicks();
                                 return false;
                               }
                               auto* choice = SpellSceneTopAs<CUpgradeLdrInterf>();
                               // An empty list of gifts is reported apart from a screen that has
                               // not opened yet, which leaves choice null and just keeps the step
                               // waiting.
                               if (choice != nullptr && choice->GetChoices().empty())
                               {
                                 SpellSceneFail("the leader is offered no gift");
                                 return false;
                               }
                               // Two waits apply: 300 ms since the last Enter, and the 300 ms of
                               // step age inside shootTop. The first matters after a long row of
                               // hints, when the step itself is already old.
                               return choice != nullptr && SDL_GetTicks() - pressed > 300 &&
                                      shootTop(choice, "level-up");
                             });
        zvtest::SceneAddStep(steps, "Enter sends the gift and the second level asks again",
                             [&]
                             {
                               if (steps.IsStepStart())
                               {
                                 sent = game.host.sent;
                                 // Remembered before Enter, so that the screen for the second
                                 // level can be told from the one being closed.
                                 firstChoice = SpellSceneTopAs<CUpgradeLdrInterf>();
                                 zvtest::SceneKit::PressKey(SDLK_RETURN);
                                 return false;
                               }
                               auto* choice = SpellSceneTopAs<CUpgradeLdrInterf>();
                               // A different pointer shows that a new choice has opened, and the
                               // stack's ID that it is still for the player's own leader. Exactly
                               // one message must have gone out, so the first gift was sent once.
                               return game.host.sent == sent + 1 && choice != nullptr &&
                                      choice != firstChoice && choice->GetStackId() == stack &&
                                      shootTop(choice, "level-up-second");
                             });
        zvtest::SceneAddStep(steps, "Enter sends the second gift and the map comes back",
                             [&]
                             {
                               if (steps.IsStepStart())
                               {
                                 sent = game.host.sent;
                                 zvtest::SceneKit::PressKey(SDLK_RETURN);
                               }
                               // No third choice may follow: the count was raised to 2 and both
                               // are now used, so the map has to be on top after this single
                               // message.
                               return game.host.sent == sent + 1 && SpellSceneTop() == strategic();
                             });
        zvtest::SceneAddEndStep(steps, game);
        // Runs the steps in the order they were added and returns a text telling where the run
        // stopped, which is judged after RunGame.
        gaveUp = steps.Run(shell);
        game.End();
        return 0;
      },
      argv[1]);
  // The failures go to the kit before Finish, which works out the status from what it has been
  // told by then.
  for (const std::string& failure : g_failures)
    g_kit.Fail(failure);
  // The text "the game ends" is the expected way to stop and is passed on as an empty string. Any
  // other text is handed over as it is, as the place where the run got stuck.
  const int status = g_kit.Finish(gaveUp == "the game ends" ? std::string() : gaveUp, "spells-");
  // An error code from the game itself outweighs the pictures: the program then returns 1 even if
  // every comparison went well.
  return code == 0 ? status : 1;
}
