// Every dialog of the editor's dialog scripts, opened from the running
// editor on a virtual X screen by the player's clicks and keys: the menus
// and the catalogue's boxes; a sample scenario opened for editing with its
// three panels and the options; the scenario-wide dialogs with the
// objective's category and targets and a new hint; the crystal, landmark
// and add-player lists; and a village, a ruin, each site, a stack and a
// bag placed by their tools, then opened by the properties tool with the
// second dialogs they open (garrison, known spells, enrolment), and the
// encyclopedia page of the stack. The dialogs are read from the editor's
// own scripts; every one of them must have been on screen.
// Run by run-on-xvfb.sh:  editor_dialogs <installation EXE folder> <work folder>
#include "EditorScene.h"
#include "EditorViewInput.h"

#include "Base/Shell/CUIManager.h"
#include "Engine/Images/CImageFill.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Lists/CTextListBox.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Storage/CScenarioCatalog.h"
#include "Scenario/Storage/CScenarioCatalogEntry.h"
#include "Terramaker/App/EditorApp.h"
#include "Terramaker/App/RunEditor.h"
#include "Terramaker/Dialogs/Scenario/CObjvSetInterf.h"
#include "Terramaker/Dialogs/Units/CDDStackGroup.h"
#include "Terramaker/Dialogs/Units/CStackInterf.h"
#include "Terramaker/Menus/CMenuEditMap.h"
#include "Terramaker/Panels/CObjectInterf.h"
#include "Terramaker/Phase/CPhase.h"
#include "Terramaker/Tasks/Object/CTaskObj.h"
#include "Terramaker/Tasks/Object/ObjectEdits.h"
#include "TestPaths.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

using terramaker::CObjectInterf;
using terramaker::EditorApp;
using zveditor::CEditorScene;

namespace
{
// The age a step must reach, by the script's StepAge, before its screen counts as settled.
constexpr std::uint32_t kDialogTourSettle = 250;

// Asked for anew at each call: the moves are built before the editor runs, so they must not hold a
// pointer to its phase.
terramaker::CPhase* DialogTourPhase()
{
  return EditorApp::Get().GetPhase();
}

IKelmoraObjectMap* DialogTourMap()
{
  return DialogTourPhase() != nullptr ? DialogTourPhase()->GetObjectMap() : nullptr;
}

// Null while there is no phase or its panel is of another class, so a move that needs an object
// tool fails until the object panel is up.
CObjectInterf* DialogTourObjects()
{
  return DialogTourPhase() != nullptr ? dynamic_cast<CObjectInterf*>(DialogTourPhase()->GetPanel()) : nullptr;
}

// The dialogs of the editor's own scripts (the installed script joins the
// game's message box and encyclopedia pages to them).
std::set<std::string> ScriptDialogs()
{
  // A set, so a dialog named in two scripts counts once. A missing script folder throws from the
  // directory iterator rather than giving an empty set.
  std::set<std::string> names;
  // Blanks may stand before the word, and the name ends at the first character that is not a
  // letter, digit or underscore: "DIALOG DLG_CITY" gives DLG_CITY.
  const std::regex dialog("^\\s*DIALOG\\s+([A-Za-z_0-9]+)");
  std::smatch match;
  for (const auto& entry :
       std::filesystem::directory_iterator(zvtest::SourceDir() / "Content/Interface/Terramaker"))
  {
    if (entry.path().extension() != ".dlg")
      continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);)
      if (std::regex_search(line, match, dialog))
        names.insert(match[1]);
  }
  return names;
}

// The dialogs in the interface's tree.
void CollectDialogs(CInterface* interface, std::set<std::string>& names, std::vector<CDialogInterf*>* found)
{
  if (interface == nullptr)
    return;
  if (auto* dialog = dynamic_cast<CDialogInterf*>(interface))
  {
    // A dialog is noted before its children are walked, so an outer dialog comes ahead of the ones
    // inside it and is searched first by the helpers below.
    names.insert(dialog->GetName());
    if (found != nullptr)
      found->push_back(dialog);
  }
  for (int i = 0; i < interface->GetChildCount(); ++i)
    CollectDialogs(interface->GetChild(i), names, found);
}

