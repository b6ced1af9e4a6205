// The editor's editing screen as a user works it, on a virtual X screen:
// the map of the sample "emberfall" on the terrain panel, scrolled by the
// arrow keys, by the mouse at the screen's edge and by a click on the
// minimap; the race lands' tools named by their races in their tooltips;
// the cell under the mouse; the grid on, kept through the object panel and
// back, and off; every terrain
// tool with every brush, and a drag; a refused brush over a capital; the
// object and scenario panels (F3, F1); every tool of the panel's radio group
// that places an object, on a cell it accepts (the cursor shows the
// object, a larger one's footprint marked), then placing it, after which the
// same cell shows the refusing cursor and a click there tells why; the crystal, landmark and player tools
// opened by clicks on their buttons, their lists shown, a crystal, a landmark and a new player's capital
// placed; the merchant, the crystal, the landmark and the capital moved; the mage tower, the crystal and the
// landmark erased after the question, the capital asked about and kept; a road piece alone and two beside it,
// joined by their neighbours, and a road drag that lays a piece on every cell it passes and none once the
// button is let go; the stack's dialog opened by the properties tool; and the encyclopedia pages of a stack,
// a city and a site while the right button is held. Each picture is saved, compared with a screenshot and
// kept in $ZV_SCREEN_DIR. Run by run-on-xvfb.sh:
//   editor_map <installation EXE folder> <work folder>
#include "Base/Shell/CUIManager.h"
#include "EditorMapScene.h"
#include "Engine/Images/CImageRleProxy.h"
#include "Engine/Images/ImageStore.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/Minimap/CPalMap.h"
#include "ImgLib/Scene/IsoScene.h"
#include "Interface/CInterfManager.h"
#include "Interface/CInterface.h"
#include "Interface/Controls/CInterfDialog.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Controls/CRadioButtonInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Overlays/CInterfCursor.h"
#include "Interface/Overlays/CInterfToolTip.h"
#include "Interface/Overlays/CToolTip.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Views/CIsoInterface.h"
#include "LoopScript.h"
#include "Popups/Encyclopedia/Pages/EncRaces.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Features/CKelLandmark.h"
#include "Scenario/Features/CKelRoad.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelSite.h"
#include "Scenario/Stacks/CKelStack.h"
#include "SceneKit.h"
#include "ScreenShots.h"
#include "Terramaker/Dialogs/Fortifications/CCityInterf.h"
#include "Terramaker/Dialogs/Scenario/CPlayerInterf.h"
#include "Terramaker/Dialogs/Units/CStackInterf.h"
#include "Terramaker/MapView/CEncyclopediaPopup.h"
#include "Terramaker/MapView/CIsoPosDisplay.h"
#include "Terramaker/MapView/CIsoView.h"
#include "Terramaker/Panels/CMapInterf.h"
#include "Terramaker/Panels/CObjectInterf.h"
#include "Terramaker/Tasks/Object/CTaskAddCrystal.h"
#include "Terramaker/Tasks/Object/CTaskAddLandmark.h"
#include "Terramaker/Tasks/Object/CTaskAddPlayer.h"
#include "Terramaker/Tasks/Object/CTaskObj.h"
#include "Terramaker/Tasks/Object/CTaskObjProp.h"
#include "Terramaker/Tasks/Object/ObjectEdits.h"
#include "Terramaker/Tasks/Object/ObjectImages.h"
#include "Terramaker/Tasks/Terrain/CTaskChangeColor.h"
#include "Terramaker/Tasks/Terrain/TerrainBrush.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using terramaker::CIsoView;
using terramaker::CObjectInterf;

std::string g_work;
std::vector<std::string> g_shots;
std::vector<std::string> g_failures;
edmaptest::EditorMapScene* g_scene = nullptr;

void Fail(const std::string& what)
{
  g_failures.push_back(what);
}

// The text of the message box on top.
std::string BoxText()
{
  SmartPtr<CInterfManager> interfaces = CInterfManager::Get();
  auto* box = interfaces ? dynamic_cast<CKelmoraMsgBox*>(interfaces->GetTopInterface()) : nullptr;
  auto* text =
      box != nullptr ? dynamic_cast<CTextBoxInterf*>(box->GetDialog()->FindControl("TXT_INFO")) : nullptr;
  return text != nullptr ? text->GetText() : "";
}

void Expect(bool holds, const std::string& what)
{
  if (!holds)
  {
    Fail(what);
  }
}

// The picture with the cursor and the cell display drawn over it, as the
// screen shows them, and the screenshot.
void Shoot(const std::string& name)
{
  auto over = [](IDisplay* display)
  {
    if (CIsoView* view = g_scene->View())
    {
      if (view->GetPosDisplay() != nullptr)
      {
        view->GetPosDisplay()->DrawText(display, g_scene->Shell().GetCursorPos());
      }
    }
    if (SmartPtr<CCursor> cursor = CCursor::Get())
    {
      cursor->DrawOver(display);
    }
  };
  if (!zvtest::SavePicture(g_work + "/" + name + ".bmp", over) ||
      !zvtest::TakeScreenDump(g_work + "/" + name + ".xwd"))
  {
    Fail("no picture of " + name);
  }
  g_shots.push_back(name);
}

SIsoCell ViewCentre()
{
  SIsoCell centre{0, 0};
  if (SmartPtr<CIsoEngine> engine = CIsoEngine::Get())
  {
    engine->GetViewCenter(centre, nullptr, nullptr);
  }
  return centre;
}

IKelmoraObjectMap* Map()
{
  return g_scene->Scenario();
}

LGroundCategory GroundAt(MapPosition cell)
{
  LGroundCategory ground;
  GetKelmoraMap(Map())->GetGround(&ground, cell, Map());
  return ground;
}

LTerrainCategory LandAt(MapPosition cell)
{
  LTerrainCategory land;
  GetKelmoraMap(Map())->GetTerrain(&land, cell, Map());
  return land;
}

std::vector<std::tuple<int, int, int>> MapLook()
{
  std::vector<std::tuple<int, int, int>> look;
  const int side = GetKelmoraMap(Map())->GetSide();
  for (int y = 0; y < side; ++y)
  {
    for (int x = 0; x < side; ++x)
    {
      LGroundCategory ground = GroundAt({x, y});
      LTerrainCategory land = LandAt({x, y});
      int tile = 0;
      GetKelmoraMap(Map())->GetTerrainTile(&tile, {x, y}, Map());
      look.emplace_back(ground.GetId(), land.GetId(), tile);
    }
  }
  return look;
}

// The first cell from the start, row by row, where the check holds.
MapPosition FindCell(MapPosition from, const std::function<bool(MapPosition)>& fits)
{
  const int side = GetKelmoraMap(Map())->GetSide();
  for (int y = from.y; y < side - 1; ++y)
  {
    for (int x = y == from.y ? from.x : 1; x < side - 1; ++x)
    {
      if (fits({x, y}))
      {
        return {x, y};
      }
    }
  }
  return {-1, -1};
}

