// The selected stack's task as a player uses it, on a virtual X screen: the
// sample skirmish with a neutral stack and a bag of items brought near the
// player's capital. A click on the capital's corner selects the stack
// inside; a click on an open cell shows the walk; a second click sends it
// and the stack walks as the server answers (the map locks and unlocks).
// Two clicks on the bag walk onto it and pick it up: each kind of item
// shows in a popup of its own. The right button opens nothing on a fogged
// cell and the neutral stack's page on it (through a stand-in of the
// encyclopedia). Tab selects the next stack, guard keeps it and goes on,
// and Tab comes back past it. The neutral stack shows the attack cursor,
// the target marker and its walk, and a second click on it starts a
// battle. Two clicks on the gate of the emptied capital lead the second
// stack in; there its rod button tells in a box why no rod is planted, and
// the right button on the race panel asks for the first race's page.
// Each screen's picture is saved and compared with a screenshot, and kept
// in $ZV_SCREEN_DIR. Run by run-on-xvfb.sh:
//   map_tasks <installation EXE folder> <work folder>
#include "App/Phases/CPhaseGame.h"
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/Shell/CUIManager.h"
#include "Base/Shell/DeleteLater.h"
#include "CellPoints.h"
#include "Client/Commands/CommandTypes.h"
#include "Client/Session/CCommandQueue.h"
#include "Client/Session/CKelClient.h"
#include "Data/Enums/Enumerations.h"
#include "Data/World/CTurnNumber.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Tables/BagImg.h"
#include "ImgLib/Tables/ImgData.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/InterfaceState.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Tasks/CTaskMsgBox.h"
#include "LoopScript.h"
#include "Popups/Events/CItemInterf.h"
#include "Popups/Events/CTaskPickupBag.h"
#include "Popups/Install/InstallScreens.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Scenario/Storage/CSaveDescriptionBlock.h"
#include "Scenario/Storage/SaveFileHeader.h"
#include "Scenario/Units/UnitQueries.h"
#include "Scenario/Visitors/Bags/CVisitorCreateBag.h"
#include "Scenario/Visitors/CScenarioVisitor.h"
#include "Scenario/Visitors/Items/CVisitorCreateItem.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackOwner.h"
#include "Scenario/Visitors/Stacks/CVisitorCreateStack.h"
#include "Scenario/Visitors/Stacks/CVisitorMoveStack.h"
#include "SceneKit.h"
#include "ScreenShots.h"
#include "Server/Rules/BagImages.h"
#include "SkirmishStart.h"
#include "Strategic/Battle/Task/CTaskBattle.h"
#include "Strategic/Paths/CMovePathDisplay.h"
#include "Strategic/Tasks/CTaskSelectUnit.h"
#include "Strategic/Tasks/MapCells.h"
#include "Strategic/Tasks/StratCursors.h"
#include "Strategic/Views/CStratInterf.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

std::string g_work;
std::vector<std::string> g_failures;
std::vector<std::string> g_shots;

bool Shoot(const std::string& name)
{
  const bool saved = zvtest::SavePicture(g_work + "/" + name + ".bmp") &&
                     zvtest::TakeScreenDump(g_work + "/" + name + ".xwd");
  if (!saved)
    g_failures.push_back("no picture of " + name);
  g_shots.push_back(name);
  return saved;
}

void Fail(const std::string& text)
{
  g_failures.push_back(text);
}

std::string CellText(const MapPosition& cell)
{
  return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
}

// A screen point inside the cell, or none when it is not in the view.
std::optional<POINT> PointOf(const MapPosition& cell)
{
  return zvtest::ScreenPointOfCell(cell);
}

void ClickPoint(const POINT& at)
{
  zvtest::PushMouseMove(at.x, at.y);
  zvtest::PushMouseButton(true, at.x, at.y);
  zvtest::PushMouseButton(false, at.x, at.y);
}

void Click(const MapPosition& cell)
{
  const std::optional<POINT> at = PointOf(cell);
  if (!at)
  {
    Fail("the cell " + CellText(cell) + " is not on the screen");
    return;
  }
  ClickPoint(*at);
}