// The names answer what is on screen; the pointers are gathered when asked for and belong to the
// screen, so callers take them afresh for each act and keep none.
std::set<std::string> TopDialogs(std::vector<CDialogInterf*>* found = nullptr)
{
  std::set<std::string> names;
  CollectDialogs(zveditor::TopScreen(), names, found);
  return names;
}

// The control of that name in a dialog of the top screen, clicked.
bool ClickOnTop(const char* control)
{
  std::vector<CDialogInterf*> dialogs;
  TopDialogs(&dialogs);
  for (CDialogInterf* dialog : dialogs)
    if (dialog->FindControl(control) != nullptr)
    {
      // The first dialog that has the control gets the click and the search ends. True says that
      // the click was made, not what came of it: the move's awaited dialog shows that.
      zvtest::SceneKit::Click(zvtest::SceneKit::CentreOf(dialog, control));
      return true;
    }
  return false;
}

// The row of the list of that name in a dialog of the top screen selected.
bool SelectOnTop(const char* control, int row)
{
  std::vector<CDialogInterf*> dialogs;
  TopDialogs(&dialogs);
  // The row is set on the list itself, without the mouse. A control of that name that is not a
  // list is passed over, and the answer is the one the first list found gives.
  for (CDialogInterf* dialog : dialogs)
    if (auto* list = dynamic_cast<CListBoxInterf*>(dialog->FindControl(control)))
      return list->SetSelectedIndex(row);
  return false;
}

// The current object tool, or null.
terramaker::CTaskObj* DialogTourTool()
{
  CObjectInterf* view = DialogTourObjects();
  return view != nullptr ? dynamic_cast<terramaker::CTaskObj*>(view->GetTaskManager()->GetTask()) : nullptr;
}

// A cell where the current tool acts, away from the map's edges and from
// the cells already taken.
MapPosition FreeCellForTool(const std::vector<MapPosition>& taken)
{
  terramaker::CTaskObj* tool = DialogTourTool();
  IKelmoraObjectMap* map = DialogTourMap();
  // The pair (-1, -1) stands for "no cell" here and at the end of the search; callers test x below
  // zero.
  if (tool == nullptr || map == nullptr)
    return {-1, -1};
  const int side = GetKelmoraMap(map)->GetSide();
  // The width alone is taken, so the footprint is treated as a square in the limits below.
  const int size = static_cast<int>(tool->GetObjectSize().cx);
  // Three cells stay free before the object and at least four after it: with a side of 48 and a
  // size of 4 the last start is 40, covering 40 to 43.
  for (int y = 3; y + size + 3 < side; ++y)
    for (int x = 3; x + size + 3 < side; ++x)
    {
      bool apart = true;
      // Being 5 or more away on one axis is enough. With (10, 10) taken, (15, 10) is apart and
      // (14, 14) is not. The distance runs between the cells objects were placed at, whatever
      // their sizes.
      for (const MapPosition& t : taken)
        apart = apart && (std::abs(t.x - x) >= 5 || std::abs(t.y - y) >= 5);
      // The tool's own rule is asked last, for cells that are already apart, and the first fit row
      // by row wins.
      if (apart && tool->CanApply({x, y}))
        return {x, y};
    }
  return {-1, -1};
}

MapPosition FirstCapitalMiddle()
{
  IKelmoraObjectMap* map = DialogTourMap();
  const CKelmoraPlan* plan = GetKelmoraPlan(map);
  const int side = GetKelmoraMap(map)->GetSide();
  // A map without a plan skips the search and gives (-1, -1).
  for (int y = 0; plan != nullptr && y < side; ++y)
    for (int x = 0; x < side; ++x)
      if (FindObjectAs<CCapital>(map, plan->FindObjectAt(MapPosition{x, y}, CFortification::kIdType)) !=
          nullptr)
        return MapPosition{x + 2, y + 2};
  return MapPosition{-1, -1};
}

// One move of the tour: what the player does, then the dialog that must
// stand on top before the next move.
struct TourMove
{
  // Names the move in the script's step and in the failure when it cannot be done.
  std::string what;
  // Run once, on the step's first pass. False records a failure and ends the step; true leaves the
  // step waiting for the dialog.
  std::function<bool()> act;
  // Looked for anywhere in the top screen's tree. Where it already stands before the move, as
  // DLG_OBJECTS does when a tool is chosen, it proves only that the screen is still there; the
  // next moves show whether the act worked.
  const char* shows;
};
}

