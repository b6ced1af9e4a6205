// A scenario made from nothing in the editor, as a person makes it, on a
// virtual X screen: a new 48 x 48 scenario of two races, every terrain tool
// painted once (human land and forest among them), the second capital moved
// across the map, two villages, a ruin, the four sites, a bag, a neutral
// stack, two road pieces, two crystals and a landmark placed, a third race
// added by the object panel's add-player tool (its capital placed far from
// the others), a third crystal erased, an objective
// (occupy the village in the middle) and a hint set, the scenario's
// properties and diplomacy confirmed, Ctrl+S; every placed object's dialog
// is opened by the properties tool and confirmed; the new villages, ruin and
// merchant carry names of the editor's name tables, and the ruin's dialog
// gives it a prize item. A change, then closing with a save
// that cannot be written: the failure is told and the editor stays with
// the change; closing again saves. The saved file is
// read back and checked as the game's loader checks it. The editor program
// is started again: the scenario reopens unmarked from the load menu, is saved
// again and closes without a question; then, started once more and keeping
// its scenarios in the database, the editor imports that file through the import menu and
// exports it through the export menu. The test "EditorRoundTripGame"
// compares the files of each step and lets computer players play the
// export.
// Run by run-on-xvfb.sh:  editor_roundtrip <installation EXE folder> <work folder>
// (which runs itself again with "reopen" and "import" after them).
#include "EditorScene.h"
#include "EditorViewInput.h"

#include "Base/Shell/CUIManager.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Lists/CTextListBox.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Views/CIsoInterface.h"
#include "Platform/Os/WindowMessages.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Features/CKelLandmark.h"
#include "Scenario/Features/CKelMission.h"
#include "Scenario/Features/CKelRoad.h"
#include "Scenario/Features/CScenarioHintList.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/ScenarioConsistency.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelSite.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Scenario/Storage/CScenarioCatalogEntry.h"
#include "Scenario/Storage/SaveFileHeader.h"
#include "Terramaker/App/EditorApp.h"
#include "Terramaker/App/RunEditor.h"
#include "Terramaker/Dialogs/Scenario/CObjListInterf.h"
#include "Terramaker/Dialogs/Scenario/CObjectivesInterf.h"
#include "Terramaker/Dialogs/Scenario/CObjvSetInterf.h"
#include "Terramaker/Dialogs/Scenario/CPlayerInterf.h"
#include "Terramaker/Dialogs/Scenario/CScenHintAddInterf.h"
#include "Terramaker/Dialogs/Scenario/CScenHintInterf.h"
#include "Terramaker/Dialogs/Units/CRuinInterf.h"
#include "Terramaker/Dialogs/Units/CStackInterf.h"
#include "Terramaker/Menus/CMenuEditMap.h"
#include "Terramaker/Menus/CMenuExportMap.h"
#include "Terramaker/Menus/CMenuImportMap.h"
#include "Terramaker/Menus/CMenuMain.h"
#include "Terramaker/Menus/CMenuNewMap.h"
#include "Terramaker/Names/DefaultNameTable.h"
#include "Terramaker/Panels/CInfoInterf.h"
#include "Terramaker/Panels/CMapInterf.h"
#include "Terramaker/Panels/CObjectInterf.h"
#include "Terramaker/Phase/CPhase.h"
#include "Terramaker/Session/FileNames.h"
#include "Terramaker/Tasks/Object/CTaskAddCrystal.h"
#include "Terramaker/Tasks/Object/CTaskAddPlayer.h"
#include "Terramaker/Tasks/Object/CTaskObj.h"
#include "Terramaker/Tasks/Object/ObjectEdits.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using terramaker::CObjectInterf;
using terramaker::CPhase;
using terramaker::EditorApp;
using zveditor::CEditorScene;
using zveditor::Shown;
using zvtest::LoopScript;