// The screen's cursor for the cell, asked as the cursor overlay asks at
// each present: the overlay is hidden in this run (so that the pictures do
// not depend on where the pointer rests), and the map task's target marker
// follows these questions.
void AskCursor(CInterface* screen, const MapPosition& cell)
{
  const std::optional<POINT> at = PointOf(cell);
  CInterfCursor* cursor = nullptr;
  if (screen != nullptr && at)
    screen->FindCursor(&cursor, *at);
}

// The first bag picture of the image tables (the server's own choice is
// made only once a server runs).
std::string BagPicture()
{
  const SmartPtr<ImgData> tables = ImgData::Get();
  if (tables && tables->GetBags().GetCount() > 0)
    return tables->GetBags().GetName(0);
  return kWaterBagImage;
}

// A new bag on the cell holding a new item of each type.
bool AddBag(IKelmoraObjectMap* map, const MapPosition& cell, const std::vector<const char*>& itemTypes)
{
  if (!ApplyCreateBag(cell, BagPicture().c_str(), map, CScenarioVisitor::kChange))
    return false;
  const CKelmoraPlan* plan = GetKelmoraPlan(map);
  const CKelmoraID* bag = plan != nullptr ? plan->FindObjectAt(cell, CKelBag::kIdType) : nullptr;
  if (bag == nullptr)
    return false;
  for (const char* type : itemTypes)
    if (!ApplyCreateItem(*bag, CKelmoraID(type), map, CScenarioVisitor::kChange))
      return false;
  return true;
}

// A second stack of the stack's owner on the cell, led by a new leader of
// the same type.
bool AddStackLike(IKelmoraObjectMap* map, const CKelStack& model, const MapPosition& cell)
{
  const CKelmoraID* leaderType = GetUnitTypeId(model.GetLeaderId(), map);
  if (leaderType == nullptr ||
      !ApplyCreateStack(*leaderType, cell, CTurnNumber(1), map, CScenarioVisitor::kChange))
    return false;
  const std::optional<CKelmoraID> made = GetStackAtCell(map, cell);
  return made && ApplyChangeStackOwner(*made, model.GetOwnerId(), map, CScenarioVisitor::kChange);
}

// The sample skirmish with its first neutral stack moved to the cell at
// offset from the corner of the first player's capital (the one nearest the
// map's origin), a bag of items at bagOffset and a second stack of the
// player at secondOffset, written to the file. The capital's corner comes
// back.
std::optional<MapPosition> WriteScenarioWithNeutralNear(const std::string& file, const MapPosition& offset,
                                                        const MapPosition& bagOffset,
                                                        const std::vector<const char*>& bagItems,
                                                        const MapPosition& secondOffset)
{
  const std::string sample = zvtest::CSkirmishStart::SampleFile();
  CKelmoraID scenarioId = CKelmoraID::Invalid();
  CSaveDescriptionBlock block;
  if (!ReadSaveFileHeader(sample.c_str(), &scenarioId, block.Data()))
    return std::nullopt;
  auto map = std::make_unique<CKelmoraScenarioMap>(scenarioId);
  {
    CKelStreamEnvFile in(sample.c_str(), &scenarioId);
    if (!map->Stream(&in))
      return std::nullopt;
  }
  std::optional<MapPosition> corner;
  std::optional<CKelmoraID> neutral;
  const CKelStack* own = nullptr;
  for (const CKelmoraID& id : *GetStackList(map.get()))
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(map.get(), &id);
    if (stack == nullptr)
      continue;
    if (stack->GetOwnerId() == nullptr && !neutral)
      neutral = id;
    if (stack->GetOwnerId() != nullptr && stack->GetInsideId() != nullptr)
    {
      const MapPosition at = GetFortificationCorner(*stack->GetInsideId(), map.get());
      if (!corner || at.x + at.y < corner->x + corner->y)
      {
        corner = at;
        own = stack;
      }
    }
  }
  if (!corner || !neutral)
    return std::nullopt;
  const MapPosition target{corner->x + offset.x, corner->y + offset.y};
  if (!ApplyMoveStack(*neutral, target, map.get(), CScenarioVisitor::kChange) ||
      !AddBag(map.get(), MapPosition{corner->x + bagOffset.x, corner->y + bagOffset.y}, bagItems) ||
      !AddStackLike(map.get(), *own, MapPosition{corner->x + secondOffset.x, corner->y + secondOffset.y}))
    return std::nullopt;
  CKelStreamEnvFile out(file.c_str(), map->GetScenarioId(), static_cast<const void*>(block.Data()));
  if (!map->Stream(&out))
    return std::nullopt;
  return corner;
}

