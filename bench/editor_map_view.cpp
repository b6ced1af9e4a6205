// bench-links: ZvEditorMapScene
// The scenario editor's editing screen over the largest sample, "greatmarch"
// (96 x 96), as the editor shows it: the terrain panel, the map view
// centred on the human capital, the minimap, on SDL's dummy video driver.
// - One frame of the editing screen (composed by the interface manager and
//   presented), beside one frame of the game's strategic map (its map view
//   and minimap) around the same cell, on the same display.
// - A brush stroke across the map: the water tool with the largest brush
//   (5 x 5 cells) dragged cell by cell along a row from the west edge to the
//   east, the view following the brush and every step drawn, then the same
//   stroke with the plain tool; beside it the same steps of the view and the
//   same frames without painting. A step is one mouse event of the drag and
//   its frame: the line per step says whether a stroke keeps up with the
//   frames of a 60 Hz screen.
#include "BenchCompare.h"
#include "BenchStrategicScreen.h"
#include "EditorMapScene.h"
#include "EditorViewInput.h"

#include "Base/Shell/DeleteLater.h"
#include "Data/Enums/Enumerations.h"
#include "Interface/Controls/CRadioButtonInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Platform/Os/WinTypes.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Terramaker/MapView/CIsoView.h"
#include "Terramaker/Panels/CMapInterf.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace
{
// The terrain panel's tools by their place in its radio group.
constexpr int kPlainTool = 5;
constexpr int kWaterTool = 8;
constexpr int kLargestBrush = 2;
constexpr int kStrokeRow = 48;
constexpr int kStrokeFrom = 2;
constexpr int kStrokeTo = 93;

bool ChooseTool(terramaker::CMapInterf& view, int tool)
{
  auto* brush = view.GetPanelDialog() != nullptr
                    ? dynamic_cast<CRadioButtonInterf*>(view.GetPanelDialog()->FindControl("RAD_BRUSH"))
                    : nullptr;
  if (brush == nullptr)
    return false;
  brush->SetSelected(kLargestBrush);
  view.SelectTool(tool);
  return view.GetTool() == tool;
}

// One step of the drag: the view brought to the cell, the button pressed
// over it when painting, then the frame.
void StrokeStep(terramaker::CIsoView& view, int x, bool paint)
{
  const POINT point = zveditor::CellPoint(&view, MapPosition{x, kStrokeRow});
  if (paint)
  {
    view.OnMouseButton(WM_LBUTTONDOWN, point);
    view.OnMouseButton(WM_LBUTTONUP, point);
  }
  BenchFrame();
}

// The stroke with the tool, or its steps without painting when tool is -1.
void Stroke(terramaker::CMapInterf& view, int tool)
{
  if (tool >= 0)
    ChooseTool(view, tool);
  for (int x = kStrokeFrom; x <= kStrokeTo; ++x)
    StrokeStep(view, x, tool >= 0);
}
}

int main()
{
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  edmaptest::EditorMapScene scene;
  if (!scene.Start("greatmarch.sg", "S203SC0000", terramaker::EditorPanel::kMap))
  {
    std::fprintf(stderr, "the editor cannot show greatmarch\n");
    return 1;
  }
  auto* view = dynamic_cast<terramaker::CMapInterf*>(scene.View());
  const CKelPlayer* human = FindPlayerByRace(LRaceCategory::L_HUMAN, scene.Scenario());
  const CCapital* capital = human != nullptr ? GetPlayerCapital(*human->GetId(), scene.Scenario()) : nullptr;
  if (view == nullptr || capital == nullptr || !ChooseTool(*view, kWaterTool))
  {
    std::fprintf(stderr, "the editor's terrain panel or greatmarch's human capital is missing\n");
    return 1;
  }
  const SIsoCell centre{capital->GetPosition()->x + 2, capital->GetPosition()->y + 2};

  view->GetMapControl()->CenterOn(centre);
  BenchFrame();
  const double editorFrame = bench::BestMicros([] { BenchFrame(); }, 30);

  SmartPtr<CInterfManager> interfaces = CInterfManager::Get();
  interfaces->HideInterface(view);
  std::unique_ptr<CInterface> strategic = MakeBenchStrategicScreen(centre);
  interfaces->ShowInterface(strategic.get());
  BenchFrame();
  const double strategicFrame = bench::BestMicros([] { BenchFrame(); }, 30);
  interfaces->HideInterface(strategic.get());
  strategic.reset();
  interfaces->ShowInterface(view);
  BenchFrame();
  bench::PrintRatio("one frame of the editor's map view on greatmarch (terrain panel, compose and present)",
                    "the game's strategic map frame", editorFrame, strategicFrame);

  constexpr int kSteps = 2 * (kStrokeTo - kStrokeFrom + 1);
  const double strokes = bench::BestMicros(
      [&]
      {
        Stroke(*view, kWaterTool);
        Stroke(*view, kPlainTool);
      },
      5);
  const double moves = bench::BestMicros(
      [&]
      {
        Stroke(*view, -1);
        Stroke(*view, -1);
      },
      5);
  bench::PrintRatio("a brush stroke of 184 steps across greatmarch, water then plain, each step drawn",
                    "the same view moves and frames", strokes, moves);
  bench::PrintRatio("one step of the stroke, painted and drawn", "a 60 Hz frame", strokes / kSteps, 1e6 / 60);
  if (!scene.IsModified())
  {
    std::fprintf(stderr, "the stroke changed nothing\n");
    return 1;
  }
  DrainDeleteLater();
  return 0;
}
