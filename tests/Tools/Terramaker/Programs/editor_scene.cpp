// The editor as a person uses it, on a virtual X screen: the main menu, the
// load menu listing every sample scenario with the description of the row
// chosen, one opened for editing on its map: the object panel, whose
// properties tool opens a capital's dialog, the capital's encyclopedia page
// while the right button is held, the scenario panel's diplomacy dialog,
// Ctrl+S with its message, the options popup, the question when a changed
// scenario is left, cancelled, then answered No; a scenario deleted after
// the question, one exported over its file and a file imported back
// through the file browser; a damaged scenario and damaged files refused
// with their boxes while the editor goes on; a new scenario named, sized
// and peopled, opened for editing, and the quit question, cancelled, then
// asked again and saving it.
// Each screen's picture is saved and compared with a screenshot.
// Run by run-on-xvfb.sh:  editor_scene <installation EXE folder> <work folder>
#include "EditorScene.h"
#include "EditorViewInput.h"

#include "Base/Settings/CKelSettings.h"
#include "Base/Shell/CIdleHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Engine/Images/CImageFill.h"
#include "Engine/Images/ITransImage.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Lists/CTextListBox.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Overlays/CInterfCursor.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfUtils.h"
#include "Platform/Input/SdlInput.h"
#include "Platform/Os/Clock.h"
#include "Platform/Os/MessageBeep.h"
#include "Platform/Os/MessageBox.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Storage/CScenarioCatalog.h"
#include "Scenario/Storage/CScenarioCatalogEntry.h"
#include "Terramaker/App/EditorApp.h"
#include "Terramaker/App/RunEditor.h"
#include "Terramaker/Dialogs/Fortifications/CCapitalInterf.h"
#include "Terramaker/Dialogs/Scenario/CScenDiploInterf.h"
#include "Terramaker/MapView/CEncyclopediaPopup.h"
#include "Terramaker/Menus/CFileBrowser.h"
#include "Terramaker/Menus/CMenuDeleteMap.h"
#include "Terramaker/Menus/CMenuEditMap.h"
#include "Terramaker/Menus/CMenuExportMap.h"
#include "Terramaker/Menus/CMenuImportMap.h"
#include "Terramaker/Menus/CMenuMain.h"
#include "Terramaker/Menus/CMenuNewMap.h"
#include "Terramaker/Menus/EditorMenuManager.h"
#include "Terramaker/Model/ScenarioRemoval.h"
#include "Terramaker/Panels/CInfoInterf.h"
#include "Terramaker/Panels/CObjectInterf.h"
#include "Terramaker/Phase/COptionsInterf.h"
#include "Terramaker/Phase/CPhase.h"
#include "Terramaker/Session/FileNames.h"
#include "Terramaker/Tasks/Object/CTaskObjProp.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using terramaker::CPhase;
using terramaker::EditorApp;
using zveditor::CEditorScene;
using zveditor::Shown;
using zvtest::LoopScript;