struct SGame
{
  std::unique_ptr<zvtest::CSkirmishStart> harness;
  MapPosition corner{-1, -1};
  CKelmoraID stack;
  // The next stack of the player (the stack itself when it is the only one).
  CKelmoraID other;
  // What the pick-up showed before a button.
  CInterface* shown = nullptr;
  // The pages the right button opened, through the stand-in encyclopedia.
  std::vector<CKelmoraID> pages;
  // The races whose page the race panel asked for.
  std::vector<int> races;
  // The pointer has moved after the pick-up.
  bool moved = false;

  CPhaseGame* Phase() const { return harness ? dynamic_cast<CPhaseGame*>(harness->GetGamePhase()) : nullptr; }
  CStratInterf* Screen() const
  {
    CPhaseGame* phase = Phase();
    return phase != nullptr ? dynamic_cast<CStratInterf*>(phase->GetCurrentScreen()) : nullptr;
  }
  bool Playing() const
  {
    CStratInterf* screen = Screen();
    return screen != nullptr && Phase()->IsMyTurn() && !screen->IsMapLocked() &&
           screen->GetInfoPanel() == CStratInterf::Panel::kStack;
  }
  CTaskSelectUnit* Task() const
  {
    CStratInterf* screen = Screen();
    return screen != nullptr ? dynamic_cast<CTaskSelectUnit*>(screen->GetTaskManager()->PeekTask()) : nullptr;
  }
  CTaskPickupBag* Pickup() const
  {
    CStratInterf* screen = Screen();
    return screen != nullptr ? dynamic_cast<CTaskPickupBag*>(screen->GetTaskManager()->PeekTask()) : nullptr;
  }
  const CKelStack* Stack() const
  {
    return Phase() != nullptr ? FindObjectAs<CKelStack>(Phase()->GetObjectMap(), &stack) : nullptr;
  }
  MapPosition Cell(int dx, int dy) const { return MapPosition{corner.x + dx, corner.y + dy}; }
  // The screen outlives the client by a loop pass, so its task, which may
  // hold a command of the client's queue (the battle's start), ends first.
  void End()
  {
    if (CStratInterf* screen = Screen())
      screen->GetTaskManager()->SetTask(nullptr);
    harness.reset();
  }
};

// The neutral stack stands two cells beyond the first walk's end, a bag
// of two items of one kind and one of another beside it.
const MapPosition kWalkEnd{2, 0};
const MapPosition kNeutral{4, 2};
const MapPosition kBag{3, 0};
const std::vector<const char*> kBagItems{"G000IG0001", "G000IG0001", "G000IG0002"};
// The player's second stack, below the capital.
const MapPosition kSecond{0, 3};

void PressKey(int key)
{
  zvtest::PushKey(true, key);
  zvtest::PushKey(false, key);
}

void RightClick(const POINT& at)
{
  zvtest::PushMouseMove(at.x, at.y);
  zvtest::PushMouseButton(true, at.x, at.y, true);
  zvtest::PushMouseButton(false, at.x, at.y, true);
}