// Lists all moves first, then runs them as script steps inside the editor's loop, and at the end
// holds the dialogs seen against those the scripts name. Bad arguments give 2, failures a nonzero
// result.
int main(int argc, char** argv)
{
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: editor_dialogs <EXE folder> <work folder>\n");
    return 2;
  }
  // The work folder and its settings must be ready before RunEditor, which is handed this scene's
  // program folder.
  CEditorScene scene(argv[1], argv[2], true);
  const std::set<std::string> scripted = ScriptDialogs();
  // An empty or nearly empty set would let the last check pass with hardly a dialog opened, so the
  // run stops before the editor starts.
  if (scripted.size() < 10)
  {
    std::fprintf(stderr, "editor_dialogs: the installed scripts name %zu dialogs\n", scripted.size());
    return 1;
  }
  std::set<std::string> seen;
  // Filled while the script runs: each placing move adds its cell here for the next search, and
  // under its name in the map below for the moves that open the object. The moves hold both by
  // reference, so they must outlive the run.
  std::vector<MapPosition> taken;
  std::map<std::string, MapPosition> placed;
  // The move keeps the pointer, not a copy of the text, so the name must live as long as the moves
  // do, as a string literal does.
  const auto click = [](const char* control) { return [control] { return ClickOnTop(control); }; };
  const auto key = [](int sdlKey)
  {
    // A key press gives no answer, so this move reports success; a key without effect is noticed
    // when the awaited dialog fails to come.
    return [sdlKey]
    {
      CEditorScene::PressKey(sdlKey);
      return true;
    };
  };
  // A tool of the object panel chosen, then its object placed on a free
  // cell; the properties tool chosen, and a click on the object.
  std::vector<TourMove> moves = {
      {"the delete menu", click("BTN_DELETE"), "DLG_DELETE_MAP"},
      {"back", click("BTN_BACK"), "DLG_MAIN_MENU"},
      {"the export menu", click("BTN_EXPORT"), "DLG_EXPORT_MAP"},
      {"back", click("BTN_CANCEL"), "DLG_MAIN_MENU"},
      {"the import menu", click("BTN_IMPORT"), "DLG_IMPORT_MAP"},
      {"the file browser", click("BTN_BROWSE"), "DLG_FILE_BROWSER"},
      {"back to the import menu", click("BTN_CANCEL"), "DLG_IMPORT_MAP"},
      {"back", click("BTN_CANCEL"), "DLG_MAIN_MENU"},
      {"the new scenario menu", click("BTN_CREATE"), "DLG_NEW_MAP"},
      {"back", click("BTN_BACK"), "DLG_MAIN_MENU"},
      {"the load menu", click("BTN_LOAD"), "DLG_EDIT_MAP"},
      {"the sample of two players opened",
       []
       {
         auto* menu = zveditor::Shown<terramaker::CMenuEditMap>();
         // One index serves the catalogue's count, the entry and the list's row, so the three must
         // keep the same order.
         for (int i = 0; menu != nullptr && i < menu->GetCatalog().GetCount(); ++i)
           if (std::string(menu->EntryAt(i)->name.c_str()) == "Emberfall")
             menu->GetList()->SetSelectedIndex(i);
         return ClickOnTop("BTN_OK");
       },
       "DLG_ISO"},
      {"the scenario panel", key(SDLK_F1), "DLG_INFO"},
      {"the diplomacy", click("BTN_AI"), "DLG_DIPLOMACY"},
      {"closed", key(SDLK_RETURN), "DLG_INFO"},
      {"the objectives", click("BTN_OBJECTIVE"), "DLG_OBJECTIVES"},
      {"the categories", click("BTN_CATEGORY"), "DLG_OBJECTIVE_CAT"},
      {"occupy a city: its targets",
       []
       {
         auto* categories = dynamic_cast<terramaker::CObjvSetInterf*>(zveditor::TopScreen());
         // The const reference keeps the empty vector alive when the top screen is not the
         // category box; the loop then selects nothing.
         const auto& all =
             categories != nullptr ? categories->GetCategories() : std::vector<LObjectiveCategory>{};
         // A category's place in the vector is used as its row in the list, so no row number is
         // fixed here.
         for (std::size_t row = 0; row < all.size(); ++row)
           if (all[row] == LObjectiveCategory::L_OCCUPY_CITY)
             SelectOnTop("TLBOX_OBJCAT", static_cast<int>(row));
         return ClickOnTop("BTN_OK");
       },
       "DLG_OBJECTIVE_LIST"},
      {"cancelled", click("BTN_CANCEL"), "DLG_OBJECTIVES"},
      {"the categories again", click("BTN_CATEGORY"), "DLG_OBJECTIVE_CAT"},
      {"changed ground: its share",
       []
       {
         // The same OK button leads to another dialog by the category chosen: city targets before,
         // a percentage here. Both categories are needed to see both dialogs.
         auto* categories = dynamic_cast<terramaker::CObjvSetInterf*>(zveditor::TopScreen());
         const auto& all =
             categories != nullptr ? categories->GetCategories() : std::vector<LObjectiveCategory>{};
         for (std::size_t row = 0; row < all.size(); ++row)
           if (all[row] == LObjectiveCategory::L_TRANSFORM_TERRAIN)
             SelectOnTop("TLBOX_OBJCAT", static_cast<int>(row));
         return ClickOnTop("BTN_OK");
       },
       "DLG_OBJECTIVE_PERCENT"},
      {"cancelled", click("BTN_CANCEL"), "DLG_OBJECTIVES"},
      {"closed", click("BTN_OK"), "DLG_INFO"},
      {"the hints", click("BTN_HINT"), "DLG_HINT"},
      {"a new hint", click("BTN_INS"), "DLG_HINT_ADD"},
      {"cancelled", click("BTN_CANCEL"), "DLG_HINT"},
      {"closed", click("BTN_OK"), "DLG_INFO"},
      {"the properties", click("BTN_INFO"), "DLG_PROP"},
      {"closed", click("BTN_OK"), "DLG_INFO"},
      {"the terrain panel", key(SDLK_F2), "DLG_MAP"},
      {"the options", key(SDLK_F4), "DLG_OPTIONS"},
      {"closed", click("BTN_CLOSE"), "DLG_MAP"},
      {"the object panel", key(SDLK_F3), "DLG_OBJECTS"},
      {"the landmarks", click("BTN_LANDMARK"), "DLG_LANDMARK"},
      {"back", key(SDLK_ESCAPE), "DLG_OBJECTS"},
      {"the crystals", click("BTN_EXCEPT"), "DLG_EXCEPTIONAL"},
      {"back", key(SDLK_ESCAPE), "DLG_OBJECTS"},
      {"the races of a new player", click("BTN_ADD_PLAYER"), "DLG_ADD_PLAYER"},
      {"cancelled", click("BTN_CANCEL"), "DLG_OBJECTS"},
      {"the properties tool on the capital",
       []
       {
         const MapPosition capital = FirstCapitalMiddle();
         // The properties tool is chosen before the map is clicked, in the same move, and not at
         // all when the map has no capital.
         if (capital.x < 0 || !zveditor::ClickPanel(DialogTourObjects(), "TOG_OBJECTS_1"))
           return false;
         // CellPoint centres the view on the capital first, so the point lies on the screen
         // wherever the capital stands.
         zvtest::SceneKit::Click(zveditor::CellPoint(DialogTourObjects(), capital));
         return true;
       },
       "DLG_CAPITAL"},
      {"its known spells", click("BTN_KSPELL"), "DLG_KSPELLS"},
      {"closed", key(SDLK_RETURN), "DLG_CAPITAL"},
      {"its garrison", click("BTN_REINF"), "DLG_REINFORCEMENT"},
      {"closed", click("BTN_OK"), "DLG_CAPITAL"},
      {"closed", click("BTN_OK"), "DLG_OBJECTS"},
  };
  struct Placement
  {
    const char* name;
    const char* toggle;
    const char* dialog;
  };
  // Each row makes five moves: choose the tool, place the object, choose the properties tool, open
  // the dialog, close it. The village and the stack add three each while their dialog is open.
  const Placement placements[] = {
      {"village", "TOG_OBJECTS_4", "DLG_CITY"},          {"merchant", "TOG_OBJECTS_5", "DLG_MERCHANT"},
      {"mage tower", "TOG_OBJECTS_6", "DLG_MAGE_TOWER"}, {"ruin", "TOG_OBJECTS_7", "DLG_RUIN"},
      {"stack", "TOG_OBJECTS_9", "DLG_STACK"},           {"bag", "TOG_OBJECTS_10", "DLG_BAGS"},
      {"mercenary camp", "TOG_OBJECTS_11", "DLG_MERC"},  {"trainer", "TOG_OBJECTS_12", "DLG_TRAINING_CAMP"},
  };
  for (const Placement& place : placements)
  {
    const std::string name = place.name;
    moves.push_back({"the tool of the " + name,
                     [place] { return zveditor::ClickPanel(DialogTourObjects(), place.toggle); },
                     "DLG_OBJECTS"});
    // The name is copied into the move because it ends with this pass of the loop; the lists taken
    // by reference belong to main.
    moves.push_back({"the " + name + " placed",
                     [&, name]
                     {
                       // The cell is sought when the move runs, not when it is listed: it depends
                       // on the tool then current and on the objects placed by then.
                       const MapPosition cell = FreeCellForTool(taken);
                       terramaker::CTaskObj* tool = DialogTourTool();
                       if (cell.x < 0 || tool == nullptr)
                         return false;
                       taken.push_back(cell);
                       placed[name] = cell;
                       // The tool's width moves the click down to the middle of a larger
                       // footprint.
                       zvtest::SceneKit::Click(zveditor::CellPoint(
                           DialogTourObjects(), cell, static_cast<int>(tool->GetObjectSize().cx)));
                       return true;
                     },
                     "DLG_OBJECTS"});
    // The placing tool stays current after its click, so the properties tool has to be chosen
    // before a click can open the object.
    moves.push_back({"the properties tool",
                     [] { return zveditor::ClickPanel(DialogTourObjects(), "TOG_OBJECTS_1"); },
                     "DLG_OBJECTS"});
    moves.push_back({"the " + name + "'s dialog",
                     [&, name]
                     {
                       // Reads the cell the placing move noted. With the default width of 1 the
                       // click goes to that cell itself, which the object covers whatever its
                       // size.
                       zvtest::SceneKit::Click(zveditor::CellPoint(DialogTourObjects(), placed[name]));
                       return true;
                     },
                     place.dialog});
    if (name == "village")
    {
      // The village's picture is the symbol of its name, as the game shows
      // it, not the box the interface draws for a picture it lacks.
      moves.push_back({"its liberation picture, drawn",
                       [&]
                       {
                         std::vector<CDialogInterf*> dialogs;
                         TopDialogs(&dialogs);
                         for (CDialogInterf* dialog : dialogs)
                           if (auto* shown =
                                   dynamic_cast<CPictureInterf*>(dialog->FindControl("IMG_LIBERATION")))
                           {
                             // Shot before the check, so the picture is there to look at even when
                             // the check fails.
                             scene.Shoot("city-dialog");
                             // Both a missing image and a plain fill count as not drawn. The first
                             // dialog that has the control decides.
                             return shown->GetImage() != nullptr &&
                                    dynamic_cast<CImageFill*>(shown->GetImage()) == nullptr;
                           }
                         return false;
                       },
                       "DLG_CITY"});
      moves.push_back({"its garrison", click("BTN_REINF"), "DLG_REINFORCEMENT"});
      moves.push_back({"closed", click("BTN_OK"), "DLG_CITY"});
    }
    if (name == "stack")
    {
      // The new stack's empty places wear the editor's mark.
      moves.push_back({"its empty places, pictured",
                       [&]
                       {
                         // Nothing is checked by the move itself; it must come while the dialog
                         // opened by the move before still stands, and before the enrol list
                         // covers it.
                         scene.Shoot("stack-dialog");
                         return true;
                       },
                       "DLG_STACK"});
      moves.push_back({"its enrol list",
                       []
                       {
                         auto* stack = dynamic_cast<terramaker::CStackInterf*>(zveditor::TopScreen());
                         terramaker::CDDStackGroup* group = stack != nullptr ? stack->GetGroup() : nullptr;
                         // The first of the six places without a unit is clicked: with a unit at 0
                         // alone, that is place 1. A full group gives false, and the move fails.
                         for (int position = 0; group != nullptr && position < 6; ++position)
                           if (group->GetShownUnit(position) == nullptr)
                           {
                             zvtest::SceneKit::Click(
                                 zvtest::SceneKit::CentreOf(group->GetPositionRect(position)));
                             return true;
                           }
                         return false;
                       },
                       "DLG_ENROLL_UNITS"});
      moves.push_back({"cancelled", click("BTN_CANCEL"), "DLG_STACK"});
    }
    // Listed after the extra moves of the village and the stack, which need the object's dialog
    // still open.
    moves.push_back({"closed", click("BTN_OK"), "DLG_OBJECTS"});
  }
  // The editor's encyclopedia popup, on the stack while the right button
  // is held.
  moves.push_back({"the stack's encyclopedia page",
                   [&]
                   {
                     const POINT at = zveditor::CellPoint(DialogTourObjects(), placed["stack"]);
                     zvtest::PushMouseMove(at.x, at.y);
                     // The right button goes down and stays down when the move ends, since the
                     // page must stand while the step waits for it; the next move lets it go.
                     zvtest::PushMouseButton(true, at.x, at.y, true);
                     return true;
                   },
                   "DLG_R_C_STACK"});
  moves.push_back({"closed",
                   [&]
                   {
                     // Not centred again: the view already stands where the press left it, and the
                     // release belongs at the same point.
                     const POINT at = zveditor::CellPoint(DialogTourObjects(), placed["stack"], 1, false);
                     zvtest::PushMouseButton(false, at.x, at.y, true);
                     return true;
                   },
                   "DLG_OBJECTS"});

  // Set inside the editor's loop and read after it ends, so it is declared outside the callback.
  std::string gaveUp;
  const int code = terramaker::RunEditor(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        zvtest::LoopScript script;
        // The screen must have been presented and the step be old enough; either alone could let
        // the next click reach a screen still changing.
        const auto settled = [&]
        { return CEditorScene::Presented() && script.StepAge() >= kDialogTourSettle; };
        script.Add("the main menu",
                   [&]
                   {
                     const std::set<std::string> top = TopDialogs();
                     seen.insert(top.begin(), top.end());
                     return top.count("DLG_MAIN_MENU") && settled();
                   });
        // Every move becomes one step named like "the load menu (DLG_EDIT_MAP)", so a step that is
        // given up on tells both the act and the dialog awaited.
        for (const TourMove& move : moves)
          script.Add(move.what + " (" + move.shows + ")",
                     [&, move]
                     {
                       // The step is called again until it returns true; without the test for its
                       // start the click or key would be repeated on each pass.
                       if (script.IsStepStart() && !move.act())
                       {
                         scene.Fail("could not do: " + move.what);
                         // The failure is recorded and the step ends as done, so the tour goes on
                         // and one run can report several failures.
                         return true;
                       }
                       const std::set<std::string> top = TopDialogs();
                       // Noted on each pass, not just on the last one, so a dialog that stands
                       // only briefly while another is awaited counts as seen.
                       seen.insert(top.begin(), top.end());
                       return top.count(move.shows) != 0 && settled();
                     });
        // The tour's objects are not kept: the editor closes without asking.
        script.Add("the editor closes without saving",
                   [&]
                   {
                     // The flag is cleared as the last step, after all placements; with no phase
                     // there is nothing to clear and the step still ends.
                     if (DialogTourPhase() != nullptr)
                       DialogTourPhase()->SetModified(false);
                     return true;
                   });
        // An empty answer means that every step happened, otherwise it names the one given up on.
        // It goes to Finish below, not into this callback's result.
        gaveUp = script.Run(shell, 20000);
        return 0;
      },
      scene.GetExe());
  // Each dialog never seen is a failure of its own, recorded before Finish makes up the scene's
  // result.
  for (const std::string& name : scripted)
    if (!seen.count(name))
      scene.Fail("the dialog " + name + " was never opened");
  std::size_t opened = 0;
  // Counted over the scripts' names because the seen set can also hold dialogs from elsewhere,
  // such as the game's encyclopedia page, and its size would be too large.
  for (const std::string& name : scripted)
    opened += seen.count(name);
  std::printf("editor_dialogs: %zu of the %zu dialogs of the scripts opened\n", opened, scripted.size());
  // The single bar runs both sides and keeps either failure: a result of 0 from Finish with an
  // editor code of 3 gives 1.
  return scene.Finish(gaveUp, "editor-dialogs-") | (code != 0 ? 1 : 0);
}