// The panels' radio groups choose the tools as their handlers do.
void ChooseTerrainTool(int tool, int brush)
{
  auto* view = dynamic_cast<terramaker::CMapInterf*>(g_scene->View());
  auto* radio = view != nullptr && view->GetPanelDialog() != nullptr
                    ? dynamic_cast<CRadioButtonInterf*>(view->GetPanelDialog()->FindControl("RAD_BRUSH"))
                    : nullptr;
  if (radio == nullptr)
  {
    Fail("no terrain panel");
    return;
  }
  radio->SetSelected(brush);
  view->SelectTool(tool);
}

// The terrain panel's toggle of the tool.
CToggleButton* TerrainToolButton(int tool)
{
  auto* view = dynamic_cast<terramaker::CMapInterf*>(g_scene->View());
  auto* radio = view != nullptr && view->GetPanelDialog() != nullptr
                    ? dynamic_cast<CRadioButtonInterf*>(view->GetPanelDialog()->FindControl("RAD_TERRAIN"))
                    : nullptr;
  return radio != nullptr ? radio->GetButton(tool) : nullptr;
}

// The object panel's radio group chooses the tool as its handler does.
void ChooseObjectTool(int tool)
{
  auto* view = dynamic_cast<CObjectInterf*>(g_scene->View());
  auto* radio = view != nullptr && view->GetPanelDialog() != nullptr
                    ? dynamic_cast<CRadioButtonInterf*>(view->GetPanelDialog()->FindControl("RAD_OBJECTS"))
                    : nullptr;
  if (radio == nullptr)
  {
    Fail("no object panel");
    return;
  }
  radio->SetSelected(tool);
  view->SelectTool(tool);
}

// The key with Ctrl held; Ctrl is let go by a later step, once the key has
// been handled.
void PushCtrl(int sdlKey)
{
  zvtest::PushKey(true, SDLK_LCTRL, KMOD_LCTRL);
  zvtest::PushKey(true, sdlKey, KMOD_LCTRL);
  zvtest::PushKey(false, sdlKey, KMOD_LCTRL);
}
}