namespace
{
namespace fs = std::filesystem;
// One name ties the steps together: it is typed into the new scenario menu, found again in the
// load and export lists, looked up in the database, and gives the export file's path through
// ExportFilePath. Changing it here changes it for all of them, but a second process finds the file
// only if it was built with the same name.
constexpr const char* kRoundTripName = "Round Trip";
// The least age a step must reach before it acts, in the unit of LoopScript's StepAge. Steps that
// wait for typed text or for an import or export ask for twice as much, 600. The wait starts anew
// with each step, because StepAge counts from the step's own beginning.
constexpr std::uint32_t kRoundTripSettle = 300;
// The neutral stack's cell, and the village the objective names, far from
// both capitals.
constexpr MapPosition kNeutralStack{24, 22};
// First cell of a footprint four cells wide, so the village covers 30 to 33 across and 28 to 31
// down. The objective step picks the object at this same cell to learn the id it must select, so
// the placement and the objective cannot drift apart.
constexpr MapPosition kTargetVillage{30, 28};
// First cell of the three cell wide ruin. It is used for the placement, for the name check, for
// the click that opens the ruin's dialog and for reading the chosen prize back from the map.
constexpr MapPosition kRuin{22, 4};
// The capital of the race the add-player tool adds, the landmark and the
// crystal placed, then erased.
constexpr MapPosition kThirdCapital{38, 2};
// The capital's middle cell, where the tools pick it.
constexpr MapPosition kThirdCapitalMiddle{kThirdCapital.x + 2, kThirdCapital.y + 2};
// Shared by the click that places the landmark and the test that it stands there; the width of the
// click comes from the chosen landmark itself, not from here.
constexpr MapPosition kLandmark{28, 40};
// Last of the three crystals placed. The erase step clicks this cell, so the saved file must hold
// 3 - 1 = 2 crystals.
constexpr MapPosition kErasedCrystal{12, 44};

// Asked anew at each use, since the steps run while menus come and go. It may be null while no
// scenario is open; View and Map pass that on as null instead of following it.
CPhase* Phase()
{
  return EditorApp::Get().GetPhase();
}

// The editing view with whichever panel is current, so its class changes when F1 or F3 switches
// panels. Callers cast the result to the panel they expect and treat a failed cast as "not there
// yet".
terramaker::CIsoView* View()
{
  return Phase() != nullptr ? Phase()->GetPanel() : nullptr;
}

// The map of the scenario being edited, which is not the map main later loads from the saved file.
// At hands it on without a null check, so At belongs in steps that run with a scenario open.
IKelmoraObjectMap* Map()
{
  return Phase() != nullptr ? Phase()->GetObjectMap() : nullptr;
}

// The object of the class picked at the cell, as the editor's tools pick.
template <class Object> const Object* At(const MapPosition& cell)
{
  // Two stages: the cell gives an id, then the id is looked up as the wanted class. The result is
  // null both for an empty cell and for an object of another class, which lets a step use a plain
  // null test to ask whether its object stands there.
  const CKelmoraID id = terramaker::PickObjectAt(Map(), cell);
  return FindObjectAs<Object>(Map(), &id);
}

// The map centred on the cell with the mouse over the panel, where the
// cell display (drawn over the screen, not into the pictures) shows nothing.
void RestOffTheMap(const SIsoCell& centre)
{
  // View() is used without a check, so this is called from steps that have a panel before them.
  // The steps that take a picture afterwards call it at their start and then wait for the screen
  // to settle, so that the centred map is drawn before the picture is taken.
  View()->GetMapControl()->CenterOn(centre);
  zvtest::PushMouseMove(630, 470);
}

// The name of the village, ruin or site placed at the cell.
std::string PlacedName(const MapPosition& cell)
{
  // The three classes are tried in turn, and the first that matches the cell gives the name. An
  // empty string stands both for no such object and for an object whose name is null, so the
  // caller cannot tell the two apart.
  const char* name = nullptr;
  if (const CKelVillage* village = At<CKelVillage>(cell))
    name = village->GetName();
  else if (const CKelRuin* ruin = At<CKelRuin>(cell))
    name = ruin->GetTitle();
  else if (const CKelSite* site = At<CKelSite>(cell))
    name = site->GetTitle();
  return name != nullptr ? name : "";
}

// Compares whole names exactly. A null table holds nothing and gives false, because the loop's
// condition tests the table before asking for its count.
bool InTable(const terramaker::DefaultNameTable* table, const std::string& name)
{
  for (int row = 0; table != nullptr && row < table->GetCount(); ++row)
    if (table->GetName(row) == name)
      return true;
  return false;
}

// Null when nothing is on top and when the top screen is of another class. A dialog covered by a
// message box therefore does not count as shown, which keeps steps from typing into a screen that
// is not receiving input.
template <class Dialog> Dialog* OnTop()
{
  return dynamic_cast<Dialog*>(zveditor::TopScreen());
}

// The phase asks whether to save the changes.
bool QuestionOnTop()
{
  // Being open is not enough: the box must also be the top screen, or an Enter meant for the
  // question would go to whatever covers it. The cast brings both pointers to the same base class,
  // so that they can be compared.
  return Phase() != nullptr && Phase()->GetQuestion().IsOpen() &&
         zveditor::TopScreen() == static_cast<CInterface*>(Phase()->GetQuestion().GetBox());
}

// The copy of the scenario file kept after a step of the round trip.
std::string StepFile(const CEditorScene& scene, const char* step)
{
  // The step names in use are "made", the file as first closed, and "reopened", the file after the
  // second save. The folder is created by main before the first copy; this function only builds
  // the path.
  return scene.Work() + "/RoundTrip/" + step + ".sg";
}

// The row of the round trip's scenario selected in the list; false when
// the list does not hold it.
bool SelectRoundTrip(terramaker::CMenuScenarioList* menu)
{
  // There is no row count: the rows run until EntryAt gives null. The first row of the wanted name
  // wins, and a null menu gives false. The call both tests and selects, so a step that uses it as
  // a condition has also changed the list's selection.
  for (int row = 0; menu != nullptr && menu->EntryAt(row) != nullptr; ++row)
    if (std::string(menu->EntryAt(row)->name.c_str()) == kRoundTripName)
    {
      // The selection is set directly in the list instead of by a click, so the list is
      // invalidated as well. The callers press Enter or OK in a later step, when the new selection
      // has had time to be drawn.
      menu->GetList()->SetSelectedIndex(row);
      menu->GetList()->Invalidate();
      return true;
    }
  return false;
}

// Holds Ctrl and types S: the editor's save. Ctrl stays down until the
// save is told.
void PressCtrlS()
{
  // Ctrl goes down with no release here, so a call must be followed by CloseSaveTold. Without it,
  // later keys of the script would arrive with Ctrl still held.
  zvtest::PushKey(true, SDLK_LCTRL, KMOD_LCTRL);
  zvtest::PushKey(true, SDLK_s, KMOD_LCTRL);
  zvtest::PushKey(false, SDLK_s, KMOD_LCTRL);
}

// Lets Ctrl go and closes the message that tells of the save.
void CloseSaveTold()
{
  // The order matters: Ctrl is let go first, so that the Enter which closes the message arrives as
  // a plain Enter.
  zvtest::PushKey(false, SDLK_LCTRL);
  CEditorScene::PressKey(SDLK_RETURN);
}

// Once shown() holds and the screen has settled: Enter.
LoopScript::Step EnterWhenShown(LoopScript& script, std::function<bool()> shown)
{
  // A step is a function the script calls repeatedly: false means "not yet, ask again" and true
  // ends it and moves on. The test is moved into the step, since the step runs long after this
  // function has returned, while the script is held by reference and must outlive the step.
  return [&script, shown = std::move(shown)]
  {
    // The test of the screen comes first, then whether it has been presented, then the step's age.
    // There is no limit of its own: a screen that does not appear leaves the step waiting until
    // the script gives up, and the step's title then tells where it stopped.
    if (!shown() || !CEditorScene::Presented() || script.StepAge() < kRoundTripSettle)
      return false;
    CEditorScene::PressKey(SDLK_RETURN);
    return true;
  };
}

// Once the menu stands: its picture taken under the name, if one is given,
// then a click on its button.
template <class Menu>
LoopScript::Step ClickIn(CEditorScene& scene, LoopScript& script, const char* button,
                         const char* shot = nullptr)
{
  // The button and picture names are captured as bare pointers, so callers must pass text that
  // lasts as long as the script, as the string literals used here do. The scene and script are
  // held by reference for the same reason.
  return [&scene, &script, button, shot]
  {
    auto* menu = Shown<Menu>();
    if (menu == nullptr || !CEditorScene::Presented() || script.StepAge() < kRoundTripSettle)
      return false;
    // The picture comes before the click, so it shows the menu with the choices made by earlier
    // steps and not the screen that the click brings up.
    if (shot != nullptr)
      scene.Shoot(shot);
    scene.Click(menu, button);
    return true;
  };
}

// Once the main menu stands: a click on its button.
LoopScript::Step ClickMain(CEditorScene& scene, LoopScript& script, const char* button)
{
  return ClickIn<terramaker::CMenuMain>(scene, script, button);
}

// The editor started anew: the load menu lists the scenario made, which
// opens unmarked; Ctrl+S writes it again (the file that the test
// "EditorRoundTripGame" compares with the one closed) and closing asks
// nothing.
std::string ReopenAndSaveAgain(CEditorScene& scene)
{
  // Preset to a failure text: if RunEditor comes back without having called the function below,
  // this text is what the caller gets. Once the script has run, its own answer replaces it, and an
  // empty string means that it did not give up.
  std::string gaveUp = "the editor starts again";
  terramaker::RunEditor(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        LoopScript script;
        // Read at the moment of the call, so the age is that of the step then running. One
        // function therefore serves all the steps of this script.
        const auto settled = [&]
        { return CEditorScene::Presented() && script.StepAge() >= kRoundTripSettle; };
        script.Add("the main menu's load", ClickMain(scene, script, "BTN_LOAD"));
        script.Add("the load menu lists the scenario made",
                   [&]
                   {
                     auto* menu = Shown<terramaker::CMenuEditMap>();
                     if (menu == nullptr || !settled())
                       return false;
                     // The export files come by their file names, some of
                     // which go in another order than the names shown.
                     if (!zveditor::CatalogueOutOfNameOrder(menu))
                       scene.Fail(
                           "the export files' order is their names' order: the rows' sort is not tried");
                     if (!zveditor::RowsByName(menu))
                       scene.Fail("the load menu's rows are not sorted by the names shown");
                     // This call also makes the selection that Enter in the next step acts on. If
                     // the name is missing, the failure is noted and the script goes on with
                     // whatever the list has selected.
                     if (!SelectRoundTrip(menu))
                       scene.Fail("the load menu does not list the scenario made");
                     return true;
                   });
        script.Add("the scenario made chosen; Enter",
                   [&]
                   {
                     if (Shown<terramaker::CMenuEditMap>() == nullptr || !settled())
                       return false;
                     // Taken one step after the selection, so that the picture holds the selected
                     // row already redrawn.
                     scene.Shoot("roundtrip-load-menu");
                     // The pointer is parked before Enter at the same spot that RestOffTheMap
                     // uses, so it is already off the map when the scenario opens.
                     zvtest::PushMouseMove(630, 470);
                     CEditorScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        script.Add("the scenario reopens unmarked",
                   [&]
                   {
                     if (View() == nullptr || zveditor::TopScreen() != View())
                       return false;
                     if (script.IsStepStart())
                       RestOffTheMap(SIsoCell{24, 24});
                     if (!settled())
                       return false;
                     // Both halves are needed: the right name shows that the chosen row was
                     // opened, and a clear mark shows that loading did not count as a change. A
                     // mark left by loading would also make the close ask its question further on.
                     if (Phase()->GetScenarioName() != kRoundTripName || Phase()->IsModified())
                       scene.Fail("the reopened scenario is " + Phase()->GetScenarioName() +
                                  (Phase()->IsModified() ? ", marked modified" : ""));
                     scene.Shoot("roundtrip-reopened");
                     PressCtrlS();
                     return true;
                   });
        script.Add("the second save is told",
                   [&]
                   {
                     if (OnTop<CKelmoraMsgBox>() == nullptr || !settled())
                       return false;
                     CloseSaveTold();
                     return true;
                   });
        script.Add("closing the unchanged scenario asks nothing",
                   [&]
                   {
                     if (View() == nullptr || zveditor::TopScreen() != View() || !settled())
                       return false;
                     // The message is posted, not handled on the spot, so the step ends first and
                     // the close is taken up by the running message loop, the same way a person's
                     // closing of the window arrives.
                     shell.PostMessage(WM_CLOSE, 0, 0);
                     return true;
                   });
        script.Add("the editor ends",
                   [&]
                   {
                     // The step returns false throughout, because success here is the editor
                     // ending by itself. If the question does come up, it is noted and answered
                     // with Enter so that the editor can still end; Every(1000) keeps that from
                     // being repeated on each call.
                     if (QuestionOnTop() && script.Every(1000))
                     {
                       scene.Fail("closing the reopened scenario asks to save it");
                       CEditorScene::PressKey(SDLK_RETURN);
                     }
                     return false;
                   });
        // The steps were only queued until now; Run drives them while the editor works, and 90000
        // is the limit it is given. The lambdas refer to locals of this function, which stay alive
        // because Run returns before they go out of scope.
        gaveUp = script.Run(shell, 90000);
        return 0;
      },
      scene.GetExe());
  return gaveUp;
}

// The editor keeping its scenarios in the database: the reopened file
// imported by its path typed into the import menu, then the scenario
// exported from the database into the export folder, where the game finds
// it.
std::string ImportAndExport(CEditorScene& scene, const std::string& file, const std::string& exported)
{
  std::string gaveUp;
  // The path as typed into the import box: from the program's folder,
  // short enough for the box.
  std::error_code ignored;
  // Computed without exceptions. From a current folder /a/exe, the file
  // /a/work/RoundTrip/reopened.sg becomes ../work/RoundTrip/reopened.sg. The same string is later
  // compared with what the import box holds, so it must be exactly what is typed.
  const std::string typed = fs::relative(file, fs::current_path(), ignored).string();
  // Set before RunEditor, so that the editor finds the setting when it starts, and put back to
  // false after the run whether or not the script gave up.
  scene.SetDatabase(true);
  gaveUp = "the editor starts with its database";
  terramaker::RunEditor(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        LoopScript script;
        // Like the settle test of the reopening, but a step may ask for a longer wait. The import
        // and the export pass 2 * 300 = 600 before their results are looked at.
        const auto settled = [&](std::uint32_t age = kRoundTripSettle)
        { return CEditorScene::Presented() && script.StepAge() >= age; };
        script.Add("the main menu's import", ClickMain(scene, script, "BTN_IMPORT"));
        script.Add("the import menu; the file's path typed",
                   [&]
                   {
                     auto* menu = Shown<terramaker::CMenuImportMap>();
                     if (menu == nullptr || !settled())
                       return false;
                     scene.TypeInto(menu, "EDIT_FILE", typed.c_str());
                     return true;
                   });
        script.Add("the path stands in the menu; OK",
                   [&]
                   {
                     auto* menu = Shown<terramaker::CMenuImportMap>();
                     // Waits until the box holds the whole path. Typing arrives as input events
                     // over time, and pressing OK on half a path would ask for another file. Text
                     // that does not fit the box would leave this step waiting, which is why the
                     // relative path is used.
                     if (menu == nullptr || menu->GetPath() != typed || !settled())
                       return false;
                     scene.Shoot("roundtrip-import");
                     scene.Click(menu, "BTN_OK");
                     return true;
                   });
        script.Add("the import is told; the scenario is in the database",
                   [&]
                   {
                     if (!zveditor::MenuBoxOnTop() || !settled(2 * kRoundTripSettle))
                       return false;
                     // The text of the box on top is not looked at, so the box alone does not show
                     // that the import worked. The database is asked for the scenario's name
                     // instead.
                     if (!zveditor::DatabaseHasScenario(scene.GetScenarios(), kRoundTripName))
                       scene.Fail("the imported scenario is not in the database");
                     scene.Shoot("roundtrip-imported");
                     CEditorScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        script.Add("back to the main menu", ClickIn<terramaker::CMenuImportMap>(scene, script, "BTN_CANCEL"));
        script.Add("the main menu's export", ClickMain(scene, script, "BTN_EXPORT"));
        script.Add("the export menu lists the imported scenario",
                   [&]
                   {
                     auto* menu = Shown<terramaker::CMenuExportMap>();
                     if (menu == nullptr || !settled())
                       return false;
                     // Selects the row as well as testing for it; the OK in the next step exports
                     // this selection.
                     if (!SelectRoundTrip(menu))
                       scene.Fail("the export menu does not list the imported scenario");
                     return true;
                   });
        script.Add("the imported scenario chosen; OK",
                   ClickIn<terramaker::CMenuExportMap>(scene, script, "BTN_OK", "roundtrip-export"));
        script.Add("the export is told; its file stands in the export folder",
                   [&]
                   {
                     if (!zveditor::MenuBoxOnTop() || !settled(2 * kRoundTripSettle))
                       return false;
                     // Main renames the earlier scenario file away from this path before starting
                     // this process, so a file found here comes from the export and is not left
                     // over from the earlier saves.
                     if (!fs::exists(exported))
                       scene.Fail("no export file " + exported);
                     scene.Shoot("roundtrip-exported");
                     CEditorScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        // No close is posted in this script: it is complete as soon as the export menu stands
        // again with the message gone. The reopening differs, since there the editor's own closing
        // is what is tested.
        script.Add("the export menu again",
                   [&] { return Shown<terramaker::CMenuExportMap>() != nullptr && settled(); });
        gaveUp = script.Run(shell, 90000);
        return 0;
      },
      scene.GetExe());
  // Done on the way out regardless of the script's result, so that the scene does not stay in
  // database mode.
  scene.SetDatabase(false);
  return gaveUp;
}

// One placement: the tool chosen on the object panel, then a click on the
// footprint's first cell, then a wait until the object stands there.
struct Placement
{
  // Used in step titles and in the failure text, as in "no a ruin where it was placed", so that a
  // failure names its row.
  const char* what;
  // Null where the wanted tool is already active: the move of the capital follows steps that
  // choose the tool and pick the capital, and the second village and second road piece reuse the
  // tool of the row before them.
  const char* toggle;
  // The tool the panel must report before the click is made. Comparing it catches a click that
  // would otherwise be made with the previous row's tool.
  int tool;
  MapPosition cell;
  // Cells along one side of the footprint, handed to CellPoint together with the first cell: 5 for
  // a capital, 4 for a village, 3 for a ruin or a site, 1 for a single cell object.
  int width;
  // Asked again on each call of the step after the click, so it must only look at the map and
  // change nothing. It receives the footprint's first cell; the capital's test shifts that cell to
  // the middle itself.
  std::function<bool(const MapPosition&)> stands;
};

// How many objects of the scenario file, as the game reads it.
struct FileCounts
{
  int players = 0;
  int villages = 0;
  int capitals = 0;
  int ruins = 0;
  // The merchant, mage tower, mercenary camp and trainer are all of the class CKelSite and fall
  // into this one number, so four are expected.
  int sites = 0;
  int stacks = 0;
  int crystals = 0;
  int bags = 0;
  int landmarks = 0;
  int roads = 0;
};

// A later step of the round trip in this program started again on the
// scene's work folder: "reopen" or "import".
int LaterStep(const std::string& work, const std::string& step)
{
  // Built from the work folder alone, unlike main's scene, which is also given the installation's
  // folder: the later steps go on with the files that the first run left there.
  CEditorScene scene(work);
  const std::string saved = terramaker::ExportFilePath(scene.GetExports(), kRoundTripName);
  // Any word other than "reopen" leads to the import. The import reads the copy named "reopened",
  // while the path in saved is where its export is expected to appear.
  const std::string gaveUp = step == "reopen" ? ReopenAndSaveAgain(scene)
                                              : ImportAndExport(scene, StepFile(scene, "reopened"), saved);
  return scene.Finish(gaveUp, "editor-");
}

// This program run again for a later step, as a person starts the editor
// anew; 0 when the step passed.
int RunLaterStep(char** argv, const char* step)
{
  // The quotes keep a path with spaces in one piece. The installation folder is passed again
  // although LaterStep does not use it, because the step's name has to be the fourth argument for
  // main to take it as a later step.
  const std::string command = std::string("'") + argv[0] + "' '" + argv[1] + "' '" + argv[2] + "' " + step;
  const int status = std::system(command.c_str());
  if (status != 0)
    std::fprintf(stderr, "the round trip's step '%s' failed\n", step);
  // The value from std::system is not a plain exit code. On POSIX systems a child that exits with
  // 1 arrives as 256, and returning 256 from main would end the process with 0, a success.
  // Reducing it to 0 or 1 makes it fit to be combined with main's result.
  return status == 0 ? 0 : 1;
}
}

int main(int argc, char** argv)
{
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: editor_roundtrip <EXE folder> <work folder> [reopen | import]\n");
    return 2;
  }
  // The same program serves as the first run and as its own later steps. A fourth argument sends
  // it here, and it then does none of the making or checking below.
  if (argc > 3)
    return LaterStep(argv[2], argv[3]);
  CEditorScene scene(argv[1], argv[2], false);
  const std::string saved = terramaker::ExportFilePath(scene.GetExports(), kRoundTripName);
  std::error_code ignored;
  // A file left by an earlier run would let the checks below pass even if nothing had been saved.
  // A missing file is no error for this call, and other errors are ignored.
  fs::remove(saved, ignored);
  std::string gaveUp;
  // The order is part of the script. The first row sets down the capital that the steps before the
  // loop have picked up, and a row without a toggle relies on the tool chosen by the row directly
  // before it, so a row put between the two villages or the two road pieces breaks the pair.
  const Placement placements[] = {
      {"the second capital moved",
       nullptr,
       CObjectInterf::kMove,
       {40, 40},
       5,
       [](const MapPosition& c) {
         // The object is looked for at the middle of the footprint, not at its first cell: placed
         // at 40:40 and five cells wide, the capital covers 40 to 44, and its middle is 40 + 2 =
         // 42 both ways.
         return At<CCapital>(MapPosition{c.x + 2, c.y + 2}) != nullptr;
       }},
      {"a village",
       "TOG_OBJECTS_4",
       CObjectInterf::kVillage,
       {14, 14},
       4,
       [](const MapPosition& c) { return At<CKelVillage>(c) != nullptr; }},
      {"a second village", nullptr, CObjectInterf::kVillage, kTargetVillage, 4,
       [](const MapPosition& c) { return At<CKelVillage>(c) != nullptr; }},
      {"a ruin", "TOG_OBJECTS_7", CObjectInterf::kRuin, kRuin, 3,
       [](const MapPosition& c) { return At<CKelRuin>(c) != nullptr; }},
      {"a merchant",
       "TOG_OBJECTS_5",
       CObjectInterf::kMerchant,
       {8, 24},
       3,
       [](const MapPosition& c) { return At<CKelSite>(c) != nullptr; }},
      {"a neutral stack", "TOG_OBJECTS_9", CObjectInterf::kStack, kNeutralStack, 1,
       [](const MapPosition& c) { return At<CKelStack>(c) != nullptr; }},
      {"a mage tower",
       "TOG_OBJECTS_6",
       CObjectInterf::kMageTower,
       {4, 30},
       3,
       [](const MapPosition& c) { return At<CKelSite>(c) != nullptr; }},
      {"a mercenary camp",
       "TOG_OBJECTS_11",
       CObjectInterf::kMercenaries,
       {12, 36},
       3,
       [](const MapPosition& c) { return At<CKelSite>(c) != nullptr; }},
      {"a trainer",
       "TOG_OBJECTS_12",
       CObjectInterf::kTrainer,
       {34, 10},
       3,
       [](const MapPosition& c) { return At<CKelSite>(c) != nullptr; }},
      {"a bag",
       "TOG_OBJECTS_10",
       CObjectInterf::kBag,
       {20, 26},
       1,
       [](const MapPosition& c) { return At<CKelBag>(c) != nullptr; }},
      {"a road",
       "TOG_OBJECTS_8",
       CObjectInterf::kRoad,
       {16, 20},
       1,
       [](const MapPosition& c) { return At<CKelRoad>(c) != nullptr; }},
      {"a road beside it",
       nullptr,
       CObjectInterf::kRoad,
       {17, 20},
       1,
       [](const MapPosition& c) { return At<CKelRoad>(c) != nullptr; }},
  };
  // The placed objects whose dialogs the properties tool opens, and the
  // cell and width a click takes.
  const struct
  {
    // Becomes part of the picture's name and the step titles: "village" gives
    // roundtrip-dialog-village. The neutral stack and the ruin are missing from the list because
    // they have dialog steps of their own.
    const char* what;
    MapPosition cell;
    int width;
  } withDialogs[] = {{"village", {14, 14}, 4},   {"merchant", {8, 24}, 3},
                     {"mage-tower", {4, 30}, 3}, {"mercenaries", {12, 36}, 3},
                     {"trainer", {34, 10}, 3},   {"bag", {20, 26}, 1},
                     {"capital", {40, 40}, 5},   {"third-capital", kThirdCapital, 5}};
  // The call lasts until the editor has ended, so the saved file can be read below without the
  // editor still writing it. Its result and the script's gaveUp are two separate signs, and both
  // must be good before the later steps are run.
  const int code = terramaker::RunEditor(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        LoopScript script;
        // Serves the steps of the long script below. Its default of 300 suits a click or an opened
        // dialog; 600 is asked for where typed text or toggled buttons must have been taken in
        // first.
        const auto settled = [&](std::uint32_t age = kRoundTripSettle)
        { return CEditorScene::Presented() && script.StepAge() >= age; };
        // Whether the step's one click was made.
        bool clicked = false;
        // True when no dialog, question or message covers the editing view. The steps also use it
        // the other way round: false after a click means that something has opened, whatever its
        // class.
        const auto panelOnTop = [&] { return View() != nullptr && zveditor::TopScreen() == View(); };
        // A click on the object panel's control once the panel stands; a
        // list tool's panel (the crystals', the landmarks') gives the
        // object panel back by its OK first.
        const auto addPanelClick = [&](const std::string& step, const char* control)
        {
          // The control is copied into the step because the step runs after this helper has
          // returned. The variables taken by reference belong to the enclosing function, which
          // lasts until the script has run.
          script.Add(step,
                     [&, control]
                     {
                       if (!panelOnTop() || !settled())
                         return false;
                       // An OK button on the panel is the sign of a list tool. It is pressed again
                       // at intervals of 1000 until the panel changes, but after 5000 the step
                       // stops waiting and tries its control anyway, so that a missing control is
                       // told by name.
                       if (View()->GetPanelDialog()->FindControl("BTN_OK") != nullptr &&
                           script.StepAge() < 5000)
                       {
                         if (script.Every(1000))
                           zveditor::ClickPanel(View(), "BTN_OK");
                         // The panel may be replaced after this click, so the wanted control is
                         // looked for on a later call and not on the panel just left.
                         return false;
                       }
                       // ClickPanel answers false when the panel lacks the control. The failure is
                       // noted and the step still ends; the next step then waits for a tool that
                       // was not chosen, and the script's limit ends the run there.
                       if (!zveditor::ClickPanel(View(), control))
                         scene.Fail(std::string("the object panel has no ") + control);
                       return true;
                     });
        };
        // A click on the cell once the object panel's tool is chosen.
        const auto addToolClick = [&](const std::string& step, int tool, const MapPosition& cell)
        {
          script.Add(step,
                     [&, tool, cell]
                     {
                       // The tool's number is checked and not just the panel's class, since the
                       // toggle was clicked one step earlier and may not have been taken in yet.
                       // The outcome of the click is left for the following step to wait for.
                       auto* view = dynamic_cast<CObjectInterf*>(View());
                       if (view == nullptr || view->GetTool() != tool || !settled())
                         return false;
                       zvtest::SceneKit::Click(zveditor::CellPoint(view, cell));
                       return true;
                     });
        };
        script.Add("the main menu's create", ClickMain(scene, script, "BTN_CREATE"));
        const char* newSteps[] = {"EDIT_SCEN_NAME", "TOG_HUMAN", "TOG_DWARF"};
        // One step for each control, so that a click or typed text has settled before the next one
        // begins. The name comes first, then the two races are switched on.
        for (const char* control : newSteps)
          script.Add(std::string("the new scenario menu: ") + control,
                     [&, control]
                     {
                       auto* menu = Shown<terramaker::CMenuNewMap>();
                       if (menu == nullptr || !settled())
                         return false;
                       if (std::string(control) == "EDIT_SCEN_NAME")
                         scene.TypeInto(menu, control, kRoundTripName);
                       else
                         scene.Click(menu, control);
                       return true;
                     });
        script.Add("a 48 x 48 scenario of humans and dwarves",
                   [&]
                   {
                     auto* menu = Shown<terramaker::CMenuNewMap>();
                     if (menu == nullptr || !settled(2 * kRoundTripSettle))
                       return false;
                     // The request is what the menu would create, so wrong input is told before
                     // the scenario exists. No step chooses a size: 48 has to be what the menu
                     // offers by itself. Two races must be set, one for each toggle clicked.
                     const terramaker::NewScenarioRequest request = menu->GetRequest();
                     if (request.name != kRoundTripName || request.mapSize != 48 || request.races.size() != 2)
                       scene.Fail("the new scenario menu holds " + request.name + ", " +
                                  std::to_string(request.mapSize) + ", " +
                                  std::to_string(request.races.size()) + " races");
                     scene.Shoot("roundtrip-new");
                     CEditorScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        script.Add("the creation is told",
                   EnterWhenShown(script, [] { return OnTop<CKelmoraMsgBox>() != nullptr; }));
        // Ground: human land with the largest brush, then forest in two
        // places.
        struct Paint
        {
          // Null keeps the tool chosen by the row before, as the second forest does.
          const char* toggle;
          // Counted from 0 while the toggles count from 1, so TOG_TERRAIN_4 belongs to tool 3 and
          // TOG_TERRAIN_9 to tool 8.
          int tool;
          MapPosition cell;
          // Looks at the clicked cell alone; the other cells that the brush covers are not
          // checked.
          std::function<bool(const MapPosition&)> done;
        };
        // The returned test keeps a reference to the category, not a copy. It may therefore be
        // given only the lasting constants of the category classes; a temporary would be gone by
        // the time the step runs.
        const auto groundIs = [](const LGroundCategory& ground)
        {
          return [&ground](const MapPosition& c)
          {
            LGroundCategory at;
            // A cell whose ground cannot be read counts as not painted, because the comparison is
            // made only after GetGround has succeeded.
            return GetKelmoraMap(Map())->GetGround(&at, c, Map()) && at == ground;
          };
        };
        const auto landIs = [](const LTerrainCategory& wanted)
        {
          return [&wanted](const MapPosition& c)
          {
            LTerrainCategory land;
            return GetKelmoraMap(Map())->GetTerrain(&land, c, Map()) && land == wanted;
          };
        };
        // Ten rows for nine tools, with forest painted twice. The last row paints 44:12 again
        // after tool 1 has turned it into L_HE, so its test for L_NE cannot be met by ground that
        // was never touched; it has to stay behind that row.
        const Paint paints[] = {
            {"TOG_TERRAIN_4", 3, {12, 5}, landIs(LTerrainCategory::L_HU)},
            {"TOG_TERRAIN_8", 7, {26, 12}, groundIs(LGroundCategory::L_FOREST)},
            {nullptr, 7, {20, 34}, groundIs(LGroundCategory::L_FOREST)},
            {"TOG_TERRAIN_1", 0, {28, 14}, groundIs(LGroundCategory::L_PLAIN)},
            {"TOG_TERRAIN_2", 1, {44, 12}, landIs(LTerrainCategory::L_HE)},
            {"TOG_TERRAIN_3", 2, {36, 46}, landIs(LTerrainCategory::L_DW)},
            {"TOG_TERRAIN_5", 4, {44, 36}, landIs(LTerrainCategory::L_UN)},
            {"TOG_TERRAIN_9", 8, {44, 28}, groundIs(LGroundCategory::L_WATER)},
            {"TOG_TERRAIN_7", 6, {4, 44}, groundIs(LGroundCategory::L_MOUNTAIN)},
            {"TOG_TERRAIN_6", 5, {44, 12}, landIs(LTerrainCategory::L_NE)},
        };
        script.Add("the new scenario opens on the terrain panel; the largest brush",
                   [&]
                   {
                     if (dynamic_cast<terramaker::CMapInterf*>(View()) == nullptr || !panelOnTop() ||
                         !settled())
                       return false;
                     if (Phase()->GetScenarioName() != kRoundTripName)
                       scene.Fail("the phase edits " + Phase()->GetScenarioName());
                     // Chosen once, before the loop, and used for all the rows of paints, as no
                     // later step picks another brush.
                     if (!zveditor::ClickPanel(View(), "TOG_BRUSH_3"))
                       scene.Fail("the terrain panel has no brush of size 3");
                     return true;
                   });
        for (const Paint& paint : paints)
        {
          // Choosing the tool and using it are separate steps, so that the second can wait until
          // the panel reports the new tool. For a row without a toggle this step only lets the
          // previous painting settle.
          script.Add(std::string("the terrain tool ") + std::to_string(paint.tool),
                     [&, paint]
                     {
                       if (!settled())
                         return false;
                       if (paint.toggle != nullptr && !zveditor::ClickPanel(View(), paint.toggle))
                         scene.Fail(std::string("the terrain panel has no ") + paint.toggle);
                       return true;
                     });
          script.Add(std::string("painted with the tool ") + std::to_string(paint.tool),
                     [&, paint]
                     {
                       auto* view = dynamic_cast<terramaker::CMapInterf*>(View());
                       // The flag is shared by many steps, and the previous one left it true. It
                       // must be cleared before the early return below: the start of a step is
                       // seen once, and a reset placed after the return could be skipped, so that
                       // the click would not be made.
                       if (script.IsStepStart())
                         clicked = false;
                       if (view == nullptr || view->GetTool() != paint.tool || !settled())
                         return false;
                       // The exchange reads the old value and sets the flag in one go, so the
                       // first call that gets here clicks and the later ones only watch for the
                       // result. Without it, the step would click again on each call while it
                       // waits.
                       if (!std::exchange(clicked, true))
                         zvtest::SceneKit::Click(zveditor::CellPoint(view, paint.cell));
                       // After the click the step polls the map until the cell has changed or its
                       // age reaches 5000. Then the failure is noted and the step ends all the
                       // same, so that one tool that does not work does not keep the others from
                       // being tried.
                       if (!paint.done(paint.cell) && script.StepAge() < 5000)
                         return false;
                       if (!paint.done(paint.cell))
                         scene.Fail("the tool " + std::to_string(paint.tool) + " did not paint");
                       return true;
                     });
        }
        script.Add("the painted ground; F3",
                   [&]
                   {
                     // Centred once at the step's start; doing it on each call would keep moving
                     // the map while the step waits for the screen to settle.
                     if (script.IsStepStart())
                       RestOffTheMap(SIsoCell{20, 16});
                     if (!settled())
                       return false;
                     scene.Shoot("roundtrip-painted");
                     CEditorScene::PressKey(SDLK_F3);
                     return true;
                   });
        script.Add("the move tool takes the second capital",
                   [&]
                   {
                     if (dynamic_cast<CObjectInterf*>(View()) == nullptr || !panelOnTop() || !settled())
                       return false;
                     if (!zveditor::ClickPanel(View(), "TOG_OBJECTS_2"))
                       scene.Fail("the object panel has no move tool");
                     return true;
                   });
        script.Add("the capital picked",
                   [&]
                   {
                     auto* view = dynamic_cast<CObjectInterf*>(View());
                     if (view == nullptr || view->GetTool() != CObjectInterf::kMove || !settled())
                       return false;
                     // Moving takes two clicks. This one picks up the capital from where the new
                     // scenario put it; the first row of placements makes the second click, at
                     // 40:40, and checks that the capital arrived.
                     zvtest::SceneKit::Click(zveditor::CellPoint(view, MapPosition{3, 9}));
                     return true;
                   });
        // Two steps for each row, as with the terrain: choose the tool if a toggle is given, then
        // click once and wait for the object. The rows are copied into their steps.
        for (const Placement& place : placements)
        {
          script.Add(std::string("the tool of ") + place.what,
                     [&, place]
                     {
                       if (!settled())
                         return false;
                       if (place.toggle != nullptr && !zveditor::ClickPanel(View(), place.toggle))
                         scene.Fail(std::string("the object panel has no ") + place.toggle);
                       return true;
                     });
          script.Add(std::string("placed: ") + place.what,
                     [&, place]
                     {
                       auto* view = dynamic_cast<CObjectInterf*>(View());
                       if (script.IsStepStart())
                         clicked = false;
                       // This wait has no limit of its own: if the panel does not take up the
                       // tool, the click is withheld and the script's limit ends the run under
                       // this step's title. Only the wait after the click is bounded here, at
                       // 5000.
                       if (view == nullptr || view->GetTool() != place.tool || !settled())
                         return false;
                       if (!std::exchange(clicked, true))
                         zvtest::SceneKit::Click(zveditor::CellPoint(view, place.cell, place.width));
                       // The map itself is asked whether the object is there, so the step can end
                       // before 5000 as soon as the placement shows.
                       if (!place.stands(place.cell) && script.StepAge() < 5000)
                         return false;
                       if (!place.stands(place.cell))
                         scene.Fail(std::string("no ") + place.what + " where it was placed");
                       return true;
                     });
        }
        script.Add("the new villages, ruin and merchant carry names of the editor's tables",
                   [&]
                   {
                     if (!settled())
                       return false;
                     using Kind = terramaker::DefaultNameTables::Kind;
                     // Pairs each object with the table its name must come from. Of the four sites
                     // only the merchant is checked; the two villages use the same table,
                     // Kind::kCities.
                     const struct
                     {
                       const char* what;
                       MapPosition cell;
                       Kind table;
                     } named[] = {{"the village", {14, 14}, Kind::kCities},
                                  {"the second village", kTargetVillage, Kind::kCities},
                                  {"the ruin", kRuin, Kind::kRuins},
                                  {"the merchant", {8, 24}, Kind::kMerchants}};
                     for (const auto& object : named)
                     {
                       const std::string name = PlacedName(object.cell);
                       // A table that is not loaded comes out as a failure too, since InTable
                       // gives false for null. The message quotes the name found, and empty quotes
                       // there mean that the object was missing or had no name.
                       if (!InTable(EditorApp::Get().GetNameTable(object.table), name))
                         scene.Fail(std::string(object.what) + " is named '" + name +
                                    "', not from its table");
                     }
                     return true;
                   });
        // The third race: the add-player tool's list offers the races
        // without a player, the undead are chosen and their capital placed.
        addPanelClick("the add-player tool", "BTN_ADD_PLAYER");
        script.Add(
            "the add-player list; the undead chosen",
            [&]
            {
              auto* races = OnTop<terramaker::CPlayerInterf>();
              if (races == nullptr || !settled())
                return false;
              auto* list = dynamic_cast<CTextListBox*>(races->GetDialog()->FindControl("TLBOX_PLAYER"));
              const auto& choices = races->GetChoices();
              // Stays -1 if the undead are not offered, which keeps an unset row from being
              // selected below.
              int undead = -1;
              // The loop goes on after the undead are found, so that a human or dwarf row behind
              // them is still noticed. The row number found among the choices is used as the list
              // box's row, which relies on both being in the same order.
              for (std::size_t row = 0; row < choices.size(); ++row)
              {
                if (choices[row].race == LRaceCategory::L_HUMAN ||
                    choices[row].race == LRaceCategory::L_DWARF)
                  scene.Fail("the add-player list offers a race that plays already: " + choices[row].name);
                if (choices[row].race == LRaceCategory::L_UNDEAD)
                  undead = static_cast<int>(row);
              }
              if (list == nullptr || undead < 0)
                scene.Fail("the add-player list does not offer the undead");
              else
                list->SetSelectedIndex(undead);
              scene.Shoot("roundtrip-add-player");
              CEditorScene::PressKey(SDLK_RETURN);
              return true;
            });
        script.Add("the undead capital placed; the tool ends",
                   [&]
                   {
                     auto* view = dynamic_cast<CObjectInterf*>(View());
                     // Null while another task is active as well as when the view is of another
                     // class. After the capital is placed it is expected to become null, since the
                     // tool ends.
                     auto* task =
                         view != nullptr
                             ? dynamic_cast<terramaker::CTaskAddPlayer*>(view->GetTaskManager()->GetTask())
                             : nullptr;
                     if (script.IsStepStart())
                       clicked = false;
                     // These conditions apply only until the click: the race list must be closed
                     // and the task must have a cursor, ready to place. Afterwards they are
                     // skipped, because the tool ends with the placement and waiting for its task
                     // would then not finish. They also ensure that view is not null when the
                     // click uses it.
                     if (!clicked && (!panelOnTop() || task == nullptr || task->GetDialog() != nullptr ||
                                      task->GetCursor(true) == nullptr || !settled()))
                       return false;
                     if (!std::exchange(clicked, true))
                       zvtest::SceneKit::Click(zveditor::CellPoint(view, kThirdCapital, 5));
                     // The click is given the first cell, 38:2, with a width of 5, while the
                     // capital is looked up at its middle, 40:4.
                     const CCapital* capital = At<CCapital>(kThirdCapitalMiddle);
                     if (capital == nullptr && script.StepAge() < 5000)
                       return false;
                     // Goes from the capital to its owner and from the owner to the race. With no
                     // capital, or one without an owner, the result is null, which the test below
                     // counts as the wrong race.
                     const LRaceCategory* race = capital != nullptr && capital->GetOwnerId() != nullptr
                                                     ? GetPlayerRaceCategory(*capital->GetOwnerId(), Map())
                                                     : nullptr;
                     if (race == nullptr || !(*race == LRaceCategory::L_UNDEAD))
                       scene.Fail("no undead capital where the add-player tool placed it");
                     // The two races chosen in the new scenario menu and the one added here make
                     // 3. The tool has to create the player as well as place the capital.
                     if (GetPlayerList(Map())->Size() != 3)
                       scene.Fail("the scenario has " + std::to_string(GetPlayerList(Map())->Size()) +
                                  " players after the add-player tool");
                     return true;
                   });
        script.Add("the object panel's own tool again",
                   [&]
                   {
                     auto* view = dynamic_cast<CObjectInterf*>(View());
                     if (view == nullptr || !panelOnTop() || !settled())
                       return false;
                     // The view's task is looked at once the panel has settled: a task of this
                     // class still there would take the following map clicks as its own.
                     if (dynamic_cast<terramaker::CTaskAddPlayer*>(view->GetTaskManager()->GetTask()) !=
                         nullptr)
                       scene.Fail("the add-player tool stays after its capital was placed");
                     RestOffTheMap(SIsoCell{kThirdCapitalMiddle.x, kThirdCapitalMiddle.y});
                     return true;
                   });
        script.Add("the undead capital on the map",
                   [&]
                   {
                     if (!settled())
                       return false;
                     // The step ends on Shoot's own answer: while that is false the step is called
                     // again and the picture tried anew.
                     return scene.Shoot("roundtrip-third-capital");
                   });
        // The neutral stack's dialog through the properties tool.
        addPanelClick("the properties tool", "TOG_OBJECTS_1");
        addToolClick("a click on the neutral stack", CObjectInterf::kProperties, kNeutralStack);
        script.Add("the stack's dialog",
                   [&]
                   {
                     if (OnTop<terramaker::CStackInterf>() == nullptr || !settled())
                       return false;
                     scene.Shoot("roundtrip-stack-dialog");
                     CEditorScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        // The ruin's prize: the first item of the dialog's list.
        script.Add("a click on the ruin",
                   [&]
                   {
                     auto* view = dynamic_cast<CObjectInterf*>(View());
                     if (!panelOnTop() || view == nullptr || !settled())
                       return false;
                     // No tool is chosen before this click: the properties tool is still active
                     // from the neutral stack's dialog. A step put in between that picks another
                     // tool would have to choose it again.
                     zvtest::SceneKit::Click(zveditor::CellPoint(view, kRuin, 3));
                     return true;
                   });
        script.Add("the ruin's dialog; its first item",
                   [&]
                   {
                     auto* dialog = OnTop<terramaker::CRuinInterf>();
                     if (dialog == nullptr || !settled())
                       return false;
                     auto* items =
                         dynamic_cast<CListBoxInterf*>(dialog->GetDialog()->FindControl("MLBOX_ITEMS"));
                     // The list is taken from the dialog by its control's name and cast, so a
                     // missing control and one of another class both give null and are told like
                     // an empty list.
                     if (items == nullptr || items->GetItemCount() == 0)
                       scene.Fail("the ruin's dialog lists no item");
                     else
                       items->SetSelectedIndex(0);
                     scene.Click(dialog->GetDialog(), "BTN_ADD");
                     return true;
                   });
        script.Add("the prize chosen; OK",
                   [&]
                   {
                     auto* dialog = OnTop<terramaker::CRuinInterf>();
                     const CKelRuin* ruin = At<CKelRuin>(kRuin);
                     // The item is read from the ruin on the map while the dialog is still open,
                     // so the step waits until BTN_ADD has reached the scenario itself. Without
                     // that wait, Enter could confirm the dialog before the prize is set.
                     if (dialog == nullptr || ruin == nullptr || ruin->GetItemId() == nullptr || !settled())
                       return false;
                     scene.Shoot("roundtrip-ruin-dialog");
                     CEditorScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        addPanelClick("the crystal tool", "BTN_EXCEPT");
        // The crystal tool stays chosen for all three, so only one panel click precedes them. The
        // last is the one the erase tool removes later.
        const MapPosition crystals[] = {{18, 38}, {36, 18}, kErasedCrystal};
        for (const MapPosition& cell : crystals)
          script.Add("a crystal placed at " + std::to_string(cell.x) + ":" + std::to_string(cell.y),
                     [&, cell]
                     {
                       // The crystal tool is recognised by the class of the view's task and not by
                       // GetTool, as it is started from a button with its own list panel.
                       auto* task =
                           dynamic_cast<terramaker::CTaskAddCrystal*>(View()->GetTaskManager()->GetTask());
                       if (script.IsStepStart())
                         clicked = false;
                       if (task == nullptr || !settled())
                         return false;
                       if (!std::exchange(clicked, true))
                         zvtest::SceneKit::Click(zveditor::CellPoint(View(), cell));
                       if (At<CKelCrystal>(cell) == nullptr && script.StepAge() < 5000)
                         return false;
                       if (At<CKelCrystal>(cell) == nullptr)
                         scene.Fail("no crystal where it was placed");
                       return true;
                     });
        // The landmark list's chosen row, then the landmark placed.
        const struct
        {
          const char* what;
          const char* button;
          MapPosition cell;
          // Tests the cell for the wanted class, as in the placements; kept in the row so that the
          // loop below knows no class of its own.
          std::function<bool(const MapPosition&)> stands;
        } listed[] = {{"landmark", "BTN_LANDMARK", kLandmark,
                       [](const MapPosition& c) { return At<CKelLandmark>(c) != nullptr; }}};
        for (const auto& tool : listed)
        {
          // The crystal list's panel is still up at this point. The helper closes it by its OK
          // before it looks for the landmark button on the object panel.
          addPanelClick(std::string("the ") + tool.what + " tool", tool.button);
          script.Add(std::string("placed: the ") + tool.what,
                     [&, tool]
                     {
                       auto* task = dynamic_cast<terramaker::CTaskObj*>(View()->GetTaskManager()->GetTask());
                       if (script.IsStepStart())
                         clicked = false;
                       // A task without a cursor has nothing to place yet, so the click waits
                       // until the list has a row to work with.
                       if (!panelOnTop() || task == nullptr || task->GetCursor(true) == nullptr || !settled())
                         return false;
                       if (!std::exchange(clicked, true))
                       {
                         scene.Shoot("roundtrip-landmark-list");
                         // The footprint depends on which landmark the list has chosen, so its
                         // width is asked of the task at the moment of the click instead of being
                         // fixed in the row.
                         zvtest::SceneKit::Click(zveditor::CellPoint(
                             View(), tool.cell, static_cast<int>(task->GetObjectSize().cx)));
                       }
                       if (!tool.stands(tool.cell) && script.StepAge() < 5000)
                         return false;
                       if (!tool.stands(tool.cell))
                         scene.Fail(std::string("no ") + tool.what + " where it was placed");
                       return true;
                     });
        }
        // The third crystal erased: the erase tool asks first.
        addPanelClick("the erase tool", "TOG_OBJECTS_3");
        addToolClick("a click on the third crystal", CObjectInterf::kErase, kErasedCrystal);
        script.Add("the erase asked; Yes",
                   [&]
                   {
                     // The question is recognised by the panel no longer being on top, since its
                     // class is not checked. Enter then stands for its Yes.
                     if (panelOnTop() || !settled())
                       return false;
                     scene.Shoot("roundtrip-erase-question");
                     CEditorScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        script.Add("the third crystal is gone",
                   [&]
                   {
                     if (!panelOnTop() || !settled())
                       return false;
                     // Checked once, without polling: the question has closed and the screen has
                     // settled by now, so a crystal still found here was not erased.
                     if (At<CKelCrystal>(kErasedCrystal) != nullptr)
                       scene.Fail("the erased crystal still stands");
                     return true;
                   });
        // Every placed object's dialog through the properties tool,
        // confirmed by Enter (a box it shows first closed the same way).
        addPanelClick("the properties tool again", "TOG_OBJECTS_1");
        // Three steps for each object: click it, photograph and confirm its dialog, then wait
        // until the panel is back. The names and cells must match objects placed earlier; the
        // capital at 40:40 is the one that was moved.
        for (const auto& object : withDialogs)
        {
          const std::string shot = std::string("roundtrip-dialog-") + object.what;
          script.Add(std::string("a click on the ") + object.what,
                     [&, object]
                     {
                       auto* view = dynamic_cast<CObjectInterf*>(View());
                       if (!panelOnTop() || view == nullptr ||
                           view->GetTool() != CObjectInterf::kProperties || !settled())
                         return false;
                       zvtest::SceneKit::Click(zveditor::CellPoint(view, object.cell, object.width));
                       return true;
                     });
          script.Add(shot + " shown; Enter",
                     [&, shot]
                     {
                       // If nothing has opened after 5000, the failure is noted and the step ends.
                       // The closing step that follows then finds the panel already on top and
                       // passes, so the next object is still tried.
                       if (panelOnTop() && script.StepAge() > 5000)
                       {
                         scene.Fail(shot + ": no dialog opened");
                         return true;
                       }
                       if (panelOnTop() || !settled())
                         return false;
                       scene.Shoot(shot);
                       CEditorScene::PressKey(SDLK_RETURN);
                       return true;
                     });
          script.Add(shot + " closed",
                     [&, shot]
                     {
                       // The normal way out is tested first, so a dialog that closes late but
                       // before this call is not counted as a failure.
                       if (panelOnTop() && settled())
                         return true;
                       if (script.StepAge() > 8000)
                       {
                         scene.Fail(shot + " does not close on Enter");
                         return true;
                       }
                       // Enter is sent again at intervals of 1000, since the first one may have
                       // closed just a box in front of the dialog. The test for the panel keeps an
                       // extra Enter from reaching the editor after the dialog is gone.
                       if (!panelOnTop() && script.Every(1000))
                         CEditorScene::PressKey(SDLK_RETURN);
                       return false;
                     });
        }
        script.Add("the objects placed; Esc, then F1",
                   [&]
                   {
                     if (script.IsStepStart())
                       RestOffTheMap(SIsoCell{24, 24});
                     if (!settled())
                       return false;
                     scene.Shoot("roundtrip-objects");
                     CEditorScene::PressKey(SDLK_ESCAPE);
                     // Switches to the scenario panel; the next step knows it by the class
                     // CInfoInterf and waits for it, so it does not matter how long the two keys
                     // take.
                     CEditorScene::PressKey(SDLK_F1);
                     return true;
                   });
        script.Add("the scenario panel's objective button",
                   [&]
                   {
                     if (dynamic_cast<terramaker::CInfoInterf*>(View()) == nullptr || !panelOnTop() ||
                         !settled())
                       return false;
                     if (!zveditor::ClickPanel(View(), "BTN_OBJECTIVE"))
                       scene.Fail("the scenario panel has no objective button");
                     return true;
                   });
        script.Add("the objectives dialog; its category button",
                   EnterWhenShown(script, [] { return OnTop<terramaker::CObjectivesInterf>() != nullptr; }));
        script.Add("the category: occupy a city",
                   [&]
                   {
                     auto* categories = OnTop<terramaker::CObjvSetInterf>();
                     if (categories == nullptr || !settled())
                       return false;
                     auto* list =
                         dynamic_cast<CTextListBox*>(categories->GetDialog()->FindControl("TLBOX_OBJCAT"));
                     const auto& all = categories->GetCategories();
                     // Searches by category and selects the row of the same number. If the
                     // category or the list is missing, nothing is selected, Enter is still
                     // pressed, and the step "the objective is set" tells of the wrong result.
                     for (std::size_t row = 0; list != nullptr && row < all.size(); ++row)
                       if (all[row] == LObjectiveCategory::L_OCCUPY_CITY)
                         list->SetSelectedIndex(static_cast<int>(row));
                     CEditorScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        script.Add("the target: the village in the middle of the map",
                   [&]
                   {
                     auto* targets = OnTop<terramaker::CObjListInterf>();
                     if (targets == nullptr || !settled())
                       return false;
                     // The village gets its name from a name table, so the script does not know it
                     // beforehand. The id picked at its cell is matched against the entries
                     // instead.
                     const CKelmoraID far = terramaker::PickObjectAt(Map(), kTargetVillage);
                     auto* list =
                         dynamic_cast<CTextListBox*>(targets->GetDialog()->FindControl("LBOX_OBJECT"));
                     const auto& entries = targets->GetEntries();
                     for (std::size_t row = 0; list != nullptr && row < entries.size(); ++row)
                       if (entries[row].id == far)
                         list->SetSelectedIndex(static_cast<int>(row));
                     scene.Shoot("roundtrip-target");
                     CEditorScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        script.Add("the objective is set",
                   [&]
                   {
                     if (OnTop<terramaker::CObjectivesInterf>() == nullptr || !settled())
                       return false;
                     // Read from the scenario and not from the dialog, so that it shows what would
                     // be saved. Only the category is compared, not the village chosen as the
                     // target.
                     const CKelMission* mission = GetMission(Map());
                     if (mission == nullptr || !(mission->GetCategory() == LObjectiveCategory::L_OCCUPY_CITY))
                       scene.Fail("the objective is not to occupy a city");
                     scene.Shoot("roundtrip-objective");
                     // Esc leaves the dialog. Enter would not do here: earlier it pressed the
                     // category button and opened the category list.
                     CEditorScene::PressKey(SDLK_ESCAPE);
                     return true;
                   });
        script.Add("the scenario panel's hint button",
                   [&]
                   {
                     if (!panelOnTop() || !settled())
                       return false;
                     if (!zveditor::ClickPanel(View(), "BTN_HINT"))
                       scene.Fail("the scenario panel has no hint button");
                     return true;
                   });
        script.Add("the hints dialog; a new hint",
                   [&]
                   {
                     auto* hints = OnTop<terramaker::CScenHintInterf>();
                     if (hints == nullptr || !settled())
                       return false;
                     scene.Click(hints->GetDialog(), "BTN_INS");
                     return true;
                   });
        script.Add("the hint's turn",
                   [&]
                   {
                     auto* hint = OnTop<terramaker::CScenHintAddInterf>();
                     if (hint == nullptr || !settled())
                       return false;
                     scene.TypeInto(hint->GetDialog(), "EDIT_TURN", "2");
                     return true;
                   });
        script.Add("the hint's text",
                   [&]
                   {
                     auto* hint = OnTop<terramaker::CScenHintAddInterf>();
                     if (hint == nullptr || !settled())
                       return false;
                     scene.TypeInto(hint->GetDialog(), "EDIT_HINT", "The village by the forest is near");
                     return true;
                   });
        script.Add("the hint written",
                   [&]
                   {
                     // The longer wait lets the typed text arrive in full before Enter closes the
                     // dialog; an early Enter would cut the hint short.
                     if (OnTop<terramaker::CScenHintAddInterf>() == nullptr || !settled(2 * kRoundTripSettle))
                       return false;
                     scene.Shoot("roundtrip-hint");
                     CEditorScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        script.Add("the hint listed",
                   [&]
                   {
                     if (OnTop<terramaker::CScenHintInterf>() == nullptr || !settled())
                       return false;
                     // The hint must be in the scenario's own list and be the only one, since the
                     // scenario was made from nothing and one hint was written.
                     const CScenarioHintList* hints = GetScenarioHintList(Map());
                     if (hints == nullptr || hints->GetCount() != 1)
                       scene.Fail("the hint is not in the scenario");
                     CEditorScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        // The scenario's properties and its diplomacy, confirmed as they
        // stand.
        const struct
        {
          const char* button;
          const char* shot;
        } scenarioDialogs[] = {{"BTN_INFO", "roundtrip-properties"}, {"BTN_AI", "roundtrip-diplomacy"}};
        for (const auto& dialog : scenarioDialogs)
        {
          script.Add(std::string("the scenario panel's ") + dialog.button,
                     [&, dialog]
                     {
                       if (!panelOnTop() || !settled())
                         return false;
                       if (!zveditor::ClickPanel(View(), dialog.button))
                         scene.Fail(std::string("the scenario panel has no ") + dialog.button);
                       return true;
                     });
          script.Add(std::string(dialog.shot) + "; OK",
                     [&, dialog]
                     {
                       // Both dialogs are recognised simply by something covering the panel, so
                       // one step serves them without knowing their classes.
                       if (panelOnTop() || !settled())
                         return false;
                       scene.Shoot(dialog.shot);
                       CEditorScene::PressKey(SDLK_RETURN);
                       return true;
                     });
        }
        script.Add("Ctrl+S",
                   [&]
                   {
                     if (!panelOnTop() || !settled())
                       return false;
                     PressCtrlS();
                     return true;
                   });
        script.Add("the save is told",
                   [&]
                   {
                     if (OnTop<CKelmoraMsgBox>() == nullptr || !settled())
                       return false;
                     scene.Shoot("roundtrip-saved");
                     CloseSaveTold();
                     return true;
                   });
        // A save that fails on closing keeps the editor open with the work:
        // the new file's place is taken by a folder.
        script.Add("the saved scenario is unmarked; a change, and its file cannot be written",
                   [&]
                   {
                     if (!panelOnTop() || !settled())
                       return false;
                     // Must be read before the next line sets the mark again, or it would show
                     // nothing about the save.
                     if (Phase()->IsModified())
                       scene.Fail("the saved scenario is still marked modified");
                     // Only the mark is set; no object changes. That is enough for closing to ask
                     // its question, and the saved content stays the one checked after the editor
                     // has ended.
                     Phase()->SetModified(true);
                     fs::create_directories(saved + ".new", ignored);
                     shell.PostMessage(WM_CLOSE, 0, 0);
                     return true;
                   });
        const auto questionOnTop = QuestionOnTop;
        script.Add("closing asks to save; Yes",
                   [&]
                   {
                     if (!questionOnTop() || !settled())
                       return false;
                     scene.Shoot("roundtrip-quit-question");
                     CEditorScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        script.Add("the failed save is told and the editor stays with the change",
                   [&]
                   {
                     // The phase must still exist, which shows that the editor has not closed. The
                     // question must be gone, so that the message box found on top is the one that
                     // followed the answer and not the question itself.
                     if (Phase() == nullptr || questionOnTop() || OnTop<CKelmoraMsgBox>() == nullptr ||
                         !settled())
                       return false;
                     if (!Phase()->IsModified())
                       scene.Fail("the scenario is no longer marked modified after the failed save");
                     scene.Shoot("roundtrip-save-failed");
                     // The folder is removed before the message is closed, so that its place is
                     // free again by the time the second closing saves.
                     fs::remove_all(saved + ".new", ignored);
                     CEditorScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        script.Add("closing again",
                   [&]
                   {
                     if (!panelOnTop() || !settled())
                       return false;
                     // The first close was used up by the failed save, so a new one is needed. The
                     // mark is still set, and the question is expected to come again.
                     shell.PostMessage(WM_CLOSE, 0, 0);
                     return true;
                   });
        script.Add("Yes saves and closes", EnterWhenShown(script, questionOnTop));
        script.Add("the editor ends", [] { return false; });
        gaveUp = script.Run(shell, 90000);
        return 0;
      },
      scene.GetExe());

  // The file as the game reads it: the loader's consistency check and every
  // object placed.
  CKelmoraID id;
  // Room for one whole header block, which ReadSaveFileHeader is given to fill. Only the id from
  // the header is used below, for the map and for the stream.
  std::vector<char> block(SaveFileHeader::kBlockSize);
  if (!ReadSaveFileHeader(saved.c_str(), &id, block.data()))
  {
    scene.Fail("no scenario file " + saved);
    // The | 1 makes the result nonzero whatever Finish gives. Nothing further can be checked
    // without the header's id, so the run ends here.
    return scene.Finish(gaveUp, "editor-") | 1;
  }
  // A map of its own, filled from the file alone, so nothing that lived only in the editor's
  // memory can make the checks below pass.
  CKelmoraScenarioMap read(id);
  CKelStreamEnvFile env(saved.c_str(), &id);
  // A stream already in error is not read. After a failed load the checks below still run and add
  // their own messages, so the counts reported may then be those of a partly filled map.
  if (env.HasError() || !read.Stream(&env))
    scene.Fail(std::string("the saved scenario does not load: ") + (env.HasError() ? env.GetError() : ""));
  // Each line found by the consistency check becomes a failure of its own, so a single run tells
  // of all of them.
  for (const std::string& fault : ListScenarioInconsistencies(read))
    scene.Fail("the saved scenario: " + fault);
  FileCounts counts;
  read.ForEach(
      [&counts](const IKelScenarioObject* object)
      {
        // The comparison gives true or false, which adds 1 or 0. An object of none of the listed
        // classes leaves all the counts as they are.
        counts.players += dynamic_cast<const CKelPlayer*>(object) != nullptr;
        counts.capitals += dynamic_cast<const CCapital*>(object) != nullptr;
        counts.villages += dynamic_cast<const CKelVillage*>(object) != nullptr;
        counts.ruins += dynamic_cast<const CKelRuin*>(object) != nullptr;
        counts.sites += dynamic_cast<const CKelSite*>(object) != nullptr;
        counts.stacks += dynamic_cast<const CKelStack*>(object) != nullptr;
        counts.crystals += dynamic_cast<const CKelCrystal*>(object) != nullptr;
        counts.bags += dynamic_cast<const CKelBag*>(object) != nullptr;
        counts.landmarks += dynamic_cast<const CKelLandmark*>(object) != nullptr;
        counts.roads += dynamic_cast<const CKelRoad*>(object) != nullptr;
      });
  // The ruin's prize is an item of the scenario, as the game's looting wants.
  read.ForEach(
      [&](const IKelScenarioObject* object)
      {
        const auto* ruin = dynamic_cast<const CKelRuin*>(object);
        // A missing prize and an id that leads to no item both fail. The item is looked up in the
        // loaded map, so the ruin and its item must both have been written to the file.
        if (ruin != nullptr &&
            (ruin->GetItemId() == nullptr || FindObjectAs<CKelItem>(&read, ruin->GetItemId()) == nullptr))
          scene.Fail("the ruin's prize is no item of the saved scenario");
      });
  // The expected numbers follow from the steps above: 2 + 1 players, each with a capital, two
  // villages and two road pieces from the placements, 3 - 1 crystals, and one hint. Adding or
  // removing a placement means changing the comparison below as well.
  const CScenarioHintList* hints = GetScenarioHintList(&read);
  const CKelMission* mission = GetMission(&read);
  // The three capitals' leaders stand in stacks of their own beside the
  // neutral one.
  if (counts.players != 3 || counts.capitals != 3 || counts.villages != 2 || counts.ruins != 1 ||
      counts.sites != 4 || counts.stacks != 4 || counts.crystals != 2 || counts.bags != 1 ||
      counts.landmarks != 1 || counts.roads != 2 || hints == nullptr || hints->GetCount() != 1 ||
      mission == nullptr || !(mission->GetCategory() == LObjectiveCategory::L_OCCUPY_CITY))
    scene.Fail("the saved scenario holds " + std::to_string(counts.players) + " players, " +
               std::to_string(counts.capitals) + " capitals, " + std::to_string(counts.villages) +
               " villages, " + std::to_string(counts.ruins) + " ruins, " + std::to_string(counts.sites) +
               " sites, " + std::to_string(counts.stacks) + " stacks, " + std::to_string(counts.crystals) +
               " crystals, " + std::to_string(counts.bags) + " bags, " + std::to_string(counts.landmarks) +
               " landmarks, " + std::to_string(counts.roads) + " roads, " +
               std::to_string(hints != nullptr ? hints->GetCount() : 0) + " hints");
  // Only an editor that ended badly or a script that gave up stops the run here. Failures noted by
  // the checks alone do not: the later steps still run, and Finish accounts for those failures at
  // the end.
  if (code != 0 || !gaveUp.empty())
    return scene.Finish(gaveUp, "editor-") | 1;
  // Closed, reopened and saved again, then imported and exported, each in
  // the editor program started anew: the copies of each step stay for the
  // test that compares them.
  fs::create_directories(fs::path(StepFile(scene, "made")).parent_path(), ignored);
  // Copied before the reopening starts, because the second save writes to the same path and would
  // replace the first file.
  fs::copy_file(saved, StepFile(scene, "made"), fs::copy_options::overwrite_existing, ignored);
  int later = RunLaterStep(argv, "reopen");
  fs::remove(StepFile(scene, "reopened"), ignored);
  // Moved and not copied, so that the export folder no longer holds the scenario. The import step
  // then has to read this copy, and its export has to create the file anew. An older copy is
  // removed just before.
  fs::rename(saved, StepFile(scene, "reopened"), ignored);
  // The import works on the file the reopening wrote, so it is skipped when that step failed;
  // later then keeps the 1 of the failed step.
  if (later == 0)
    later = RunLaterStep(argv, "import");
  // Joins this process's own result with that of the later ones, which is 0 or 1, so a failure in
  // one of the three processes gives a nonzero exit.
  return scene.Finish(gaveUp, "editor-") | later;
}