// A cell on the screen near the corner that the player's fog hides.
std::optional<MapPosition> FindFoggedCell(const SGame& game)
{
  for (int dy = -8; dy <= 12; ++dy)
    for (int dx = -8; dx <= 12; ++dx)
    {
      const MapPosition cell = game.Cell(dx, dy);
      if (cell.x >= 0 && cell.y >= 0 && PointOf(cell) &&
          GetPlayerCellFog(game.Phase()->GetObjectMap(), *game.Phase()->GetPlayerId(), cell))
        return cell;
    }
  return std::nullopt;
}

// The centre of a control of the strategic screen's panel.
std::optional<POINT> ControlPoint(CStratInterf* screen, const char* name)
{
  CInterface* control = screen != nullptr && screen->GetScreenDialog() != nullptr
                            ? screen->GetScreenDialog()->FindControl(name)
                            : nullptr;
  if (control == nullptr)
    return std::nullopt;
  const RECT r = control->GetRect();
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Whether the panel's picture shows something.
bool ShowsPicture(CStratInterf* screen, const char* name)
{
  CInterface* control = screen != nullptr && screen->GetScreenDialog() != nullptr
                            ? screen->GetScreenDialog()->FindControl(name)
                            : nullptr;
  auto* picture = dynamic_cast<CPictureInterf*>(control);
  return picture != nullptr && picture->GetImage() != nullptr;
}

// Whether the panel's button may be pressed.
bool IsEnabled(CStratInterf* screen, const char* name)
{
  CInterface* control = screen != nullptr && screen->GetScreenDialog() != nullptr
                            ? screen->GetScreenDialog()->FindControl(name)
                            : nullptr;
  return control != nullptr && control->GetState() != IS_DISABLED;
}

bool IsSelected(const SGame& game, const CKelmoraID& stack)
{
  CStratInterf* screen = game.Screen();
  const CKelmoraID* selected = screen != nullptr ? screen->GetSelectedObject() : nullptr;
  return selected != nullptr && *selected == stack;
}
}