int main(int argc, char** argv)
{
  if (argc != 3)
  {
    std::fprintf(stderr, "usage: editor_map <EXE folder> <work folder>\n");
    return 2;
  }
  g_work = argv[2];
  fs::create_directories(g_work);
  edmaptest::EditorMapScene scene;
  g_scene = &scene;
  if (!scene.Start("emberfall.sg", "S201SC0000", terramaker::EditorPanel::kMap))
  {
    return 1;
  }
  zvtest::LoopScript script;
  const auto settled = [&](std::uint32_t age)
  { return zvtest::SceneKit::Presented() && script.StepAge() >= age; };
  // A step that acts once, waits for the screen and shoots.
  const auto shotStep =
      [&](const std::string& name, std::function<void()> act, std::function<bool()> done = {})
  {
    script.Add(name,
               [&, name, act, done]
               {
                 if (script.IsStepStart() && act)
                 {
                   act();
                 }
                 if ((done && !done()) || !settled(300))
                 {
                   return false;
                 }
                 Shoot(name);
                 return true;
               });
  };
  SIsoCell before{0, 0};
  shotStep("editor-terrain-panel", [&] { scene.View()->GetMapControl()->CenterOn(SIsoCell{24, 24}); });
  // The tools of the race lands are named by the races' own names: the
  // mouse rests on each until its tooltip shows.
  for (int land = 0; land < 4; ++land)
  {
    const std::string name = "editor-land-tooltip-" + std::to_string(land + 1);
    script.Add(name,
               [&, land]
               {
                 CToggleButton* tool = TerrainToolButton(1 + land);
                 if (tool == nullptr)
                 {
                   Fail("no land tool " + std::to_string(land + 1));
                   return true;
                 }
                 if (script.IsStepStart())
                 {
                   const POINT at = zvtest::SceneKit::CentreOf(tool->GetRect());
                   zvtest::PushMouseMove(at.x, at.y + 1);
                   zvtest::PushMouseMove(at.x, at.y);
                   return false;
                 }
                 SmartPtr<CToolTip> tips = CToolTip::Get();
                 if (!tips || !tips->IsDue() || !settled(1500))
                 {
                   return false;
                 }
                 const LRaceCategory* race = EncTerrainRace(terramaker::CTaskChangeColor::LandOf(land));
                 const char* raceName = race != nullptr ? EncRaceName(*race) : nullptr;
                 const std::string text = tool->GetToolTip() != nullptr ? tool->GetToolTip()->GetText() : "";
                 Expect(raceName != nullptr && text == std::string("Land of ") + raceName,
                        "the land tool " + std::to_string(land + 1) + " is called '" + text + "'");
                 return true;
               });
  }
  // The tooltip is drawn over the screen alone, not into the pictures: the
  // mouse leaves the tools before the next picture.
  script.Add("the mouse leaves the tools",
             [&]
             {
               if (script.IsStepStart())
                 zvtest::PushMouseMove(220, 240);
               SmartPtr<CToolTip> tips = CToolTip::Get();
               return (!tips || !tips->IsDue()) && settled(500);
             });
  shotStep(
      "editor-scrolled-by-keys",
      [&]
      {
        before = ViewCentre();
        for (int i = 0; i < 3; ++i)
        {
          zvtest::SceneKit::PressKey(SDLK_RIGHT);
          zvtest::SceneKit::PressKey(SDLK_DOWN);
        }
      },
      [&] { return !(ViewCentre() == before); });
  script.Add("the mouse at the left edge scrolls the map",
             [&]
             {
               if (script.IsStepStart())
               {
                 before = ViewCentre();
                 zvtest::PushMouseMove(1, 240);
               }
               if (ViewCentre() == before)
               {
                 return false;
               }
               zvtest::PushMouseMove(220, 240);
               return true;
             });
  shotStep("editor-scrolled-by-edge", {});
  const CIsoView* firstView = scene.View();
  shotStep(
      "editor-minimap-click",
      [&]
      {
        before = ViewCentre();
        CDialogInterf* palette = scene.View()->GetPaletteDialog();
        const RECT rect = palette->GetRect();
        zvtest::SceneKit::Click(POINT{rect.left + 17 + 20, rect.top + 8 + 120});
      },
      [&] {
        return !(ViewCentre() == before) && CPalMap::Get() && CPalMap::Get()->GetViewCell() == ViewCentre();
      });
  POINT cellPoint{0, 0};
  shotStep(
      "editor-cursor-cell",
      [&]
      {
        cellPoint = scene.PointOf({12, 30});
        zvtest::PushMouseMove(cellPoint.x, cellPoint.y);
      },
      [&]
      {
        const std::string text = scene.View()->GetPosDisplay()->TextAt(scene.Shell().GetCursorPos());
        return text == "012:030";
      });
  shotStep(
      "editor-grid-on",
      [&]
      {
        // The grid's picture is made by the content tools: without it the
        // toggle draws nothing.
        SmartPtr<KelmoraIso> iso = KelmoraIso::Get();
        Expect(iso && iso->GetImageStore() && !iso->GetImageStore()->GetImage("GSYN0308").IsEmpty(),
               "the map pictures lack the grid's");
        PushCtrl(SDLK_g);
      },
      [&] { return CIsoView::IsGridOn(); });
  script.Add("let Ctrl go",
             [&]
             {
               zvtest::PushKey(false, SDLK_LCTRL);
               return settled(200);
             });
  // The grid stays drawn, its toggle lit, on the panel shown next and on
  // the terrain panel again: the view left behind is deleted after its
  // successor has drawn the grid.
  const struct
  {
    const char* shot;
    int key;
    bool objects;
  } gridPanels[] = {{"editor-grid-object-panel", SDLK_F3, true},
                    {"editor-grid-terrain-panel", SDLK_F2, false}};
  for (const auto& panel : gridPanels)
  {
    script.Add(panel.shot,
               [&, panel]
               {
                 if (script.IsStepStart())
                 {
                   zvtest::SceneKit::PressKey(panel.key);
                 }
                 if ((dynamic_cast<CObjectInterf*>(scene.View()) != nullptr) != panel.objects ||
                     !settled(300))
                 {
                   return false;
                 }
                 Shoot(panel.shot);
                 const auto* toggle =
                     dynamic_cast<CToggleButton*>(scene.View()->GetPanelDialog()->FindControl("TOG_GRID"));
                 Expect(toggle != nullptr && toggle->IsChecked(),
                        std::string("the grid's toggle is dark on ") + panel.shot);
                 // A grid cell under the view's centre holds the grid's
                 // picture (taken off to see it, then the grid drawn again).
                 SmartPtr<CIsoEngine> engine = CIsoEngine::Get();
                 Expect(engine && engine->RemoveImage(ViewCentre(), LIsoLayer::GRID),
                        std::string("the grid is not drawn on ") + panel.shot);
                 scene.View()->ShowGrid();
                 return true;
               });
  }
  shotStep(
      "editor-grid-off", [&] { PushCtrl(SDLK_g); },
      [&] { return !CIsoView::IsGridOn() && !scene.View()->HasGridOverlay(); });
  script.Add("let Ctrl go again",
             [&]
             {
               zvtest::PushKey(false, SDLK_LCTRL);
               return settled(200);
             });

  // Every terrain tool with each brush, on cells of plain land found on the
  // map, then shot.
  struct TerrainCase
  {
    int tool;
    const char* name;
    const LGroundCategory* ground;
    const LTerrainCategory* land;
  };
  const TerrainCase terrain[] = {
      {7, "forest", &LGroundCategory::L_FOREST, nullptr},
      {0, "clear", &LGroundCategory::L_PLAIN, nullptr},
      {1, "heretic-land", nullptr, &LTerrainCategory::L_HE},
      {2, "dwarven-land", nullptr, &LTerrainCategory::L_DW},
      {3, "human-land", nullptr, &LTerrainCategory::L_HU},
      {4, "undead-land", nullptr, &LTerrainCategory::L_UN},
      {8, "water", &LGroundCategory::L_WATER, nullptr},
      {5, "plain", &LGroundCategory::L_PLAIN, &LTerrainCategory::L_NE},
      {6, "mountain", &LGroundCategory::L_MOUNTAIN, nullptr},
  };
  // Three places of open plain, each with room for the largest brush.
  MapPosition painted[3] = {{-1, -1}, {-1, -1}, {-1, -1}};
  const auto open = [](MapPosition c)
  {
    for (int y = c.y - 3; y <= c.y + 3; ++y)
    {
      for (int x = c.x - 3; x <= c.x + 3; ++x)
      {
        if (GetKelmoraPlan(Map())->IsOccupied({x, y}))
        {
          return false;
        }
      }
    }
    return true;
  };
  script.Add("find open plain",
             [&]
             {
               MapPosition from{4, 4};
               for (MapPosition& place : painted)
               {
                 place = FindCell(from, open);
                 from = MapPosition{place.x + 7, place.y};
                 // The place is made bare plain first, as the clearing and
                 // plain tools would.
                 MapPositionSet unused;
                 terramaker::ClearGround(Map(), place, 2, &unused);
                 terramaker::PaintGround(Map(), LGroundCategory::L_PLAIN, place, 2, &unused);
               }
               BuildIsoScene(Map(), nullptr);
               RedrawMapDisplays();
               return painted[2].x >= 0;
             });
  for (const TerrainCase& test : terrain)
  {
    for (int brush = 0; brush < 3; ++brush)
    {
      script.Add(std::string("paint ") + test.name + " with brush " + std::to_string(brush),
                 [&, brush, test]
                 {
                   if (script.IsStepStart())
                   {
                     ChooseTerrainTool(test.tool, brush);
                     return false;
                   }
                   auto* view = dynamic_cast<terramaker::CMapInterf*>(scene.View());
                   if (view == nullptr || view->GetTool() != test.tool || !settled(100))
                   {
                     return false;
                   }
                   const POINT at = scene.PointOf(painted[brush]);
                   zvtest::SceneKit::Click(at);
                   return true;
                 });
      script.Add(std::string("painted ") + test.name + " " + std::to_string(brush),
                 [&, brush, test]
                 {
                   const MapPosition cell = painted[brush];
                   const bool ground = test.ground == nullptr || GroundAt(cell) == *test.ground;
                   const bool land = test.land == nullptr || LandAt(cell) == *test.land;
                   if (!(ground && land) && script.StepAge() < 5000)
                   {
                     return false;
                   }
                   Expect(ground && land,
                          std::string(test.name) + " did not paint with brush " + std::to_string(brush));
                   return true;
                 });
    }
    shotStep(std::string("editor-paint-") + test.name,
             [&] {
               scene.View()->GetMapControl()->CenterOn({painted[1].x, painted[1].y});
             });
  }
  // A drag with the forest tool over four cells of bare plain plants on
  // every cell of its way, also those its moves pass over between frames.
  constexpr int kDragCells = 4;
  MapPosition dragFrom{-1, -1};
  // True when the ground of every cell of the way from the start fits.
  const auto dragWay = [](MapPosition from, LGroundCategory ground)
  {
    for (int i = 0; i < kDragCells; ++i)
    {
      if (GroundAt({from.x + i, from.y}) != ground)
      {
        return false;
      }
    }
    return true;
  };
  script.Add("a forest drag",
             [&]
             {
               if (script.IsStepStart())
               {
                 ChooseTerrainTool(7, 0);
                 return false;
               }
               if (dynamic_cast<terramaker::CMapInterf*>(scene.View())->GetTool() != 7 || !settled(100))
               {
                 return false;
               }
               dragFrom = FindCell({4, 20}, [&](MapPosition c)
                                   { return open(c) && dragWay(c, LGroundCategory::L_PLAIN); });
               if (dragFrom.x < 0)
               {
                 Fail("no bare plain to drag over");
                 return true;
               }
               const POINT from = scene.PointOf(dragFrom);
               const POINT to = scene.PointOf({dragFrom.x + kDragCells - 1, dragFrom.y}, 1, false);
               zvtest::PushMouseMove(from.x, from.y);
               zvtest::PushMouseButton(true, from.x, from.y);
               for (int i = 1; i <= 8; ++i)
               {
                 zvtest::PushMouseMove(from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8);
               }
               zvtest::PushMouseButton(false, to.x, to.y);
               return true;
             });
  shotStep("editor-forest-drag", {}, [&] { return dragWay(dragFrom, LGroundCategory::L_FOREST); });

  // Water over a capital is refused: the map stays as it was.
  std::vector<std::tuple<int, int, int>> lookBefore;
  MapPosition capitalCell{-1, -1};
  script.Add("water over a capital",
             [&]
             {
               if (script.IsStepStart())
               {
                 ChooseTerrainTool(8, 2);
                 return false;
               }
               if (dynamic_cast<terramaker::CMapInterf*>(scene.View())->GetTool() != 8 || !settled(100))
               {
                 return false;
               }
               capitalCell = FindCell({0, 0},
                                      [](MapPosition c)
                                      {
                                        return FindObjectAs<CCapital>(
                                                   Map(), GetKelmoraPlan(Map())->FindObjectAt(
                                                              c, CFortification::kIdType)) != nullptr;
                                      });
               capitalCell = MapPosition{capitalCell.x + 2, capitalCell.y + 2};
               lookBefore = MapLook();
               scene.ClearModified();
               zvtest::SceneKit::Click(scene.PointOf(capitalCell));
               return true;
             });
  shotStep("editor-refused-water-on-capital", {},
           [&]
           {
             Expect(MapLook() == lookBefore, "water over a capital changed the map");
             Expect(!scene.IsModified(), "a refused brush marked the scenario modified");
             return true;
           });

  // The object panel by F3, the scenario panel by F1, and back.
  shotStep(
      "editor-object-panel", [&] { zvtest::SceneKit::PressKey(SDLK_F3); },
      [&] { return dynamic_cast<CObjectInterf*>(scene.View()) != nullptr; });
  shotStep(
      "editor-scenario-panel", [&] { zvtest::SceneKit::PressKey(SDLK_F1); },
      [&] { return dynamic_cast<CObjectInterf*>(scene.View()) == nullptr; });
  script.Add("back to the object panel",
             [&]
             {
               if (script.IsStepStart())
               {
                 zvtest::SceneKit::PressKey(SDLK_F3);
               }
               return dynamic_cast<CObjectInterf*>(scene.View()) != nullptr && settled(200);
             });

  // The object tools. A placement tool shows its object under the mouse on
  // a cell it accepts; a click places it, and the same cell, now covered,
  // shows the refusing cursor. Each part keeps its own room on the map.
  std::vector<MapPosition> used;
  const int side = GetKelmoraMap(Map())->GetSide();
  const auto task = [&]() -> terramaker::CTaskObj*
  {
    CIsoView* view = scene.View();
    return view != nullptr ? dynamic_cast<terramaker::CTaskObj*>(view->GetTaskManager()->GetTask()) : nullptr;
  };
  const auto width = [&] { return task() != nullptr ? static_cast<int>(task()->GetObjectSize().cx) : 1; };
  // Whether the tool shows its cursor of an accepted (or refused) cell
  // under the mouse.
  const auto cursorIs = [&](bool valid)
  {
    terramaker::CTaskObj* tool = task();
    CInterfCursor* shown = nullptr;
    return tool != nullptr && tool->GetCursor(valid) != nullptr &&
           tool->FindCursor(&shown, scene.Shell().GetCursorPos()) && shown == tool->GetCursor(valid);
  };
  // A cell away from the edges and from what this part placed where the
  // check holds.
  const auto roomWhere = [&](int size, const std::function<bool(MapPosition)>& fits)
  {
    return FindCell({4, 4},
                    [&, size](MapPosition c)
                    {
                      if (c.x < 3 || c.y < 3 || c.x + size + 3 > side || c.y + size + 3 > side)
                        return false;
                      for (const MapPosition& u : used)
                        if (std::abs(u.x - c.x) < 6 && std::abs(u.y - c.y) < 6)
                          return false;
                      return fits(c);
                    });
  };
  const auto toolRoom = [&]
  {
    terramaker::CTaskObj* tool = task();
    return tool == nullptr ? MapPosition{-1, -1}
                           : roomWhere(width(), [tool](MapPosition c) { return tool->CanApply(c); });
  };
  const auto covered = [](MapPosition cell, int type)
  { return GetKelmoraPlan(Map())->FindObjectAt(cell, type) != nullptr; };
  const auto topIs = [](auto* probe)
  {
    SmartPtr<CInterfManager> interfaces = CInterfManager::Get();
    return interfaces && dynamic_cast<decltype(probe)>(interfaces->GetTopInterface()) != nullptr;
  };

  struct ObjectCase
  {
    const char* name;
    // The tool's place in the panel's radio group, or -1 for a tool of a
    // button, and the button.
    int radio;
    const char* control;
    int type;
    // Whether the task is the tool's.
    std::function<bool(terramaker::CTaskObj*)> isTool;
  };
  const auto radioTool = [&](int tool)
  {
    return [&, tool](terramaker::CTaskObj*)
    {
      auto* view = dynamic_cast<CObjectInterf*>(scene.View());
      return view != nullptr && view->GetTool() == tool;
    };
  };
  const ObjectCase objects[] = {
      {"village", CObjectInterf::kVillage, "", CFortification::kIdType, radioTool(CObjectInterf::kVillage)},
      {"merchant", CObjectInterf::kMerchant, "", CKelSite::kIdType, radioTool(CObjectInterf::kMerchant)},
      {"mage-tower", CObjectInterf::kMageTower, "", CKelSite::kIdType, radioTool(CObjectInterf::kMageTower)},
      {"ruin", CObjectInterf::kRuin, "", CKelRuin::kIdType, radioTool(CObjectInterf::kRuin)},
      {"stack", CObjectInterf::kStack, "", CKelStack::kIdType, radioTool(CObjectInterf::kStack)},
      {"bag", CObjectInterf::kBag, "", CKelBag::kIdType, radioTool(CObjectInterf::kBag)},
      {"mercenary-camp", CObjectInterf::kMercenaries, "", CKelSite::kIdType,
       radioTool(CObjectInterf::kMercenaries)},
      {"trainer", CObjectInterf::kTrainer, "", CKelSite::kIdType, radioTool(CObjectInterf::kTrainer)},
  };
  std::map<std::string, MapPosition> placed;
  std::map<std::string, int> placedWidth;
  // The screen's box around a square footprint and a ring of cells around
  // it, within the map.
  const auto footprintArea = [&](MapPosition at, int width, int ring)
  {
    RECT area{10000, 10000, -10000, -10000};
    for (const MapPosition corner :
         {MapPosition{at.x - ring, at.y - ring}, MapPosition{at.x + width - 1 + ring, at.y - ring},
          MapPosition{at.x - ring, at.y + width - 1 + ring},
          MapPosition{at.x + width - 1 + ring, at.y + width - 1 + ring}})
    {
      const POINT p = scene.PointOf(corner, 1, false);
      area = RECT{std::min(area.left, p.x - CIsoEngine::kCellWidth / 2),
                  std::min(area.top, p.y - CIsoEngine::kCellHeight / 2),
                  std::max(area.right, p.x + CIsoEngine::kCellWidth / 2),
                  std::max(area.bottom, p.y + CIsoEngine::kCellHeight / 2)};
    }
    const RECT view = scene.View()->GetMapControl()->GetRect();
    return RECT{std::max(area.left, view.left), std::max(area.top, view.top),
                std::min(area.right, view.right), std::min(area.bottom, view.bottom)};
  };
  // A placement on a cell the tool accepts, shot with the object under the
  // mouse and once placed; a tool that ends with its placement (the player
  // tool) gives the panel's own tool back, the others stay and show the
  // refusing cursor over the covered cell. Esc gives the panel back.
  const auto addPlacement = [&](const std::string& name, int type, bool endsItself)
  {
    shotStep(
        "editor-" + name + "-accepted",
        [&, name]
        {
          const MapPosition cell = toolRoom();
          Expect(cell.x >= 0, "no room for the " + name);
          placed[name] = cell;
          placedWidth[name] = width();
          used.push_back(cell);
          const POINT at = scene.PointOf(cell, width());
          zvtest::PushMouseMove(at.x, at.y);
        },
        [&] { return cursorIs(true); });
    shotStep(
        "editor-" + name + "-placed",
        [&, name]
        {
          // Every cell a larger object would cover is marked as accepted.
          const SIZE size = task() != nullptr ? task()->GetObjectSize() : SIZE{1, 1};
          const int cells = size.cx * size.cy;
          Expect(task() != nullptr && (cells == 1 || (task()->GetFootprint().CountShown() == cells &&
                                                      task()->GetFootprint().IsAccepted())),
                 "the " + name + "'s footprint is not marked while placing it");
          const POINT at = scene.PointOf(placed[name], placedWidth[name], false);
          scene.ClearModified();
          zvtest::SceneKit::Click(at);
        },
        [&, name, type, endsItself]
        {
          if (!covered(placed[name], type) ||
              (endsItself ? dynamic_cast<terramaker::CTaskObjProp*>(task()) == nullptr : !cursorIs(false)))
            return false;
          Expect(scene.IsModified(), "placing the " + name + " did not mark the scenario modified");
          // A fortification or a crystal is marked on the minimap as soon as
          // it stands.
          const CKelmoraID* id = GetKelmoraPlan(Map())->FindObjectAt(placed[name], type);
          Expect((type != CFortification::kIdType && type != CKelCrystal::kIdType) ||
                     (id != nullptr && CPalMap::Get() && CPalMap::Get()->GetMarkIndex(*id) >= 0),
                 "the minimap does not show the " + name + " placed");
          return true;
        });
    // While it was placed, every cell of a larger object's footprint showed
    // its accepting mark over the object's picture that the cursor carries:
    // the marks' colour, drawn where the footprint lies, is gone once the
    // object stands there (the refusing mark is red).
    script.Add("the " + name + "'s footprint showed while placing it",
               [&, name]
               {
                 const int cells = placedWidth[name] * placedWidth[name];
                 if (cells == 1)
                   return true;
                 // The mark's yellow as the palette gives it.
                 static constexpr uint8_t kAcceptingMark[3] = {250, 240, 120};
                 const RECT area = footprintArea(placed[name], placedWidth[name], 0);
                 const long marked = zvtest::CountColourPixels(g_work + "/editor-" + name + "-accepted.bmp",
                                                               area, kAcceptingMark, 40);
                 const long after = zvtest::CountColourPixels(g_work + "/editor-" + name + "-placed.bmp",
                                                              area, kAcceptingMark, 40);
                 // A cell's mark is its outline, some 110 pixels, a half of
                 // it shared with the next cell's.
                 Expect(marked - after >= 40L * cells,
                        "the " + name + "'s footprint shows " + std::to_string(marked - after) +
                            " pixels of its marks over " + std::to_string(cells) + " cells");
                 return true;
               });
    // A click on the covered cell is refused with its reason, which OK
    // takes away.
    if (!endsItself)
    {
      script.Add("the " + name + " refused on its own place tells why",
                 [&, name]
                 {
                   terramaker::CTaskObj* tool = task();
                   if (script.IsStepStart())
                   {
                     zvtest::SceneKit::Click(scene.PointOf(placed[name], placedWidth[name], false));
                     return false;
                   }
                   if (tool == nullptr || !tool->GetRefusalBox().IsOpen() || !settled(300))
                     return false;
                   const char* occupied = InterfText(CKelmoraID("X120TA0051"));
                   Expect(occupied != nullptr && BoxText() == occupied,
                          "the " + name + " refused says '" + BoxText() + "'");
                   if (name == "village")
                     Shoot("editor-village-refused");
                   zvtest::SceneKit::PressKey(SDLK_RETURN);
                   return true;
                 });
      script.Add("the reason for the " + name + " goes",
                 [&]
                 {
                   terramaker::CTaskObj* tool = task();
                   return tool != nullptr && !tool->GetRefusalBox().IsOpen() && settled(200);
                 });
    }
    script.Add("Esc after the " + name,
               [&]
               {
                 if (script.IsStepStart())
                   zvtest::SceneKit::PressKey(SDLK_ESCAPE);
                 // The listed tools give the panel back.
                 auto* view = dynamic_cast<CObjectInterf*>(scene.View());
                 return view != nullptr && view->GetPanelDialog() != nullptr &&
                        view->GetPanelDialog()->FindControl("RAD_OBJECTS") != nullptr && settled(100);
               });
  };
  for (const ObjectCase& object : objects)
  {
    const std::string name = object.name;
    script.Add("the tool of the " + name,
               [&, object, name]
               {
                 if (script.IsStepStart())
                 {
                   ChooseObjectTool(object.radio);
                   zvtest::PushMouseMove(630, 470);
                 }
                 terramaker::CTaskObj* tool = task();
                 return tool != nullptr && object.isTool(tool) && tool->GetCursor(true) != nullptr &&
                        settled(200);
               });
    addPlacement(name, object.type, false);
  }

  // The tools of the panel's buttons, clicked as the user does: the crystal
  // and landmark lists take the panel's place with the row chosen last; the
  // player tool asks for the race in its list first, and its capital ends
  // it.
  struct ButtonCase
  {
    const char* name;
    const char* button;
    int type;
    std::function<bool(terramaker::CTaskObj*)> isTool;
    bool asksRace;
  };
  const ButtonCase buttons[] = {
      {"crystal", "BTN_EXCEPT", CKelCrystal::kIdType,
       [](terramaker::CTaskObj* tool) { return dynamic_cast<terramaker::CTaskAddCrystal*>(tool) != nullptr; },
       false},
      {"landmark", "BTN_LANDMARK", CKelLandmark::kIdType,
       [](terramaker::CTaskObj* tool)
       { return dynamic_cast<terramaker::CTaskAddLandmark*>(tool) != nullptr; },
       false},
      {"capital", "BTN_ADD_PLAYER", CFortification::kIdType,
       [](terramaker::CTaskObj* tool) { return dynamic_cast<terramaker::CTaskAddPlayer*>(tool) != nullptr; },
       true},
  };
  // A capital needs a square of bare plain with plain beyond its far
  // corner: one is made where nothing stands, away from what was placed, as
  // the clearing and plain tools would.
  const auto makeCapitalRoom = [&]
  {
    const MapPosition centre = FindCell({6, 6},
                                        [&](MapPosition c)
                                        {
                                          for (const MapPosition& u : used)
                                            if (std::abs(u.x - c.x) < 9 && std::abs(u.y - c.y) < 9)
                                              return false;
                                          for (int y = c.y - 2; y <= c.y + 2; ++y)
                                            for (int x = c.x - 2; x <= c.x + 2; ++x)
                                              if (GetKelmoraPlan(Map())->IsOccupied({x, y}))
                                                return false;
                                          return c.x >= 5 && c.y >= 5 && c.x + 6 < side && c.y + 6 < side;
                                        });
    Expect(centre.x >= 0, "no open place for a capital");
    MapPositionSet unused;
    terramaker::ClearGround(Map(), centre, 3, &unused);
    terramaker::PaintGround(Map(), LGroundCategory::L_PLAIN, centre, 3, &unused);
    BuildIsoScene(Map(), nullptr);
    RedrawMapDisplays();
  };
  for (const ButtonCase& button : buttons)
  {
    const std::string name = button.name;
    shotStep(
        "editor-" + name + "-tool",
        [&, button]
        {
          if (button.asksRace)
            makeCapitalRoom();
          zvtest::PushMouseMove(630, 470);
          Expect(scene.ClickPanel(button.button), std::string("the object panel has no ") + button.button);
        },
        [&, button]
        {
          terramaker::CTaskObj* tool = task();
          if (tool == nullptr || !button.isTool(tool))
            return false;
          return button.asksRace ? topIs(static_cast<terramaker::CPlayerInterf*>(nullptr))
                                 : tool->GetCursor(true) != nullptr;
        });
    // The landmark list's rows show whole names and sizes; the largest
    // landmark shows its body in the preview. The row chosen before is
    // chosen again for the placing.
    if (name == "landmark")
    {
      const auto clickLandmark = [&](int index)
      {
        auto* tool = dynamic_cast<terramaker::CTaskAddLandmark*>(task());
        CListBoxInterf* list = tool != nullptr ? tool->GetList() : nullptr;
        if (list == nullptr || index < 0)
          return;
        list->SetTopIndex(index);
        list->Invalidate();
        zvtest::SceneKit::Click(zvtest::SceneKit::CentreOf(list->GetItemRect(index)));
      };
      // The landmark of the tallest picture.
      const auto largest = []
      {
        const auto& entries = terramaker::CTaskAddLandmark::Entries();
        SmartPtr<KelmoraIso> iso = KelmoraIso::Get();
        const auto height = [&](int i)
        {
          CImageProxy picture = iso->GetImageStore()->GetImage(
              terramaker::LandmarkImage(entries[static_cast<std::size_t>(i)].type).c_str());
          return picture.IsEmpty() ? 0 : CImageRleProxy(picture).GetHeight();
        };
        int found = -1;
        for (int i = 0; i < static_cast<int>(entries.size()); ++i)
          if (found < 0 || height(i) > height(found))
            found = i;
        return found;
      };
      auto landmarkRow = std::make_shared<int>(0);
      shotStep(
          "editor-landmark-large",
          [&, clickLandmark, largest, landmarkRow]
          {
            auto* tool = dynamic_cast<terramaker::CTaskAddLandmark*>(task());
            *landmarkRow = tool != nullptr ? tool->GetRow() : 0;
            clickLandmark(largest());
          },
          [&, largest]
          {
            auto* tool = dynamic_cast<terramaker::CTaskAddLandmark*>(task());
            return tool != nullptr && tool->GetRow() == largest();
          });
      // The chosen row is framed in white on the black rows, and the
      // largest landmark is shrunk to show whole in the preview.
      script.Add("the largest landmark's row is framed and its preview whole",
                 [&, largest]
                 {
                   auto* tool = dynamic_cast<terramaker::CTaskAddLandmark*>(task());
                   CListBoxInterf* list = tool != nullptr ? tool->GetList() : nullptr;
                   auto* preview =
                       dynamic_cast<CPictureInterf*>(scene.View()->GetPanelDialog()->FindControl("IMG_LM"));
                   if (list == nullptr || preview == nullptr)
                   {
                     Fail("no landmark list or preview");
                     return true;
                   }
                   const RECT row = list->GetItemRect(largest());
                   const RECT leftEdge{row.left, row.top, row.left + 1, row.bottom};
                   const long framed =
                       zvtest::CountBrightPixels(g_work + "/editor-landmark-large.bmp", leftEdge, 600);
                   Expect(framed >= row.bottom - row.top - 2,
                          "the chosen landmark's row is not framed in a bright colour (" +
                              std::to_string(framed) + " bright pixels on its left edge)");
                   // The landmark itself shows whole in the preview, not cut
                   // to its middle.
                   const RECT box = preview->GetRect();
                   const RECT body = tool->GetPreviewBody();
                   Expect(body.right > body.left && body.left >= box.left && body.top >= box.top &&
                              body.right <= box.right && body.bottom <= box.bottom,
                          "the largest landmark is cut in its preview");
                   return true;
                 });
      script.Add("the landmark chosen before is chosen again",
                 [&, clickLandmark, landmarkRow]
                 {
                   if (script.IsStepStart())
                     clickLandmark(*landmarkRow);
                   auto* tool = dynamic_cast<terramaker::CTaskAddLandmark*>(task());
                   return tool != nullptr && tool->GetRow() == *landmarkRow && settled(200);
                 });
    }
    if (button.asksRace)
      script.Add("the first race is chosen",
                 [&]
                 {
                   if (script.IsStepStart())
                     zvtest::SceneKit::PressKey(SDLK_RETURN);
                   terramaker::CTaskObj* tool = task();
                   return tool != nullptr && tool->GetCursor(true) != nullptr &&
                          !topIs(static_cast<terramaker::CPlayerInterf*>(nullptr)) && settled(200);
                 });
    addPlacement(name, button.type, button.asksRace);
  }

  // The move tool picks each object up, carries it and puts it down
  // elsewhere.
  const auto chooseTool = [&](int tool)
  {
    return [&, tool]
    {
      auto* view = dynamic_cast<CObjectInterf*>(scene.View());
      if (script.IsStepStart())
        ChooseObjectTool(tool);
      return view != nullptr && view->GetTool() == tool && task() != nullptr && settled(200);
    };
  };
  const struct
  {
    const char* name;
    int type;
  } moved[] = {{"merchant", CKelSite::kIdType},
               {"crystal", CKelCrystal::kIdType},
               {"landmark", CKelLandmark::kIdType},
               {"capital", CFortification::kIdType}};
  MapPosition moveTo{-1, -1};
  script.Add("the move tool", chooseTool(CObjectInterf::kMove));
  for (const auto& object : moved)
  {
    const std::string name = object.name;
    const int type = object.type;
    script.Add("the move tool picks the " + name,
               [&, name]
               {
                 if (script.IsStepStart())
                   zvtest::SceneKit::Click(scene.PointOf(placed[name], placedWidth[name]));
                 return task() != nullptr && task()->GetCursor(true) != nullptr && settled(100);
               });
    shotStep(
        "editor-" + name + "-carried",
        [&, name]
        {
          if (name == "capital")
            makeCapitalRoom();
          moveTo = toolRoom();
          Expect(moveTo.x >= 0, "no room to move the " + name + " to");
          used.push_back(moveTo);
          const POINT at = scene.PointOf(moveTo, width());
          zvtest::PushMouseMove(at.x, at.y);
        },
        [&] { return cursorIs(true); });
    shotStep(
        "editor-" + name + "-moved",
        [&, name] { zvtest::SceneKit::Click(scene.PointOf(moveTo, placedWidth[name], false)); },
        [&, name, type]
        {
          return covered(moveTo, type) && !covered(placed[name], type) && task() != nullptr &&
                 task()->GetCursor(true) == nullptr;
        });
    script.Add("the " + name + " stands where it was put",
               [&, name]
               {
                 placed[name] = moveTo;
                 return true;
               });
  }

  // The erase tool asks, and yes takes the object away; a capital is not
  // asked about: a box says it stays.
  script.Add("the erase tool", chooseTool(CObjectInterf::kErase));
  const struct
  {
    const char* name;
    int type;
    bool stays;
  } erased[] = {{"mage-tower", CKelSite::kIdType, false},
                {"crystal", CKelCrystal::kIdType, false},
                {"landmark", CKelLandmark::kIdType, false},
                {"capital", CFortification::kIdType, true}};
  for (const auto& object : erased)
  {
    const std::string name = object.name;
    const int type = object.type;
    const bool stays = object.stays;
    shotStep(
        name == "mage-tower" ? std::string("editor-erase-question") : "editor-" + name + "-erase-question",
        [&, name] { zvtest::SceneKit::Click(scene.PointOf(placed[name], placedWidth[name])); },
        [&, stays]
        {
          if (!topIs(static_cast<CKelmoraMsgBox*>(nullptr)))
            return false;
          const std::string text = BoxText();
          Expect(stays ? text == "This cannot be removed." : text.rfind("Remove this ", 0) == 0,
                 "the erase tool says: " + text);
          return true;
        });
    shotStep(
        "editor-" + name + (stays ? "-kept" : "-erased"), [&] { zvtest::SceneKit::PressKey(SDLK_RETURN); },
        [&, name, type, stays]
        {
          return !topIs(static_cast<CKelmoraMsgBox*>(nullptr)) && covered(placed[name], type) == stays &&
                 settled(100);
        });
  }
  // Roads: a piece alone, then two more beside it; the middle piece, with
  // a neighbour on each side, does not look like the lone one.
  MapPosition road{-1, -1};
  int loneShape = -1;
  const auto roadAt = [](MapPosition cell) -> const CKelRoad*
  {
    const CKelmoraID* id = GetKelmoraPlan(Map())->FindObjectAt(cell, CKelRoad::kIdType);
    return id != nullptr ? FindObjectAs<CKelRoad>(Map(), id) : nullptr;
  };
  script.Add("the road tool",
             [&]
             {
               auto* view = dynamic_cast<CObjectInterf*>(scene.View());
               if (script.IsStepStart())
                 ChooseObjectTool(CObjectInterf::kRoad);
               return view != nullptr && view->GetTool() == CObjectInterf::kRoad && settled(200);
             });
  shotStep(
      "editor-road-alone",
      [&]
      {
        // Three cells in a row that take a road, with no road beside them.
        road = roomWhere(3,
                         [&](MapPosition c)
                         {
                           for (int i = -1; i <= 3; ++i)
                             for (int j = -1; j <= 1; ++j)
                               if (roadAt({c.x + i, c.y + j}) != nullptr)
                                 return false;
                           return terramaker::PlaceRoad(Map(), c, 0) &&
                                  terramaker::PlaceRoad(Map(), {c.x + 1, c.y}, 0) &&
                                  terramaker::PlaceRoad(Map(), {c.x + 2, c.y}, 0);
                         });
        Expect(road.x >= 0, "no room for roads");
        used.push_back(road);
        zvtest::SceneKit::Click(scene.PointOf(road));
      },
      [&]
      {
        if (roadAt(road) == nullptr)
          return false;
        loneShape = roadAt(road)->GetIndex();
        return true;
      });
  for (int step = 1; step <= 2; ++step)
    script.Add("a road beside it " + std::to_string(step),
               [&, step]
               {
                 if (script.IsStepStart())
                   zvtest::SceneKit::Click(scene.PointOf({road.x + step, road.y}, 1, false));
                 return roadAt({road.x + step, road.y}) != nullptr && settled(100);
               });
  shotStep("editor-roads-joined", {},
           [&]
           {
             return roadAt({road.x + 1, road.y}) != nullptr && roadAt({road.x + 2, road.y}) != nullptr &&
                    roadAt(road) != nullptr && roadAt({road.x + 1, road.y})->GetIndex() != loneShape;
           });

  // A drag with the road tool lays a piece on every cell it passes; a move
  // once the button is let go lays none.
  constexpr int kRoadDragCells = 4;
  MapPosition roadDrag{-1, -1};
  const auto roadWay = [&](int cells)
  {
    for (int i = 0; i < cells; ++i)
      if (roadAt({roadDrag.x + i, roadDrag.y}) == nullptr)
        return false;
    return true;
  };
  shotStep(
      "editor-road-drag",
      [&]
      {
        roadDrag = roomWhere(kRoadDragCells + 1,
                             [&](MapPosition c)
                             {
                               for (int i = -1; i <= kRoadDragCells + 1; ++i)
                                 for (int j = -1; j <= 1; ++j)
                                   if (roadAt({c.x + i, c.y + j}) != nullptr)
                                     return false;
                               for (int i = 0; i <= kRoadDragCells; ++i)
                                 if (!terramaker::PlaceRoad(Map(), {c.x + i, c.y}, 0))
                                   return false;
                               return true;
                             });
        Expect(roadDrag.x >= 0, "no room for a road drag");
        used.push_back(roadDrag);
        const POINT from = scene.PointOf(roadDrag);
        const POINT to = scene.PointOf({roadDrag.x + kRoadDragCells - 1, roadDrag.y}, 1, false);
        zvtest::PushMouseMove(from.x, from.y);
        zvtest::PushMouseButton(true, from.x, from.y);
        for (int i = 1; i <= 8; ++i)
          zvtest::PushMouseMove(from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8);
        zvtest::PushMouseButton(false, to.x, to.y);
      },
      [&] { return roadWay(kRoadDragCells); });
  script.Add("a move after the road drag lays nothing",
             [&]
             {
               const POINT past = scene.PointOf({roadDrag.x + kRoadDragCells, roadDrag.y}, 1, false);
               if (script.IsStepStart())
                 zvtest::PushMouseMove(past.x, past.y);
               if (!settled(300))
                 return false;
               Expect(roadAt({roadDrag.x + kRoadDragCells, roadDrag.y}) == nullptr,
                      "a move without the button laid a road");
               return true;
             });

  // The stack placed above opens its dialog through the properties tool.
  const auto propTask = [&] { return dynamic_cast<terramaker::CTaskObjProp*>(task()); };
  script.Add("the properties tool",
             [&]
             {
               if (script.IsStepStart())
                 ChooseObjectTool(CObjectInterf::kProperties);
               return propTask() != nullptr && settled(200);
             });
  shotStep(
      "editor-stack-properties", [&] { zvtest::SceneKit::Click(scene.PointOf(placed["stack"])); },
      [&]
      {
        const CKelmoraID* stack = GetKelmoraPlan(Map())->FindObjectAt(placed["stack"], CKelStack::kIdType);
        return propTask() != nullptr && stack != nullptr &&
               dynamic_cast<terramaker::CStackInterf*>(propTask()->GetPopup()) != nullptr &&
               propTask()->GetShownObject() == *stack;
      });
  script.Add("the stack's dialog closes by OK",
             [&]
             {
               if (script.IsStepStart())
                 zvtest::SceneKit::PressKey(SDLK_RETURN);
               return propTask() != nullptr && propTask()->GetPopup() == nullptr && settled(200);
             });

  // A village given a new owner in its dialog stands on its owner's land as
  // soon as the dialog closes: the map then shows, under the village and
  // around it, what drawing the scenario anew shows.
  const auto cityDialog = [&] {
    return propTask() != nullptr ? dynamic_cast<terramaker::CCityInterf*>(propTask()->GetPopup()) : nullptr;
  };
  const auto villageOwner = [&]
  {
    const CKelmoraID* id = GetKelmoraPlan(Map())->FindObjectAt(placed["village"], CFortification::kIdType);
    const CFortification* village = id != nullptr ? FindObjectAs<CFortification>(Map(), id) : nullptr;
    return village != nullptr && village->GetOwnerId() != nullptr ? *village->GetOwnerId() : CKelmoraID();
  };
  CKelmoraID ownerBefore;
  script.Add("the village's dialog opens by the properties tool",
             [&]
             {
               if (script.IsStepStart())
               {
                 ownerBefore = villageOwner();
                 zvtest::SceneKit::Click(scene.PointOf(placed["village"], placedWidth["village"]));
                 return false;
               }
               return cityDialog() != nullptr && settled(300);
             });
  script.Add("its owner's spin gives the village another owner; OK",
             [&]
             {
               terramaker::CCityInterf* city = cityDialog();
               if (city == nullptr)
                 return false;
               if (script.IsStepStart())
               {
                 // The spin holds its two arrows, the increasing one first.
                 CInterface* spin = city->GetDialog()->FindControl("SPIN_OWNER");
                 CInterface* up = spin != nullptr && spin->GetChildCount() == 2 ? spin->GetChild(0) : nullptr;
                 Expect(up != nullptr, "the village's dialog has no owner's spin");
                 if (up != nullptr)
                   zvtest::SceneKit::Click(zvtest::SceneKit::CentreOf(up->GetRect()));
                 return up == nullptr;
               }
               if (villageOwner() == ownerBefore || !settled(300))
                 return false;
               zvtest::SceneKit::PressKey(SDLK_RETURN);
               return true;
             });
  shotStep("editor-village-new-owner", {},
           [&] { return propTask() != nullptr && propTask()->GetPopup() == nullptr; });
  shotStep("editor-village-drawn-anew",
           []
           {
             BuildIsoScene(Map(), nullptr);
             RedrawMapDisplays();
           });
  script.Add("the village's land after its dialog is the land drawn anew",
             [&]
             {
               // The village's cells and the ring around them.
               const RECT area = footprintArea(placed["village"], placedWidth["village"], 1);
               const long differences = zvtest::CountAreaDifferences(
                   g_work + "/editor-village-new-owner.bmp", g_work + "/editor-village-drawn-anew.bmp", area);
               Expect(differences == 0, "the village's new owner left " + std::to_string(differences) +
                                            " pixels of the old land around it");
               return true;
             });

  // The right button held over a stack, a city and a site shows their
  // encyclopedia pages; letting it go closes them.
  for (const char* object : {"stack", "village", "trainer"})
  {
    const std::string name = object;
    shotStep(
        "editor-encyclopedia-" + name,
        [&, name]
        {
          const POINT at = scene.PointOf(placed[name]);
          zvtest::PushMouseMove(at.x, at.y);
          zvtest::PushMouseButton(true, at.x, at.y, true);
        },
        [] { return terramaker::CEncyclopediaPopup::GetShown() != nullptr; });
    script.Add("the " + name + "'s page closes",
               [&, name]
               {
                 if (script.IsStepStart())
                 {
                   const POINT at = scene.PointOf(placed[name], 1, false);
                   zvtest::PushMouseButton(false, at.x, at.y, true);
                 }
                 return terramaker::CEncyclopediaPopup::GetShown() == nullptr && settled(200);
               });
  }

  (void)firstView;
  const std::string gaveUp = script.Run(scene.Shell(), 60000);
  int status = 0;
  if (!gaveUp.empty())
  {
    std::fprintf(stderr, "editor_map: the step '%s' did not happen\n", gaveUp.c_str());
    status = 1;
  }
  for (const std::string& failure : g_failures)
  {
    std::fprintf(stderr, "editor_map: %s\n", failure.c_str());
    status = 1;
  }
  status |= zvtest::SceneKit::CompareShots(g_work, g_shots, "");
  std::printf("editor_map: %s\n", status == 0 ? "every check holds" : "a check failed");
  return status;
}