namespace
{
namespace fs = std::filesystem;
// The name is typed into the new scenario menu, compared with what the menu and the phase hold,
// and looked for in the database after the editor has ended. A sample scenario of the same name
// would let that last check pass without any save.
constexpr const char* kNewName = "Scene Valley";
// How old a step must be before it acts, in the unit of LoopScript's StepAge. Steps that follow an
// export, an import or typing ask for twice this, 600.
constexpr std::uint32_t kSettle = 300;

// Nearly every step asks this last, after finding the screen it waits for. The age belongs to the
// step and not to the screen, so a screen that was already up when the step began still has to
// wait the full 300.
bool Settled(const LoopScript& script)
{
  // Both halves are needed: the age alone could pass with nothing drawn yet, and a picture alone
  // could be saved too early in the step.
  return CEditorScene::Presented() && script.StepAge() >= kSettle;
}

// Null while no scenario is being edited, so steps that wait for a scenario to open test it first.
// It is asked for anew on each use and never kept from step to step, because the run opens one
// phase, leaves it and opens another.
CPhase* Phase()
{
  return EditorApp::Get().GetPhase();
}

// The message box of the menu shown, or of the phase, once on top.
bool BoxOnTop()
{
  // The menus' boxes are asked first because they can stand while there is no phase at all. The
  // answer is only that some box is on top, not which one; steps that see two boxes in a row must
  // tell them apart by other means.
  if (zveditor::MenuBoxOnTop())
    return true;
  // IsOpen is tested before GetBox is used. The question must also be the top screen, so one that
  // is open but covered does not count.
  return Phase() != nullptr && Phase()->GetQuestion().IsOpen() &&
         zveditor::TopScreen() == static_cast<CInterface*>(Phase()->GetQuestion().GetBox());
}

// Ctrl+S pressed (Ctrl stays held until the save is told), or Ctrl let go.
void PressCtrlS(bool press = true)
{
  // The press and the release come in different steps: the step that saves calls PressCtrlS(), and
  // the step that sees the box calls PressCtrlS(false). A step that presses without a later
  // release would leave Ctrl down for the keys that follow.
  if (!press)
  {
    zvtest::PushKey(false, SDLK_LCTRL);
    return;
  }
  // The order is that of a hand: Ctrl down, S down, S up. Each event carries the Ctrl modifier
  // itself, so S is read as Ctrl+S from its own event too.
  zvtest::PushKey(true, SDLK_LCTRL, KMOD_LCTRL);
  zvtest::PushKey(true, SDLK_s, KMOD_LCTRL);
  zvtest::PushKey(false, SDLK_s, KMOD_LCTRL);
}

// The text a message box tells.
std::string BoxText(CKelmoraMsgBox* box)
{
  // The box must not be null, but the control may be missing or of another type: the cast then
  // gives null and the result is an empty string, which the caller's comparison reports as a wrong
  // text.
  auto* text = dynamic_cast<CTextBoxInterf*>(box->GetDialog()->FindControl("TXT_INFO"));
  return text != nullptr && text->GetText() != nullptr ? text->GetText() : "";
}

// Once the main menu stands: a click on its button.
LoopScript::Step ClickMain(CEditorScene& scene, LoopScript& script, const char* button)
{
  // The step outlives this call, so it holds references to the caller's scene and script and a
  // copy of the pointer to the button's name. Pass a string literal or another text that lives
  // until the script has run.
  return [&scene, &script, button]
  {
    auto* menu = Shown<terramaker::CMenuMain>();
    // Returning false means "not yet": the script asks the same step again on a later pass. Used
    // after a step that leaves a menu or a phase, this also checks that the main menu really came
    // back.
    if (menu == nullptr || !Settled(script))
      return false;
    scene.Click(menu, button);
    return true;
  };
}

int ListCount(terramaker::CMenuScenarioList* menu)
{
  // A missing menu gives -1, which no real count equals, so it cannot be taken for an empty list.
  return menu != nullptr ? menu->GetCatalog().GetCount() : -1;
}

// The text a menu's text box shows.
std::string MenuText(terramaker::CMenuBase* menu, const char* box)
{
  // A missing text box gives an empty string, the same as an empty one. A caller that compares
  // with an expected text must make sure that this text is not empty itself.
  const auto* text = dynamic_cast<CTextBoxInterf*>(menu->GetDialog()->FindControl(box));
  return text != nullptr ? text->GetText() : "";
}

std::string DescriptionOf(terramaker::CMenuScenarioList* menu)
{
  return MenuText(menu, "TXT_DESCRIPTION");
}

// A notch of the mouse wheel: up (1) turns it away from the user.
void PushWheel(int notches)
{
  // The event starts zeroed, so only the type and the vertical turn are set. It is queued, not
  // handled here; the list moves when the editor's loop takes it, which is why the next step waits
  // for the new row.
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.y = notches;
  SDL_PushEvent(&event);
}

// A scenario of the copied database whose map blocks are gone: it is listed
// but cannot be opened.
bool DamageScenario(const CEditorScene& scene, CKelmoraID* damaged, std::string* name)
{
  // The method moves the map block table alone into an empty folder, removes the scenario there,
  // and moves the table back. The other tables never see the removal, so the scenario keeps its
  // place in the list. The entry belongs to this catalog, so its id and name are copied out at
  // once.
  const CScenarioCatalog catalog(scene.GetScenarios().c_str(), nullptr, nullptr, nullptr);
  const CScenarioCatalogEntry* last = catalog.GetEntry(catalog.GetCount() - 1);
  if (last == nullptr)
    return false;
  *damaged = last->scenarioId;
  *name = last->name.c_str();
  // The folder is cleared first, with errors ignored, so that a table left by an earlier run does
  // not mix with this one. A missing folder is no error.
  const fs::path aside = fs::path(scene.Work()) / "aside";
  std::error_code error;
  fs::remove_all(aside, error);
  fs::create_directories(aside);
  // The table is moved, not copied: during the removal the database has no block table. If the
  // move fails nothing has been changed yet, and the reason goes back in place of the name.
  fs::rename(fs::path(scene.GetScenarios()) / "SMapBlck.dbf", aside / "SMapBlck.dbf", error);
  if (error)
  {
    *name = "the map block table cannot be set aside: " + error.message();
    return false;
  }
  // The result is kept instead of returned at once, because the table has to go back even when the
  // removal failed; otherwise every scenario of the database would be without its map blocks.
  const bool removed = terramaker::RemoveScenario(aside.string().c_str(), *damaged);
  if (!removed)
    *name = terramaker::LastRemoveScenarioError();
  // This call sets the error code afresh, so the final test speaks of the way back only. Success
  // needs both the removal and the return of the table.
  fs::rename(aside / "SMapBlck.dbf", fs::path(scene.GetScenarios()) / "SMapBlck.dbf", error);
  return removed && !error;
}

// A cell in the middle of the first capital of the map, (-1, -1) for none.
MapPosition FirstCapitalCell(const IKelmoraObjectMap* map)
{
  // Without a plan the loop below does not start and the result is the "none" cell. A caller has
  // to test x for being negative before it uses the cell.
  const CKelmoraPlan* plan = GetKelmoraPlan(map);
  const int side = GetKelmoraMap(map)->GetSide();
  // The scan goes row by row, so the first cell that hits is the capital's corner with the
  // smallest y and then the smallest x. Adding 2 to both leads from there to its inside: a corner
  // at (10, 7) gives (12, 9). The plan is asked for any fortification, and those that are no
  // capital are passed over by the typed lookup.
  for (int y = 0; plan != nullptr && y < side; ++y)
    for (int x = 0; x < side; ++x)
      if (FindObjectAs<CCapital>(map, plan->FindObjectAt(MapPosition{x, y}, CFortification::kIdType)) !=
          nullptr)
        return MapPosition{x + 2, y + 2};
  // Reached when no cell of the map belongs to a capital, or when there is no plan.
  return MapPosition{-1, -1};
}

// An export file cut after its header and a few bytes, and a file that is
// no export at all.
void WriteDamagedFiles(const CEditorScene& scene, const std::string& good, std::string* cut,
                       std::string* other)
{
  *cut = scene.Work() + "/cut.sg";
  *other = scene.Work() + "/notes.sg";
  // Binary mode keeps the bytes as they are on platforms that would translate line ends.
  std::ifstream in(good, std::ios::binary);
  // Room for 18339 bytes, the most that the cut file can hold. The good file has to be longer than
  // this for the result to be a cut one.
  std::vector<char> bytes(18275 + 64);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Only the bytes really read are written, so a shorter source gives a shorter file and not one
  // padded with zeros. The stream is a temporary and closes at the end of the statement, so the
  // file is complete before the menu is told to import it.
  std::ofstream(*cut, std::ios::binary).write(bytes.data(), in.gcount());
  std::ofstream(*other) << "a traveller's notes, not a scenario\n";
}

// The description box of the scenario list tells the row's scenario: its
// description and its creator.
void ExpectDescription(CEditorScene& scene, terramaker::CMenuScenarioList* menu, int row)
{
  // The row is the one shown in the list. The box tells only the selected scenario, so the caller
  // must have waited until this row is selected.
  const CScenarioCatalogEntry* entry = menu->EntryAt(row);
  auto* box = dynamic_cast<CTextBoxInterf*>(menu->GetDialog()->FindControl("TXT_DESCRIPTION"));
  if (entry == nullptr || box == nullptr)
  {
    // A missing row or box is reported and the check ends here, as both are used below. The script
    // itself goes on.
    scene.Fail("the scenario list has no row " + std::to_string(row) + " or no description box");
    return;
  }
  const std::string shown = box->GetText();
  // Each part is looked for anywhere in the text, so headings and line order do not matter. An
  // empty description or creator is found in any text and so passes.
  for (const std::string& part :
       {std::string(entry->description.c_str()), std::string(entry->creator.c_str())})
    if (shown.find(part) == std::string::npos)
      scene.Fail("the description of row " + std::to_string(row) + " lacks '" + part + "': " + shown);
}

// The path as it is typed into the import box: from the program's folder,
// short enough for the box.
std::string Typed(const std::string& file)
{
  // A path that cannot be made relative comes back empty instead of throwing. The steps that wait
  // for the typed path call this again for the comparison, so the current folder must not change
  // between typing and comparing.
  std::error_code error;
  return fs::relative(file, fs::current_path(), error).string();
}
}

