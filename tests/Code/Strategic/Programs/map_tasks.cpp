// The selected stack's task as a player uses it, on a virtual X screen: the
// sample skirmish with a neutral stack brought near the player's capital.
// A click on the capital's corner selects the stack inside; a click on an
// open cell shows the walk; a second click sends it and the stack walks as
// the server answers (the map locks and unlocks); the neutral stack shows
// the attack cursor, the target marker and its walk, and a second click on
// it starts a battle.
// Each screen's picture is saved and compared with a screenshot, and kept
// in $ZV_SCREEN_DIR. Run by run-on-xvfb.sh:
//   map_tasks <installation EXE folder> <work folder>
#include "App/Phases/CPhaseGame.h"
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/Shell/CUIManager.h"
#include "Base/Shell/DeleteLater.h"
#include "Client/Session/CCommandQueue.h"
#include "Client/Session/CKelClient.h"
#include "Engine/Display/CPrimaryDisplayBase.h"
#include "Engine/Map/CIsoEngine.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Tasks/CTaskManager.h"
#include "LoopScript.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Scenario/Storage/CSaveDescriptionBlock.h"
#include "Scenario/Storage/SaveFileHeader.h"
#include "Scenario/Visitors/CScenarioVisitor.h"
#include "Scenario/Visitors/Stacks/CVisitorMoveStack.h"
#include "ScreenShots.h"
#include "SkirmishStart.h"
#include "Strategic/Battle/Task/CTaskBattle.h"
#include "Strategic/Paths/CMovePathDisplay.h"
#include "Strategic/Tasks/CTaskSelectUnit.h"
#include "Strategic/Tasks/StratCursors.h"
#include "Strategic/Views/CMainView.h"
#include "Strategic/Views/CStratInterf.h"
#include "Strategic/Views/StrategicScreens.h"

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

bool Presented()
{
  auto* display = dynamic_cast<CPrimaryDisplayBase*>(IPrimaryDisplay::Get().Get());
  return display && display->PendingPresents() == 0;
}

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
  const SmartPtr<CIsoEngine> engine = CIsoEngine::Get();
  POINT corner{};
  if (!engine)
    return std::nullopt;
  engine->CellToScreen(SIsoCell{cell.x, cell.y}, corner);
  for (int dy = 14; dy < 42; dy += 2)
    for (int dx = 28; dx < 84; dx += 4)
    {
      const POINT p{corner.x + dx - 28, corner.y + dy - 14};
      SIsoCell at;
      if (engine->ScreenToCell(at, p) && at.x == cell.x && at.y == cell.y)
        return p;
    }
  return std::nullopt;
}

void Click(const MapPosition& cell)
{
  const std::optional<POINT> at = PointOf(cell);
  if (!at)
  {
    Fail("the cell " + CellText(cell) + " is not on the screen");
    return;
  }
  zvtest::PushMouseMove(at->x, at->y);
  zvtest::PushMouseButton(true, at->x, at->y);
  zvtest::PushMouseButton(false, at->x, at->y);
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

// The sample skirmish with its first neutral stack moved to the cell at
// offset from the corner of the first player's capital (the one nearest the
// map's origin), written to the file. The capital's corner comes back.
std::optional<MapPosition> WriteScenarioWithNeutralNear(const std::string& file, const MapPosition& offset)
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
        corner = at;
    }
  }
  if (!corner || !neutral)
    return std::nullopt;
  const MapPosition target{corner->x + offset.x, corner->y + offset.y};
  if (!ApplyMoveStack(*neutral, target, map.get(), CScenarioVisitor::kChange))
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

// The neutral stack stands two cells beyond the first walk's end.
const MapPosition kWalkEnd{2, 0};
const MapPosition kNeutral{4, 2};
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
        InstallStrategicScreens();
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
                       const std::optional<MapPosition> corner = WriteScenarioWithNeutralNear(file, kNeutral);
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
                     return game.Playing() && Presented() && script.StepAge() >= 800;
                   });
        script.Add("a click on the capital's corner selects the stack inside",
                   [&]
                   {
                     if (script.IsStepStart())
                       Click(game.corner);
                     CTaskSelectUnit* task = game.Task();
                     if (task == nullptr || !Presented() || script.StepAge() < 300)
                       return false;
                     game.stack = task->GetStackId();
                     const CKelmoraID* selected = game.Screen()->GetSelectedObject();
                     if (selected == nullptr || !(*selected == game.stack))
                       Fail("the screen does not hold the task's stack as its selection");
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
                     if (task == nullptr || !task->GetMovePath().IsValid() || !Presented() ||
                         script.StepAge() < 300)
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
                         !Presented() || script.StepAge() < 500)
                       return false;
                     if (game.Phase()->GetStackRoster().GetDestination(game.stack))
                       Fail("the walk's end stays kept after the stack got there");
                     return Shoot("moved");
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
                         !Presented() || script.StepAge() < 300)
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