int main(int argc, char** argv)
{
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: map_tasks <EXE folder> <work folder>\n");
    return 2;
  }
  g_work = argv[2];
  const std::string saves = g_work + "/saves";
  fs::remove_all(saves);
  fs::create_directories(saves);
  std::string gaveUp;
  SGame game;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        // The turn's report (kBeginTurn) is another run's (game_scene): the map shows at once.
        InstallScreens({ScreenKind::kStrategic, ScreenKind::kIllusion, ScreenKind::kLootRuin,
                        ScreenKind::kOccupyCity, ScreenKind::kPickUpBag, ScreenKind::kNobleResult});
        // The encyclopedia's stand-in: the pages asked for are written down.
        CPhaseGame::SetEncyclopediaOpener([&](CPhaseGame&, const CKelmoraID& subject, int)
                                          { game.pages.push_back(subject); });
        CPhaseGame::SetRaceEncyclopediaOpener([&](CPhaseGame&, const LRaceCategory& race)
                                              { game.races.push_back(race.GetId()); });
        CKelmora& application = CKelmora::GetInstance();
        application.SetQuitConfirm(false);
        zvtest::LoopScript script;
        script.Add("the program has started", [&] { return application.GetMenuPhase() != nullptr; });
        script.Add("the skirmish shows its map on the player's first turn",
                   [&]
                   {
                     if (script.IsStepStart())
                     {
                       const std::string file = g_work + "/neutral-near.sg";
                       const std::optional<MapPosition> corner =
                           WriteScenarioWithNeutralNear(file, kNeutral, kBag, kBagItems, kSecond);
                       if (!corner)
                         Fail("the scenario with the neutral stack near was not written");
                       game.corner = corner.value_or(MapPosition{-1, -1});
                       application.SetGameKind(true, false);
                       game.harness = std::make_unique<zvtest::CSkirmishStart>(
                           saves,
                           [&](CKelClient* client, bool newGame)
                           { return application.CreateGamePhase(client, newGame); },
                           file);
                       if (!game.harness->Start(false))
                         Fail("the skirmish did not start");
                       else
                         game.harness->GetClient()->GetCommandQueue()->RemoveNotify(game.harness.get());
                     }
                     return game.Playing() && zvtest::SceneKit::Presented() && script.StepAge() >= 800;
                   });
        script.Add("a click on the capital's corner selects the stack inside",
                   [&]
                   {
                     if (script.IsStepStart())
                       Click(game.corner);
                     CTaskSelectUnit* task = game.Task();
                     if (task == nullptr || !zvtest::SceneKit::Presented() || script.StepAge() < 300)
                       return false;
                     game.stack = task->GetStackId();
                     const CKelmoraID* selected = game.Screen()->GetSelectedObject();
                     if (selected == nullptr || !(*selected == game.stack))
                       Fail("the screen does not hold the task's stack as its selection");
                     if (!ShowsPicture(game.Screen(), "IMG_LEADER"))
                       Fail("the panel shows no face of the selected stack's leader");
                     return Shoot("selected");
                   });
        script.Add("a click on an open cell shows the walk there",
                   [&]
                   {
                     const MapPosition cell = game.Cell(kWalkEnd.x, kWalkEnd.y);
                     if (script.IsStepStart())
                     {
                       const TargetCursor cursor = game.Task()->ChooseTargetCursor(cell);
                       if (cursor.cursor != StratCursor::kMove || !cursor.target)
                         Fail("an open cell shows the cursor " + std::to_string(cursor.cursor));
                       Click(cell);
                     }
                     CTaskSelectUnit* task = game.Task();
                     if (task == nullptr || !task->GetMovePath().IsValid() ||
                         !zvtest::SceneKit::Presented() || script.StepAge() < 300)
                       return false;
                     const auto stored = game.Phase()->GetStackRoster().GetDestination(game.stack);
                     if (!stored || !(stored->cell == cell))
                       Fail("the walk's end was not kept for the stack");
                     return Shoot("path");
                   });
        script.Add("a second click walks the stack there",
                   [&]
                   {
                     const MapPosition cell = game.Cell(kWalkEnd.x, kWalkEnd.y);
                     if (script.IsStepStart())
                       Click(cell);
                     const CKelStack* stack = game.Stack();
                     if (stack == nullptr || !(*stack->GetPosition() == cell) || !game.Playing() ||
                         !zvtest::SceneKit::Presented() || script.StepAge() < 500)
                       return false;
                     if (game.Phase()->GetStackRoster().GetDestination(game.stack))
                       Fail("the walk's end stays kept after the stack got there");
                     if (IsEnabled(game.Screen(), "BTN_PICK_UP_DROP") !=
                         (stack->GetInventory()->GetItemCount() > 0))
                       Fail("the pick-up and drop button does not follow the stack's inventory");
                     return Shoot("moved");
                   });
        script.Add("a click on the bag shows the walk onto it",
                   [&]
                   {
                     const MapPosition cell = game.Cell(kBag.x, kBag.y);
                     if (script.IsStepStart())
                     {
                       const TargetCursor cursor = game.Task()->ChooseTargetCursor(cell);
                       if (cursor.cursor != StratCursor::kPickUpBag || !cursor.target)
                         Fail("the bag shows the cursor " + std::to_string(cursor.cursor));
                       Click(cell);
                     }
                     CTaskSelectUnit* task = game.Task();
                     return task != nullptr && task->GetMovePath().IsValid() &&
                            zvtest::SceneKit::Presented() && script.StepAge() >= 300;
                   });
        script.Add("a second click picks the bag up and shows the first kind of its items",
                   [&]
                   {
                     if (script.IsStepStart())
                       Click(game.Cell(kBag.x, kBag.y));
                     CTaskPickupBag* pickup = game.Pickup();
                     if (pickup == nullptr || dynamic_cast<CItemInterf*>(pickup->GetShown()) == nullptr ||
                         !zvtest::SceneKit::Presented() || script.StepAge() < 500)
                       return false;
                     if (pickup->CountLeft() != 1)
                       Fail("the bag shows " + std::to_string(pickup->CountLeft() + 1) +
                            " kinds of item, not 2");
                     return Shoot("bag-first-item");
                   });
        script.Add("the item's button shows the next kind",
                   [&]
                   {
                     if (script.IsStepStart())
                     {
                       game.shown = game.Pickup() != nullptr ? game.Pickup()->GetShown() : nullptr;
                       PressKey(SDLK_RETURN);
                     }
                     CTaskPickupBag* pickup = game.Pickup();
                     if (pickup == nullptr || pickup->CountLeft() != 0 || pickup->GetShown() == game.shown ||
                         !zvtest::SceneKit::Presented() || script.StepAge() < 300)
                       return false;
                     return Shoot("bag-second-item");
                   });
        script.Add("the last item's button ends the pick-up with the bag gone",
                   [&]
                   {
                     if (script.IsStepStart())
                       PressKey(SDLK_RETURN);
                     // The map makes its stack's task anew at the pointer's next move.
                     if (game.Pickup() == nullptr && game.Task() == nullptr && !game.moved)
                     {
                       zvtest::PushMouseMove(8, 8);
                       game.moved = true;
                     }
                     if (game.Task() == nullptr || !game.Playing() || !zvtest::SceneKit::Presented() ||
                         script.StepAge() < 300)
                       return false;
                     const CKelmoraPlan* plan = game.Phase()->GetPlan();
                     if (plan != nullptr &&
                         plan->FindObjectAt(game.Cell(kBag.x, kBag.y), CKelBag::kIdType) != nullptr)
                       Fail("the bag stays on the map after it was picked up");
                     if (!IsEnabled(game.Screen(), "BTN_PICK_UP_DROP"))
                       Fail("the pick-up and drop button stays off with the bag's items carried");
                     return Shoot("bag-taken");
                   });
        script.Add("a right click on a fogged cell opens nothing",
                   [&]
                   {
                     if (script.IsStepStart())
                     {
                       const std::optional<MapPosition> fogged = FindFoggedCell(game);
                       if (!fogged)
                         Fail("no fogged cell is on the screen");
                       else
                         RightClick(*PointOf(*fogged));
                     }
                     if (script.StepAge() < 400)
                       return false;
                     if (!game.pages.empty())
                       Fail("a right click on a fogged cell opened a page");
                     return true;
                   });
        script.Add("a right click on the neutral stack opens its page",
                   [&]
                   {
                     const MapPosition cell = game.Cell(kNeutral.x, kNeutral.y);
                     if (script.IsStepStart())
                     {
                       game.pages.clear();
                       if (const std::optional<POINT> at = PointOf(cell))
                         RightClick(*at);
                     }
                     if (game.pages.empty())
                       return false;
                     const std::optional<CKelmoraID> neutral =
                         GetStackAtCell(game.Phase()->GetObjectMap(), cell);
                     if (game.pages.size() != 1 || !neutral || !(game.pages.front() == *neutral))
                       Fail("the right click did not open the neutral stack's page alone");
                     return true;
                   });
        script.Add("Tab selects the next stack of the player",
                   [&]
                   {
                     if (script.IsStepStart())
                     {
                       game.other = game.Phase()->GetStackRoster().Next(&game.stack).value_or(game.stack);
                       PressKey(SDLK_TAB);
                     }
                     if (!IsSelected(game, game.other) || game.Task() == nullptr ||
                         !zvtest::SceneKit::Presented() || script.StepAge() < 300)
                       return false;
                     if (game.other == game.stack)
                       Fail("the player has one stack only: Tab has nothing to go to");
                     return Shoot("next-stack");
                   });
        // The gate, the capital's 2 x 2 corner block (the rest of the
        // castle selects the capital): the second stack, fresh, walks in
        // there. The capital's corner is known once the game runs.
        const auto castle = [&game] { return game.Cell(-1, -1); };
        script.Add("a click on the gate of the empty capital shows the walk in, not the capital",
                   [&]
                   {
                     if (script.IsStepStart())
                       Click(castle());
                     CTaskSelectUnit* task = game.Task();
                     if (task == nullptr || !task->GetMovePath().IsValid() ||
                         !zvtest::SceneKit::Presented() || script.StepAge() < 300)
                       return false;
                     if (!IsSelected(game, game.other))
                       Fail("the click on the gate selected the capital instead of leading the stack in");
                     return Shoot("castle-path");
                   });
        script.Add("a second click on the gate leads the stack into the capital",
                   [&]
                   {
                     if (script.IsStepStart())
                     {
                       Click(castle());
                       game.moved = false;
                     }
                     const CKelStack* stack =
                         FindObjectAs<CKelStack>(game.Phase()->GetObjectMap(), &game.other);
                     if (stack == nullptr || stack->GetInsideId() == nullptr || !game.Playing())
                       return false;
                     // The map makes its stack's task anew at the pointer's next move.
                     if (game.Task() == nullptr && !game.moved)
                     {
                       zvtest::PushMouseMove(8, 8);
                       game.moved = true;
                     }
                     return game.Task() != nullptr && IsSelected(game, game.other) &&
                            zvtest::SceneKit::Presented() && script.StepAge() >= 500 &&
                            Shoot("castle-entered");
                   });
        script.Add("the rod button of a stack inside the capital tells why no rod is planted",
                   [&]
                   {
                     if (script.IsStepStart())
                     {
                       if (const std::optional<POINT> at = ControlPoint(game.Screen(), "BTN_DROP_ROD"))
                         ClickPoint(*at);
                       else
                         Fail("the panel has no rod button");
                     }
                     CTaskManager* tasks =
                         game.Screen() != nullptr ? game.Screen()->GetTaskManager() : nullptr;
                     if (tasks == nullptr || dynamic_cast<CTaskMsgBox*>(tasks->PeekTask()) == nullptr ||
                         !zvtest::SceneKit::Presented() || script.StepAge() < 300)
                       return false;
                     return Shoot("rod-refused");
                   });
        script.Add("Enter closes the rod's box",
                   [&]
                   {
                     if (script.IsStepStart())
                       PressKey(SDLK_RETURN);
                     CTaskManager* tasks =
                         game.Screen() != nullptr ? game.Screen()->GetTaskManager() : nullptr;
                     return tasks != nullptr && dynamic_cast<CTaskMsgBox*>(tasks->PeekTask()) == nullptr &&
                            zvtest::SceneKit::Presented() && script.StepAge() >= 300;
                   });
        script.Add("the right button on the race panel's first entry opens that race's page",
                   [&]
                   {
                     CStratInterf* screen = game.Screen();
                     CInterface* entry = screen != nullptr && screen->GetIsoDialog() != nullptr
                                             ? screen->GetIsoDialog()->FindControl("IMG_RACE_1")
                                             : nullptr;
                     if (script.IsStepStart())
                     {
                       game.races.clear();
                       if (entry == nullptr)
                         Fail("the race panel has no first entry");
                       else
                         RightClick(POINT{(entry->GetRect().left + entry->GetRect().right) / 2,
                                          (entry->GetRect().top + entry->GetRect().bottom) / 2});
                     }
                     if (entry == nullptr)
                       return true;
                     if (game.races.empty())
                       return false;
                     // The entries follow the players' ids: the first is the lowest.
                     const CKelPlayerList* players = GetPlayerList(game.Phase()->GetObjectMap());
                     std::vector<CKelmoraID> ids(players->Begin(), players->End());
                     std::sort(ids.begin(), ids.end());
                     const CKelPlayer* first =
                         FindObjectAs<CKelPlayer>(game.Phase()->GetObjectMap(), &ids.front());
                     if (game.races.size() != 1 || first == nullptr || first->GetRaceCategory() == nullptr ||
                         game.races.front() != first->GetRaceCategory()->GetId())
                       Fail("the race entry did not open its own race's page alone");
                     return true;
                   });
        script.Add("guard keeps the selected stack where it is and goes on to the next",
                   [&]
                   {
                     if (script.IsStepStart())
                     {
                       if (const std::optional<POINT> at = ControlPoint(game.Screen(), "BTN_GUARD"))
                         ClickPoint(*at);
                       else
                         Fail("the panel has no guard button");
                     }
                     if (!game.Phase()->GetStackRoster().IsDone(game.other))
                       return false;
                     const bool alone = game.other == game.stack;
                     return (alone || !IsSelected(game, game.other)) && zvtest::SceneKit::Presented() &&
                            script.StepAge() >= 300;
                   });
        script.Add("Tab comes back to the walking stack, passing over the guarding one",
                   [&]
                   {
                     const bool alone = game.other == game.stack;
                     if (alone)
                       return true;
                     if (IsSelected(game, game.stack) && game.Task() != nullptr &&
                         zvtest::SceneKit::Presented())
                       return true;
                     if (IsSelected(game, game.other))
                       Fail("Tab selected the guarding stack");
                     if (script.StepAge() % 400 == 0 || script.IsStepStart())
                       PressKey(SDLK_TAB);
                     return false;
                   });
        script.Add("the neutral stack shows the attack and the walk to it",
                   [&]
                   {
                     const MapPosition cell = game.Cell(kNeutral.x, kNeutral.y);
                     if (script.IsStepStart())
                     {
                       CTaskSelectUnit* task = game.Task();
                       const TargetCursor cursor =
                           task != nullptr ? task->ChooseTargetCursor(cell) : TargetCursor{-1, false};
                       if (cursor.cursor != StratCursor::kAttack || !cursor.target)
                         Fail("the neutral stack shows the cursor " + std::to_string(cursor.cursor));
                       Click(cell);
                     }
                     CTaskSelectUnit* task = game.Task();
                     if (task != nullptr)
                       AskCursor(game.Screen(), cell);
                     if (task == nullptr || !task->GetMovePath().IsValid() || task->CountMarked() == 0 ||
                         !zvtest::SceneKit::Presented() || script.StepAge() < 300)
                       return false;
                     return Shoot("attack-path");
                   });
        script.Add("a second click on the neutral stack starts a battle",
                   [&]
                   {
                     if (script.IsStepStart())
                       Click(game.Cell(kNeutral.x, kNeutral.y));
                     // The map view opens the battle task for the local player's battle.
                     CStratInterf* screen = game.Screen();
                     if (screen == nullptr ||
                         dynamic_cast<CTaskBattle*>(screen->GetTaskManager()->PeekTask()) == nullptr)
                       return false;
                     // The battle task gives its command back while the game still runs.
                     screen->GetTaskManager()->SetTask(nullptr);
                     return true;
                   });
        script.Add("the game ends",
                   [&]
                   {
                     game.End();
                     application.Quit();
                     return true;
                   });
        gaveUp = script.Run(shell, 60000);
        // A run that gave up still has its game: the screens it left go
        // now, while the pictures they hold are still loaded.
        game.End();
        DrainDeleteLater();
        return 0;
      },
      argv[1]);
  int status = code == 0 ? 0 : 1;
  if (!gaveUp.empty())
  {
    std::fprintf(stderr, "the step '%s' did not happen\n", gaveUp.c_str());
    status = 1;
  }
  for (const std::string& failure : g_failures)
    std::fprintf(stderr, "%s\n", failure.c_str());
  status |= g_failures.empty() ? 0 : 1;
  const char* screens = std::getenv("ZV_SCREEN_DIR");
  for (const std::string& name : g_shots)
  {
    const std::string picture = g_work + "/" + name + ".bmp";
    if (!fs::exists(picture))
      continue;
    if (zvtest::CompareScreenDump(g_work + "/" + name + ".xwd", picture) != 0)
    {
      std::fprintf(stderr, "the screen of %s differs from its picture\n", name.c_str());
      status = 1;
    }
    if (screens)
    {
      fs::create_directories(screens);
      fs::copy_file(picture, std::string(screens) + "/map-" + name + ".bmp",
                    fs::copy_options::overwrite_existing);
    }
  }
  return status;
}