int main(int argc, char** argv)
{
  // Wrong usage ends with 2. A run that fails ends with 1 if the editor itself returned an error,
  // or else with what the scene's Finish gives.
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: editor_scene <EXE folder> <work folder>\n");
    return 2;
  }
  CEditorScene scene(argv[1], argv[2], true);
  // Each step is a lambda of its own, so what one step finds for a later one is kept in these
  // variables, captured by reference. They stand outside RunEditor's callback because some are
  // read after it. The damaged scenario is set by the first step and chosen from the list much
  // later.
  CKelmoraID damaged;
  std::string damagedName;
  // Used twice with different meanings: first the length of the delete menu's list, then the count
  // of scenarios in the database before the import. Each user must set it before comparing.
  int before = 0;
  std::string exported;
  std::string cutFile;
  std::string otherFile;
  // Filled with what the script's run returns and handed to Finish, which turns it into the exit
  // status together with the failures noted.
  std::string gaveUp;
  // Set once the object panel shows, then used for the click on the capital and for pressing and
  // releasing the right button.
  MapPosition capital{-1, -1};
  std::uint32_t beeps = 0;
  // Counted by a hook that runs before a system message box. It must stay 0 while the failed save
  // is told, since that has to appear in the editor's own box.
  int systemBoxes = 0;
  int systemBoxHook = 0;
  const int code = terramaker::RunEditor(
      [&](CUIManager& shell)
      {
        // The pointer is drawn over the screen only, never into the saved
        // pictures: it stays hidden so that the two compare.
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        // The steps hold references to this script and to the callback's other locals, so the
        // script must be run before the callback returns.
        LoopScript script;
        // Add only notes a step; nothing happens until Run below. Steps go in order, each asked
        // again until it returns true. The usual shape is: wait for the screen, check it, save its
        // picture, then do the one thing whose result the next step waits for. A failed check is
        // noted and the step still goes on.
        script.Add("the main menu offers every action",
                   [&]
                   {
                     auto* menu = Shown<terramaker::CMenuMain>();
                     if (menu == nullptr || !Settled(script))
                       return false;
                     // The damage is done while the main menu stands, before the click that opens
                     // the load menu, so that the list is built from the database in its damaged
                     // state.
                     if (!DamageScenario(scene, &damaged, &damagedName))
                       scene.Fail("a scenario of the copied database could not be damaged: " + damagedName);
                     scene.Shoot("main-menu");
                     scene.Click(menu, "BTN_LOAD");
                     return true;
                   });
        script.Add("the load menu lists every sample scenario",
                   [&]
                   {
                     auto* menu = Shown<terramaker::CMenuEditMap>();
                     if (menu == nullptr || !Settled(script))
                       return false;
                     // The damaged scenario counts here as well: it must still be listed, or the
                     // later step that tries to open it would have nothing to choose.
                     if (ListCount(menu) != scene.CountBuiltExports())
                       scene.Fail("the load menu lists " + std::to_string(ListCount(menu)) +
                                  " scenarios of " + std::to_string(scene.CountBuiltExports()));
                     if (!zveditor::RowsByName(menu))
                       scene.Fail("the load menu's rows are not sorted by the names shown");
                     const std::string described = DescriptionOf(menu);
                     // The closing space in the searched text is the point of the check: "Map
                     // size:" followed directly by the number fails.
                     if (described.find("Map size: ") == std::string::npos)
                       scene.Fail("the description's map size lacks its space: " + described);
                     if (IsSystemCursorShown())
                       scene.Fail("the system pointer shows beside the editor's own");
                     // The mark of an empty place in the unit groups is the
                     // editor's own picture, made by the content, not the
                     // box the interface draws for a picture it lacks.
                     const std::unique_ptr<ITransImage> mark(GetInterfImage("ADDUNIT"));
                     if (!mark || !mark->IsValid() || dynamic_cast<CImageFill*>(mark.get()) != nullptr)
                       scene.Fail("the editor's pictures lack the mark of an empty place");
                     ExpectDescription(scene, menu, 0);
                     scene.Shoot("load-menu");
                     // The list opens with row 0 selected, so the first of the moves below waits
                     // for row 1.
                     CEditorScene::PressKey(SDLK_DOWN);
                     return true;
                   });
        // The arrow keys and the wheel move through the list, a row at a time.
        const struct
        {
          // The name tells what the move before has led to and then what this step does itself.
          const char* name;
          // A key of 0 means that the step turns the wheel instead.
          int key;
          int wheel;
          // The row that must be selected before this step acts, not the row it leads to. Traced:
          // Down on row 0 gives 1, the wheel by -1 gives 2, the wheel by 1 gives 1 again, and Up
          // gives 0, which the step after the loop waits for.
          int row;
        } moves[] = {{"the down arrow selected the second row; the wheel turns towards the user", 0, -1, 1},
                     {"the wheel selected the third row; it turns away", 0, 1, 2},
                     {"the wheel selected the second row again; the up arrow", SDLK_UP, 0, 1}};
        for (const auto& move : moves)
          script.Add(move.name,
                     [&, move]
                     {
                       auto* menu = Shown<terramaker::CMenuEditMap>();
                       // Waiting for the row is the check itself: a key or a notch that moved
                       // nothing, or moved too far, holds the step until the script gives up under
                       // this name.
                       if (menu == nullptr || menu->GetList()->GetSelectedIndex() != move.row ||
                           !Settled(script))
                         return false;
                       // Row 2 occurs once among the moves, so this picture is saved once.
                       if (move.row == 2)
                         scene.Shoot("load-menu-moved");
                       if (move.key != 0)
                         CEditorScene::PressKey(move.key);
                       else
                         PushWheel(move.wheel);
                       return true;
                     });
        script.Add("the first row is selected again and described",
                   [&]
                   {
                     auto* menu = Shown<terramaker::CMenuEditMap>();
                     if (menu == nullptr || menu->GetList()->GetSelectedIndex() != 0 || !Settled(script))
                       return false;
                     ExpectDescription(scene, menu, 0);
                     // The mouse rests over the panel, off the map, whose
                     // cell display would show over the pictures.
                     zvtest::PushMouseMove(630, 470);
                     CEditorScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        script.Add("the first scenario opens for editing",
                   [&]
                   {
                     // The panel must be the top screen, not merely exist: a dialog or a box over
                     // it would take the keys and spoil the picture.
                     if (Phase() == nullptr || zveditor::TopScreen() != Phase()->GetPanel() ||
                         !Settled(script))
                       return false;
                     scene.Shoot("editing");
                     CEditorScene::PressKey(SDLK_F3);
                     return true;
                   });
        script.Add("F3 shows the object panel with the properties tool",
                   [&]
                   {
                     // The cast is how the step sees that F3 took effect: until then the phase's
                     // panel is of another type and the result is null. The phase itself is known
                     // to exist, as the step before waited for it.
                     auto* view = dynamic_cast<terramaker::CObjectInterf*>(Phase()->GetPanel());
                     if (view == nullptr || zveditor::TopScreen() != view || !Settled(script))
                       return false;
                     capital = FirstCapitalCell(Phase()->GetObjectMap());
                     if (capital.x < 0)
                       scene.Fail("the scenario shows no capital");
                     scene.Shoot("object-panel");
                     // Taken before the click, so that the next step can tell whether a beep came
                     // with the dialog. Reading it after the click could already include that
                     // beep.
                     beeps = GetMessageBeepCount();
                     zvtest::SceneKit::Click(zveditor::CellPoint(view, capital));
                     return true;
                   });
        script.Add("the properties tool opens the capital's dialog",
                   [&]
                   {
                     // The popup belongs to the tool and the tool is the current task of the
                     // panel, so the dialog is reached through both. Either may be missing until
                     // the click has been handled.
                     auto* tool = dynamic_cast<terramaker::CTaskObjProp*>(
                         Phase()->GetPanel()->GetTaskManager()->GetTask());
                     if (tool == nullptr || tool->GetPopup() == nullptr ||
                         zveditor::TopScreen() != tool->GetPopup() || !Settled(script))
                       return false;
                     // The wait above accepts any popup of the tool and the type is tested only
                     // here. A wrong dialog is thus reported by name, instead of the step waiting
                     // in vain for the right one.
                     if (dynamic_cast<terramaker::CCapitalInterf*>(tool->GetPopup()) == nullptr)
                       scene.Fail("the capital opened another dialog");
                     if (GetMessageBeepCount() == beeps)
                       scene.Fail("the dialog opened without its beep");
                     scene.Shoot("capital-dialog");
                     CEditorScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        script.Add("its OK closes the dialog; the right button is held over the capital",
                   [&]
                   {
                     if (zveditor::TopScreen() != Phase()->GetPanel() || !Settled(script))
                       return false;
                     const POINT at = zveditor::CellPoint(Phase()->GetPanel(), capital, 1, false);
                     // The pointer is moved there before the button goes down, so the press finds
                     // it already over the capital. The last argument of the button calls marks
                     // the right button.
                     zvtest::PushMouseMove(at.x, at.y);
                     // No release is pushed here: the page shows only while the button is held,
                     // and the next step has to see it first.
                     zvtest::PushMouseButton(true, at.x, at.y, true);
                     return true;
                   });
        script.Add("the capital's encyclopedia page shows while the button is held",
                   [&]
                   {
                     terramaker::CEncyclopediaPopup* page = terramaker::CEncyclopediaPopup::GetShown();
                     if (page == nullptr || zveditor::TopScreen() != page || !Settled(script))
                       return false;
                     scene.Shoot("encyclopedia");
                     const POINT at = zveditor::CellPoint(Phase()->GetPanel(), capital, 1, false);
                     // The release is pushed only after the picture is saved, and at the point of
                     // the press, computed with the same arguments.
                     zvtest::PushMouseButton(false, at.x, at.y, true);
                     return true;
                   });
        script.Add("letting the button go closes the page",
                   [&]
                   {
                     if (terramaker::CEncyclopediaPopup::GetShown() != nullptr ||
                         zveditor::TopScreen() != Phase()->GetPanel() || !Settled(script))
                       return false;
                     CEditorScene::PressKey(SDLK_F1);
                     return true;
                   });
        script.Add("F1 shows the scenario panel",
                   [&]
                   {
                     auto* view = dynamic_cast<terramaker::CInfoInterf*>(Phase()->GetPanel());
                     if (view == nullptr || zveditor::TopScreen() != view || !Settled(script))
                       return false;
                     // A missing button is reported at once; the diplomacy step after it would
                     // otherwise be the only sign, by never finding its dialog.
                     if (!zveditor::ClickPanel(view, "BTN_AI"))
                       scene.Fail("the scenario panel has no diplomacy button");
                     return true;
                   });
        script.Add("its button opens the diplomacy dialog",
                   [&]
                   {
                     if (dynamic_cast<terramaker::CScenDiploInterf*>(zveditor::TopScreen()) == nullptr ||
                         !Settled(script))
                       return false;
                     scene.Shoot("diplomacy");
                     CEditorScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        // A save that fails (the scenario folder is a file for a while) is
        // told once, with its reason, in the editor's own box on the screen,
        // even where the settings ask for errors to be shown: never in a
        // system box as well.
        script.Add("its OK closes it; Ctrl+S saves where no scenario can be written",
                   [&]
                   {
                     if (zveditor::TopScreen() != Phase()->GetPanel() || !Settled(script))
                       return false;
                     // As an editing tool's change would.
                     Phase()->SetModified(1);
                     // Showing errors is switched on just for the failed save, the case in which a
                     // second, system box could appear. The step after the failure switches it off
                     // again.
                     EditorApp::Get().GetSettings().SetFlag(CKelSettings::FlagDisplayErrors, true);
                     // The hook's number is kept because the hook has to be removed later. It
                     // refers to the counter outside the callback, which outlives it.
                     systemBoxHook = AddBeforeMessageBox([&systemBoxes] { ++systemBoxes; });
                     // The folder has to move away first, as a file can take its name only once
                     // that name is free. This form of rename throws on failure, so the run does
                     // not go on with a save that would succeed.
                     fs::rename(scene.GetScenarios(), scene.GetScenarios() + ".kept");
                     std::ofstream(scene.GetScenarios()) << "not a folder";
                     PressCtrlS();
                     return true;
                   });
        script.Add("the failed save is told once, in the editor's box",
                   [&]
                   {
                     // The top screen is cast directly instead of asking BoxOnTop, because the box
                     // itself is needed for its text and its place.
                     auto* box = dynamic_cast<CKelmoraMsgBox*>(zveditor::TopScreen());
                     if (box == nullptr || !Settled(script))
                       return false;
                     const std::string told = BoxText(box);
                     const std::string failed = InterfText(CKelmoraID("X001TA0005"));
                     // The message must begin with the template's text up to the name, and be
                     // longer than the whole template. The placeholder has 14 characters, so a
                     // name of 10 makes the filled template 4 shorter, and only a reason of more
                     // than 4 characters gets past the second test. A message without a reason
                     // fails there unless the name is longer than the placeholder.
                     if (told.rfind(failed.substr(0, failed.find("%SCENARIONAME%")), 0) != 0 ||
                         told.size() <= failed.size())
                       scene.Fail("the failed save says: " + told);
                     if (systemBoxes != 0)
                       scene.Fail("the failed save was told in a system box as well");
                     const RECT shown = box->GetRect();
                     // The screen is 640 by 480. Right and bottom are the first column and row
                     // outside the box, so 640 and 480 themselves are allowed.
                     if (shown.left < 0 || shown.top < 0 || shown.right > 640 || shown.bottom > 480)
                       scene.Fail("the failed save's box runs off the screen");
                     scene.Shoot("save-failed");
                     // Ctrl is let go before Enter is pressed, so that Enter does not arrive as
                     // Ctrl+Enter.
                     PressCtrlS(false);
                     CEditorScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        script.Add("the box goes, the scenario still changed; Ctrl+S saves",
                   [&]
                   {
                     if (zveditor::TopScreen() != Phase()->GetPanel() || !Settled(script))
                       return false;
                     // A failed save must leave the scenario marked as changed, or the user could
                     // leave it later without being asked and lose the work.
                     if (!Phase()->IsModified())
                       scene.Fail("the failed save cleared the scenario's change");
                     // From here the step takes back what the failed save needed: the hook, the
                     // setting and the blocked folder. All of it must be undone before the next
                     // Ctrl+S.
                     RemoveBeforeMessageBox(systemBoxHook);
                     EditorApp::Get().GetSettings().SetFlag(CKelSettings::FlagDisplayErrors, false);
                     // The file goes before the folder comes back, because a folder cannot be
                     // renamed onto an existing file.
                     fs::remove(scene.GetScenarios());
                     fs::rename(scene.GetScenarios() + ".kept", scene.GetScenarios());
                     PressCtrlS();
                     return true;
                   });
        script.Add("the save is told",
                   [&]
                   {
                     if (dynamic_cast<CKelmoraMsgBox*>(zveditor::TopScreen()) == nullptr || !Settled(script))
                       return false;
                     scene.Shoot("saved");
                     PressCtrlS(false);
                     CEditorScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        script.Add("the box goes; F4",
                   [&]
                   {
                     if (zveditor::TopScreen() != Phase()->GetPanel() || !Settled(script))
                       return false;
                     CEditorScene::PressKey(SDLK_F4);
                     return true;
                   });
        script.Add("F4 opens the options popup",
                   [&]
                   {
                     if (dynamic_cast<terramaker::COptionsInterf*>(zveditor::TopScreen()) == nullptr ||
                         !Settled(script))
                       return false;
                     scene.Shoot("options");
                     // As an editing tool's change would.
                     Phase()->SetModified(1);
                     // Never null here, as the wait above found the same type on top.
                     auto* options = dynamic_cast<terramaker::COptionsInterf*>(zveditor::TopScreen());
                     CInterfCursor* pointer = nullptr;
                     const RECT area = options->GetRect();
                     // Asked a little inside the popup's top left corner: for a popup at (200,
                     // 120) the point is (204, 124). The pointer starts as null, so a popup that
                     // sets none is noticed.
                     options->FindCursor(&pointer, POINT{area.left + 4, area.top + 4});
                     if (pointer == nullptr)
                       scene.Fail("the options popup shows no pointer");
                     zvtest::SceneKit::Click(zvtest::SceneKit::CentreOf(options->GetDialog(), "BTN_QUIT"));
                     return true;
                   });
        script.Add("leaving a changed scenario asks to save it",
                   [&]
                   {
                     if (!BoxOnTop() || !Settled(script))
                       return false;
                     scene.Shoot("save-question");
                     // All three answers are looked for, since a question without Cancel would
                     // leave no way back to the scenario.
                     for (const char* button : {"BTN_YES", "BTN_NO", "BTN_CANCEL"})
                       if (Phase()->GetQuestion().GetBox()->GetDialog()->FindControl(button) == nullptr)
                         scene.Fail(std::string("the question lacks ") + button);
                     CEditorScene::PressKey(SDLK_ESCAPE);
                     return true;
                   });
        script.Add("Esc cancels: the options stand again over the scenario, still changed",
                   [&]
                   {
                     auto* options = dynamic_cast<terramaker::COptionsInterf*>(zveditor::TopScreen());
                     if (options == nullptr || !Settled(script))
                       return false;
                     // Cancelling has to do two things: close the question and keep the change
                     // mark. The second click on the quit button below relies on that mark to be
                     // asked again.
                     if (Phase()->GetQuestion().IsOpen() || !Phase()->IsModified())
                       scene.Fail("the cancelled question left the changes or stayed open");
                     scene.Shoot("save-cancelled");
                     zvtest::SceneKit::Click(zvtest::SceneKit::CentreOf(options->GetDialog(), "BTN_QUIT"));
                     return true;
                   });
        script.Add("asked again, No is clicked",
                   [&]
                   {
                     if (!BoxOnTop() || !Settled(script))
                       return false;
                     // No is clicked with the mouse, while the other answers of this run are given
                     // by Esc and Enter, so both ways are used.
                     zvtest::SceneKit::Click(
                         zvtest::SceneKit::CentreOf(Phase()->GetQuestion().GetBox()->GetDialog(), "BTN_NO"));
                     return true;
                   });
        script.Add("No goes back to the main menu", ClickMain(scene, script, "BTN_LOAD"));
        script.Add("the damaged scenario is chosen",
                   [&]
                   {
                     auto* menu = Shown<terramaker::CMenuEditMap>();
                     if (menu == nullptr || !Settled(script))
                       return false;
                     // The rows are sorted by name, so the damaged scenario, the last of the
                     // catalog, may stand in any row and is found by its id. Were it missing, the
                     // selection would stay on another scenario, a phase would open, and the next
                     // step would wait in vain.
                     for (int i = 0; i < ListCount(menu); ++i)
                       if (menu->EntryAt(i)->scenarioId == damaged)
                         menu->GetList()->SetSelectedIndex(i);
                     CEditorScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        script.Add("the damaged scenario's box stands over the main menu",
                   [&]
                   {
                     // The menu is taken from the manager and not through Shown, because the box
                     // is the top screen here. No phase may exist: a scenario that cannot be
                     // opened must not leave one half made.
                     terramaker::EditorMenuManager* menus = EditorApp::Get().GetMenus();
                     if (menus == nullptr ||
                         dynamic_cast<terramaker::CMenuMain*>(menus->GetMenu()) == nullptr || !BoxOnTop() ||
                         Phase() != nullptr || !Settled(script))
                       return false;
                     scene.Shoot("cannot-open");
                     CEditorScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        script.Add("the delete menu", ClickMain(scene, script, "BTN_DELETE"));
        script.Add("deleting asks first",
                   [&]
                   {
                     auto* menu = Shown<terramaker::CMenuDeleteMap>();
                     if (menu == nullptr || !Settled(script))
                       return false;
                     // Counted before the click, while the scenario to be deleted is still listed.
                     before = ListCount(menu);
                     scene.Shoot("delete-menu");
                     scene.Click(menu, "BTN_OK");
                     return true;
                   });
        script.Add("the question of deleting",
                   [&]
                   {
                     if (!BoxOnTop() || !Settled(script))
                       return false;
                     scene.Shoot("delete-question");
                     // Enter accepts the deletion; the next step depends on it.
                     CEditorScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        script.Add("the scenario is deleted and the list shorter",
                   [&]
                   {
                     auto* menu =
                         dynamic_cast<terramaker::CMenuDeleteMap*>(EditorApp::Get().GetMenus()->GetMenu());
                     if (menu == nullptr || !BoxOnTop() || !Settled(script))
                       return false;
                     // The list on the screen and the database on the disk are counted apart: with
                     // 12 scenarios before, both must now say 11. A list that was only redrawn, or
                     // one that was not refreshed, fails.
                     if (ListCount(menu) != before - 1 ||
                         zveditor::CountDatabaseScenarios(scene.GetScenarios()) != before - 1)
                       scene.Fail("the deleted scenario is still listed");
                     scene.Shoot("deleted");
                     CEditorScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        script.Add("back to the main menu, then the export menu",
                   [&]
                   {
                     auto* menu = Shown<terramaker::CMenuDeleteMap>();
                     if (menu == nullptr || !Settled(script))
                       return false;
                     scene.Click(menu, "BTN_BACK");
                     return true;
                   });
        script.Add("the main menu's export", ClickMain(scene, script, "BTN_EXPORT"));
        script.Add("the export menu",
                   [&]
                   {
                     auto* menu = Shown<terramaker::CMenuExportMap>();
                     if (menu == nullptr || !Settled(script))
                       return false;
                     // The name is copied before the export starts and is used after the editor
                     // has ended, to work out where the file must be. Without a selected row it
                     // stays empty and the final check reports it.
                     exported = menu->Selected() != nullptr ? menu->Selected()->name.c_str() : "";
                     scene.Shoot("export-menu");
                     scene.Click(menu, "BTN_OK");
                     return true;
                   });
        script.Add("the export is told",
                   [&]
                   {
                     if (!BoxOnTop() || !Settled(script) || script.StepAge() < 2 * kSettle)
                       return false;
                     scene.Shoot("exported");
                     CEditorScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        script.Add("exporting again over the file",
                   [&]
                   {
                     auto* menu = Shown<terramaker::CMenuExportMap>();
                     if (menu == nullptr || !Settled(script))
                       return false;
                     // The same row is still selected, so the export meets the file it has just
                     // written and has to ask.
                     scene.Click(menu, "BTN_OK");
                     return true;
                   });
        script.Add("an export over its file asks first",
                   [&]
                   {
                     if (!BoxOnTop() || !Settled(script))
                       return false;
                     scene.Shoot("export-replace");
                     CEditorScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        script.Add("the second export is told",
                   [&]
                   {
                     // BoxOnTop is true for the question just answered as well as for the report
                     // that follows, so the longer wait of 600 gives the question time to go
                     // before Enter is pressed again.
                     if (!BoxOnTop() || !Settled(script) || script.StepAge() < 2 * kSettle)
                       return false;
                     CEditorScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        script.Add("back, then the import menu",
                   [&]
                   {
                     auto* menu = Shown<terramaker::CMenuExportMap>();
                     if (menu == nullptr || !Settled(script))
                       return false;
                     scene.Click(menu, "BTN_CANCEL");
                     return true;
                   });
        script.Add("the main menu's import", ClickMain(scene, script, "BTN_IMPORT"));
        script.Add("the import menu",
                   [&]
                   {
                     auto* menu = Shown<terramaker::CMenuImportMap>();
                     if (menu == nullptr || !Settled(script))
                       return false;
                     // From here the number is the database's own count, because the import menu
                     // has no list to compare. The import must raise it by one, and the cut file
                     // must not raise it further.
                     before = zveditor::CountDatabaseScenarios(scene.GetScenarios());
                     const std::string caption = InterfText(CKelmoraID("X120TA0091"));
                     // An empty caption is ruled out first: MenuText gives an empty string for a
                     // missing box, and the two would match although nothing is shown.
                     if (caption.empty() || MenuText(menu, "TXT_CAP_FILE") != caption)
                       scene.Fail("the import menu's file box is not captioned: '" +
                                  MenuText(menu, "TXT_CAP_FILE") + "'");
                     scene.Shoot("import-menu");
                     scene.Click(menu, "BTN_BROWSE");
                     return true;
                   });
        script.Add("the file browser shows the exports",
                   [&]
                   {
                     // The browser stands over the import menu, so the menu is reached through the
                     // manager, and the browser through the menu that owns it.
                     auto* menu =
                         dynamic_cast<terramaker::CMenuImportMap*>(EditorApp::Get().GetMenus()->GetMenu());
                     terramaker::CFileBrowser* browser = menu != nullptr ? menu->GetBrowser() : nullptr;
                     if (browser == nullptr || zveditor::TopScreen() != browser || !Settled(script))
                       return false;
                     scene.Shoot("file-browser");
                     CEditorScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        script.Add("the chosen file stands in the menu",
                   [&]
                   {
                     auto* menu = Shown<terramaker::CMenuImportMap>();
                     // The path is empty until the browser has handed over its choice, so this
                     // waits for the choice and not just for the menu to be back on top.
                     if (menu == nullptr || menu->GetPath().empty() || !Settled(script))
                       return false;
                     // The path has to work as it stands: with forward slashes only, and leading
                     // to a file that exists.
                     if (menu->GetPath().find('\\') != std::string::npos || !fs::exists(menu->GetPath()))
                       scene.Fail("the chosen file stands as " + menu->GetPath());
                     scene.Shoot("import-file");
                     scene.Click(menu, "BTN_OK");
                     return true;
                   });
        script.Add("the import is told and the scenario is in the database",
                   [&]
                   {
                     if (!BoxOnTop() || !Settled(script) || script.StepAge() < 2 * kSettle)
                       return false;
                     if (zveditor::CountDatabaseScenarios(scene.GetScenarios()) != before + 1)
                       scene.Fail("the imported scenario is not in the database");
                     scene.Shoot("imported");
                     CEditorScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        script.Add("a cut export file is refused",
                   [&]
                   {
                     auto* menu = Shown<terramaker::CMenuImportMap>();
                     if (menu == nullptr || !Settled(script))
                       return false;
                     // The menu still holds the path of the export just imported, which serves as
                     // the good file. This has to come before the typing, which changes that path.
                     WriteDamagedFiles(scene, menu->GetPath(), &cutFile, &otherFile);
                     scene.TypeInto(menu, "EDIT_FILE", Typed(cutFile).c_str());
                     return true;
                   });
        script.Add("the cut file's box: the path typed",
                   [&]
                   {
                     auto* menu = Shown<terramaker::CMenuImportMap>();
                     // Typed characters reach the box over some time, so OK is clicked only when
                     // the whole path stands there. A half typed path would be refused too, but
                     // for being no file, and the cut file would go untested.
                     if (menu == nullptr || menu->GetPath() != Typed(cutFile) || !Settled(script))
                       return false;
                     scene.Click(menu, "BTN_OK");
                     return true;
                   });
        script.Add("the cut file's box",
                   [&]
                   {
                     if (!BoxOnTop() || !Settled(script) || script.StepAge() < 2 * kSettle)
                       return false;
                     // Still one more than before the first import: the count must not have moved
                     // for the refused file, even if part of it had been read.
                     if (zveditor::CountDatabaseScenarios(scene.GetScenarios()) != before + 1)
                       scene.Fail("the cut file was imported");
                     scene.Shoot("import-cut");
                     CEditorScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        script.Add("a file that is no export",
                   [&]
                   {
                     auto* menu = Shown<terramaker::CMenuImportMap>();
                     if (menu == nullptr || !Settled(script))
                       return false;
                     scene.TypeInto(menu, "EDIT_FILE", Typed(otherFile).c_str());
                     return true;
                   });
        script.Add("the other file's box: the path typed",
                   [&]
                   {
                     auto* menu = Shown<terramaker::CMenuImportMap>();
                     // The comparison is exact, so anything left over from the cut file's path in
                     // the box would hold the step here.
                     if (menu == nullptr || menu->GetPath() != Typed(otherFile) || !Settled(script))
                       return false;
                     scene.Click(menu, "BTN_OK");
                     return true;
                   });
        script.Add("the other file's box",
                   [&]
                   {
                     if (!BoxOnTop() || !Settled(script) || script.StepAge() < 2 * kSettle)
                       return false;
                     scene.Shoot("import-not-export");
                     CEditorScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        script.Add("back, then the new scenario menu",
                   [&]
                   {
                     auto* menu = Shown<terramaker::CMenuImportMap>();
                     if (menu == nullptr || !Settled(script))
                       return false;
                     scene.Click(menu, "BTN_CANCEL");
                     return true;
                   });
        script.Add("the main menu's create", ClickMain(scene, script, "BTN_CREATE"));
        script.Add("the new scenario menu",
                   [&]
                   {
                     auto* menu = Shown<terramaker::CMenuNewMap>();
                     if (menu == nullptr || !Settled(script))
                       return false;
                     scene.TypeInto(menu, "EDIT_SCEN_NAME", kNewName);
                     return true;
                   });
        // One click a step: the clicks of one pass would share its pointer.
        script.Add("the next map size",
                   [&]
                   {
                     // The menu is only tested for being shown, since the click below goes to a
                     // fixed point of the screen and not to a named control. The point has to move
                     // along if the menu's layout changes.
                     if (Shown<terramaker::CMenuNewMap>() == nullptr || !Settled(script))
                       return false;
                     // The spin's upper arrow, beside its value.
                     zvtest::SceneKit::Click(POINT{432, 186});
                     return true;
                   });
        script.Add("the humans take part",
                   [&]
                   {
                     auto* menu = Shown<terramaker::CMenuNewMap>();
                     if (menu == nullptr || !Settled(script))
                       return false;
                     scene.Click(menu, "TOG_HUMAN");
                     return true;
                   });
        script.Add("the undead take part",
                   [&]
                   {
                     auto* menu = Shown<terramaker::CMenuNewMap>();
                     if (menu == nullptr || !Settled(script))
                       return false;
                     scene.Click(menu, "TOG_UNDEAD");
                     return true;
                   });
        script.Add("the new scenario's name, size and races are set",
                   [&]
                   {
                     auto* menu = Shown<terramaker::CMenuNewMap>();
                     if (menu == nullptr || !Settled(script) || script.StepAge() < 2 * kSettle)
                       return false;
                     const terramaker::NewScenarioRequest request = menu->GetRequest();
                     // What the menu would create is checked before it is created: the typed name,
                     // the map size 72 that one click on the spin's upper arrow leads to, and the
                     // two races switched on by the two steps before.
                     if (request.name != kNewName || request.mapSize != 72 || request.races.size() != 2)
                       scene.Fail("the new scenario menu holds " + request.name + ", " +
                                  std::to_string(request.mapSize) + ", " +
                                  std::to_string(request.races.size()) + " races");
                     scene.Shoot("new-menu");
                     CEditorScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        script.Add("the creation is told",
                   [&]
                   {
                     if (!BoxOnTop() || !Settled(script))
                       return false;
                     scene.Shoot("created");
                     // The pointer is parked off the map before the editor opens, as was done for
                     // the first scenario, so that the cell display stays out of the picture.
                     zvtest::PushMouseMove(630, 470);
                     CEditorScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        script.Add("the new scenario opens for editing",
                   [&]
                   {
                     if (Phase() == nullptr || zveditor::TopScreen() != Phase()->GetPanel() ||
                         !Settled(script))
                       return false;
                     // Read from the phase and not from the menu: this shows that the scenario
                     // opened is the one just made.
                     if (Phase()->GetScenarioName() != kNewName)
                       scene.Fail("the phase edits " + Phase()->GetScenarioName());
                     scene.Shoot("new-editing");
                     Phase()->SetModified(1);
                     // The message is queued and handled after this step has returned, so the
                     // question it brings up is left to the next step. The change mark set above
                     // is what makes the editor ask.
                     shell.PostMessage(WM_CLOSE, 0, 0);
                     return true;
                   });
        script.Add("closing the window asks to save first",
                   [&]
                   {
                     if (!BoxOnTop() || !Settled(script))
                       return false;
                     scene.Shoot("quit-question");
                     CEditorScene::PressKey(SDLK_ESCAPE);
                     return true;
                   });
        script.Add("Esc cancels: the editor stays on the changed scenario; closing again",
                   [&]
                   {
                     if (Phase() == nullptr || zveditor::TopScreen() != Phase()->GetPanel() ||
                         !Settled(script))
                       return false;
                     // The cancelled closing must keep the change mark, or the second closing
                     // below would end the editor without saving.
                     if (!Phase()->IsModified())
                       scene.Fail("the cancelled question dropped the changes");
                     shell.PostMessage(WM_CLOSE, 0, 0);
                     return true;
                   });
        script.Add("asked again, Enter answers Yes",
                   [&]
                   {
                     if (!BoxOnTop() || !Settled(script))
                       return false;
                     // Enter gives the question's Yes, which has to write the scenario: the checks
                     // after the run look for it in the database.
                     CEditorScene::PressKey(SDLK_RETURN);
                     return true;
                   });
        // The answer saves and closes the window: this step waits for the end.
        script.Add("Yes saves and the editor ends", [] { return false; });
        // All the steps run inside this call. The last one never returns true, so a good run ends
        // by the window closing and not by the script running out of steps.
        gaveUp = script.Run(shell, 60000);
        return 0;
      },
      scene.GetExe());
  // From here on the editor has ended, and the results are read back from the files, not from
  // anything the editor held in memory.
  if (!zveditor::DatabaseHasScenario(scene.GetScenarios(), kNewName))
    scene.Fail("the new scenario is not in the database");
  // A catalog opened anew, so that it shows what the save wrote to the disk.
  const CScenarioCatalog saved(scene.GetScenarios().c_str(), nullptr, nullptr, nullptr);
  for (int i = 0; i < saved.GetCount(); ++i)
    if (std::string(saved.GetEntry(i)->name.c_str()) == kNewName && !saved.GetEntry(i)->sourceM)
      scene.Fail("the new scenario is not listed as made in the editor");
  // An empty name means that the export menu had no row selected. It is tested first, so that no
  // file path is made from it.
  if (exported.empty() || !fs::exists(terramaker::ExportFilePath(scene.GetExports(), exported)))
    scene.Fail("the exported file is missing");
  const int status = scene.Finish(gaveUp, "editor-");
  // An error code from the editor outweighs a good status of the scene: pictures that all match do
  // not hide an editor that ended badly.
  return code == 0 ? status : 1;
}
