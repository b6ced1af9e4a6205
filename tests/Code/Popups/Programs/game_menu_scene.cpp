// The game menu over the map as a player uses it, on a virtual X screen:
// a single-play skirmish shows its map; Esc opens the game menu, where the
// effects volume is turned down and the settings file says so at once; the
// game is saved under a typed name (the wait notice, then the file); saving
// again under the same name in capitals asks before replacing it, and the
// one file is replaced; the load popup lists the saved games, asks before
// loading the chosen one (no keeps the popup and its choice), and yes leaves
// the game for the menus, which load the saved game back to its turn; in
// that game Quit asks, then leads back to the main menu. Each picture is
// saved and compared with a screenshot. The program runs on a copy of the
// installation's settings file whose save folder is the work folder's.
// Run by run-on-xvfb.sh:
//   game_menu_scene <installation EXE folder> <work folder>
#include "App/Network/CKelNetwork.h"
#include "App/Phases/CPhaseGame.h"
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/Shell/CUIManager.h"
#include "Client/Session/CCommandQueue.h"
#include "Client/Session/CKelClient.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Controls/CSpinButtonInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Lists/CTextListBox.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Tasks/CTaskMsgBox.h"
#include "LoopScript.h"
#include "Menus/Start/CGameMenus.h"
#include "Menus/Start/CSavedGame.h"
#include "Popups/Install/InstallScreens.h"
#include "Popups/Options/COptionInterf.h"
#include "Popups/Saves/CLoadGameInterf.h"
#include "Popups/Saves/CSaveGameInterf.h"
#include "Popups/Saves/SaveNames.h"
#include "Popups/Tasks/CTaskOpenInterf.h"
#include "Scenario/Storage/CScenarioCatalog.h"
#include "SceneKit.h"
#include "SkirmishStart.h"
#include "Strategic/Views/CStratInterf.h"
#include "Strategic/Views/ViewTexts.h"
#include "TestFiles.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// The installation's settings with the save folder moved.
bool CopySettings(const std::string& from, const std::string& to, const std::string& saves)
{
  // Without the installation's file there is nothing to copy, and main stops with 1 before the
  // program starts.
  if (!fs::exists(from))
    return false;
  std::istringstream in(zvtest::SettingsForCopy(from));
  std::ofstream out(to);
  // rfind with position 0 matches at the start of the line alone, so "savegame=Old" becomes
  // "savegame=" and the new folder, while a line that merely contains the key later on is copied
  // as it is. If the file has no such line, none is added.
  for (std::string line; std::getline(in, line);)
    out << (line.rfind("savegame=", 0) == 0 ? "savegame=" + saves : line) << "\n";
  // A stream that could not be opened or written is in a failed state, which becomes false here.
  return static_cast<bool>(out);
}

// Opens the file anew on each call, so it sees what the program has written by then. A file that
// cannot be opened gives an empty text, in which a search for a key fails.
std::string ReadFile(const std::string& path)
{
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Declared ahead of its body because CountFilesNamed uses it first.
std::string Lower(std::string text);

// The files of the folder named so, in any letter case.
int CountFilesNamed(const std::string& folder, const std::string& name)
{
  int count = 0;
  // With an error code a missing folder gives an empty range and the count 0, where the plain form
  // would throw.
  std::error_code error;
  // Both names are lowered before they are compared. Where the file system keeps letter cases
  // apart, "Ashford.sg" and "ASHFORD.sg" side by side count as 2 for "ashford.sg".
  for (const auto& entry : fs::directory_iterator(folder, error))
    if (Lower(entry.path().filename().string()) == Lower(name))
      ++count;
  return count;
}

std::string Lower(std::string text)
{
  // The parameter is an unsigned char because tolower is undefined for negative values, which a
  // plain char above 127 can have.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The game the scene started itself, then the one the menus loaded.
struct SMenuGame
{
  // Whether this is set decides which client the lookups below follow, so it must be reset once
  // the menus have taken the game over.
  std::unique_ptr<zvtest::CSkirmishStart> harness;

  CKelClient* Client() const
  {
    if (harness)
      return harness->GetClient();
    // Without a harness the client is the one in the application's network, where the menus put
    // the loaded game.
    CKelNetwork* network = CKelmora::GetInstance().GetNetwork();
    return network != nullptr ? network->GetClient() : nullptr;
  }
  CPhaseGame* Phase() const
  {
    CKelClient* client = Client();
    return client != nullptr ? dynamic_cast<CPhaseGame*>(client->GetPhase()) : nullptr;
  }
  CStratInterf* Map() const
  {
    CPhaseGame* phase = Phase();
    return phase != nullptr ? dynamic_cast<CStratInterf*>(phase->GetCurrentScreen()) : nullptr;
  }
  bool Playing() const
  {
    // Phase() is not null when Map() is not, since the map was found through it.
    CStratInterf* map = Map();
    return map != nullptr && Phase()->IsMyTurn() && !map->IsMapLocked();
  }
  COptionInterf* Options() const
  {
    // The game menu is open when it is the top task of the map. The cast asks for the exact task
    // type, so a message box or another popup on top gives null.
    CStratInterf* map = Map();
    auto* task =
        map != nullptr
            ? dynamic_cast<CTaskOpenInterf<COptionInterf, CPhaseGame>*>(map->GetTaskManager()->PeekTask())
            : nullptr;
    return task != nullptr ? task->GetScreen() : nullptr;
  }
  // A popup opened from the game menu is a task of the menu's own manager, not of the map's. While
  // the save or load popup is up, Options() therefore still answers, and the steps can tell a
  // closed popup from a closed menu.
  template <class Screen> Screen* OnOptions() const
  {
    COptionInterf* options = Options();
    auto* task =
        options != nullptr
            ? dynamic_cast<CTaskOpenInterf<Screen, CPhaseGame>*>(options->GetTaskManager()->PeekTask())
            : nullptr;
    return task != nullptr ? task->GetScreen() : nullptr;
  }
};

// Takes the control's place from the popup's dialog as it stands now. A null popup, or one that is
// no CPopupDialogInterf, passes a null dialog on.
POINT Centre(CInterface* popup, const char* name)
{
  auto* options = dynamic_cast<CPopupDialogInterf*>(popup);
  return zvtest::SceneKit::CentreOf(options != nullptr ? options->GetDialog() : nullptr, name);
}

// The centre of a spin's lower arrow; the top-left corner when it has none.
POINT LowerArrow(CSpinButtonInterf* spin)
{
  // Screen coordinates grow downwards, so the lower arrow is the button with the greatest top: of
  // two arrows at 100 and 120 the one at 120 is kept. Children that are no buttons are passed
  // over, and a null spin skips the loop.
  RECT lowest{0, 0, 0, 0};
  for (int i = 0; spin != nullptr && i < spin->GetChildCount(); ++i)
    if (auto* arrow = dynamic_cast<CButtonInterf*>(spin->GetChild(i)))
      if (arrow->GetRect().top > lowest.top)
        lowest = arrow->GetRect();
  return zvtest::SceneKit::CentreOf(lowest);
}

// The turn the map's panel shows.
std::string ShownTurn(CStratInterf* map)
{
  // A missing map, panel or text box gives an empty text, which then differs from the saved turn
  // in the step that compares them.
  CDialogInterf* panel = map != nullptr ? map->GetScreenDialog() : nullptr;
  auto* text = panel != nullptr ? dynamic_cast<CTextBoxInterf*>(panel->FindControl("TXT_TURNNB")) : nullptr;
  return text != nullptr ? text->GetText() : "";
}
}

int main(int argc, char** argv)
{
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: game_menu_scene <EXE folder> <work folder>\n");
    return 2;
  }
  zvtest::SceneKit kit(argv[2]);
  const std::string saves = kit.Work() + "/saves";
  const std::string exe = kit.Work() + "/EXE/";
  // A leftover Ashford.sg would satisfy the wait for the written file at once and would make the
  // first save ask about replacing it, so the run starts with an empty folder.
  fs::remove_all(saves);
  fs::create_directories(saves);
  fs::create_directories(exe);
  // The same path serves the copy made here and the volume step, which reads back what the program
  // wrote.
  const std::string settings = exe + "Zorvath.ini";
  if (!CopySettings(std::string(argv[1]) + "/Zorvath.ini", settings, saves))
  {
    std::fprintf(stderr, "the settings file could not be copied\n");
    return 1;
  }
  std::string gaveUp;
  SMenuGame game;
  // The folder handed over is the work folder's EXE, not argv[1]; otherwise the volume step would
  // change the installation's own settings and the saves would go to its folder.
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        InstallScreens({ScreenKind::kStrategic, ScreenKind::kOptions});
        CKelmora& application = CKelmora::GetInstance();
        application.SetQuitConfirm(false);
        // Taken before the menu is touched, as the volume step waits for a value that differs from
        // it.
        const int firstVolume = application.GetSettings().GetFxVolume();
        // Each key below is pressed once, when the screen is ready for it.
        bool savePressed = false;
        bool overwritePressed = false;
        bool loadPressed = false;
        // The path of the save picked in the list, carried from the click to the steps that answer
        // no and yes.
        std::string chosenGame;
        // The whole text the map's panel should show after loading, not just the number.
        std::string savedTurn;
        // Taken again before each way out of the game; a different pointer afterwards means that
        // new menus have come.
        const IMenuPhase* menusBefore = nullptr;
        // The lambdas below hold these locals by reference and run inside script.Run, so flags and
        // texts set in one pass are still there in the next pass or step.
        zvtest::LoopScript script;
        bool typedCapitals = false;
        // Backspace once for each character of the offered name.
        const auto ClearNameBox = [](const std::string& offered)
        {
          // Counts the characters of the string it is given: "Save 1" takes six presses, an empty
          // name none. The caller reads the box before it calls this, because the presses are
          // handled later.
          for (std::size_t i = 0; i < offered.size(); ++i)
            zvtest::SceneKit::PressKey(SDLK_BACKSPACE);
        };
        script.Add("the program has started", [&] { return application.GetMenuPhase() != nullptr; });
        script.Add("the skirmish shows its map on the player's turn",
                   [&]
                   {
                     // True on a step's first pass. What starts the step belongs inside such a
                     // block; what follows it is asked again on later passes.
                     if (script.IsStepStart())
                     {
                       application.SetGameKind(true, false);
                       game.harness = std::make_unique<zvtest::CSkirmishStart>(
                           saves, [&](CKelClient* client, bool newGame)
                           { return application.CreateGamePhase(client, newGame); });
                       // A failure is recorded but does not end the step, which then waits for a
                       // map until the script's limit.
                       if (!game.harness->Start(false))
                         kit.Fail("the skirmish did not start");
                       else
                         game.harness->GetClient()->GetCommandQueue()->RemoveNotify(game.harness.get());
                     }
                     return game.Playing() && zvtest::SceneKit::Presented() && script.StepAge() > 500;
                   });
        script.Add("Esc opens the game menu",
                   [&]
                   {
                     // Pressed on the first pass alone, since the step runs many times before the
                     // menu is up and settled.
                     if (script.IsStepStart())
                       zvtest::SceneKit::PressKey(SDLK_ESCAPE);
                     if (game.Options() == nullptr || !zvtest::SceneKit::Presented() ||
                         script.StepAge() < 400)
                       return false;
                     return kit.Shoot("options");
                   });
        script.Add(
            "the effects volume goes down a row and the settings file says so",
            [&]
            {
              // The first pass uses this pointer unchecked and relies on the step before, which
              // ends with the menu open.
              COptionInterf* options = game.Options();
              // The lower of the spin's arrows, as the player sees it.
              if (script.IsStepStart())
                zvtest::SceneKit::Click(LowerArrow(options->GetSpin(COptionInterf::Option::kFxVolume)));
              const int volume = application.GetSettings().GetFxVolume();
              // The click is handled on a later pass, so the step waits until the application
              // reports a volume other than the first.
              if (volume == firstVolume || !zvtest::SceneKit::Presented() || script.StepAge() < 400)
                return false;
              const std::string file = ReadFile(settings);
              const std::string key = "FxVolume=" + std::to_string(volume);
              // The digit check keeps a shorter number from matching the start of a longer one:
              // with volume 8, "FxVolume=8" is also found in "FxVolume=83", where the next
              // character is the digit 3. When the key ends the file, the index equals the length
              // and reads a null character, which is no digit.
              const std::size_t at = file.find(key);
              if (at == std::string::npos || std::isdigit(static_cast<unsigned char>(file[at + key.size()])))
                kit.Fail("the settings file does not hold FxVolume=" + std::to_string(volume));
              // One row down from 127 is 83. From another starting volume the new value is not
              // checked, just that it changed and was written.
              if (firstVolume == 127 && volume != 83)
                kit.Fail("the effects volume went from 127 to " + std::to_string(volume));
              return kit.Shoot("options-volume");
            });
        script.Add("Save opens the save popup with the saved games",
                   [&]
                   {
                     if (script.IsStepStart())
                       zvtest::SceneKit::Click(Centre(game.Options(), "BTN_SAVE"));
                     if (game.OnOptions<CSaveGameInterf>() == nullptr || !zvtest::SceneKit::Presented() ||
                         script.StepAge() < 400)
                       return false;
                     return kit.Shoot("save-popup");
                   });
        script.Add(
            "the name field offers a name; a typed name replaces it and is saved after the wait notice",
            [&]
            {
              // Asked for anew on each pass, because the popup closes by itself when the save is
              // done.
              CSaveGameInterf* save = game.OnOptions<CSaveGameInterf>();
              if (script.IsStepStart())
              {
                // The game's first save is selected: Save would save at
                // once, without "Enter a name first".
                const std::string offered =
                    save != nullptr && save->GetNameBox() != nullptr ? save->GetNameBox()->GetText() : "";
                // The text offered also tells how many characters have to be erased before the new
                // name is typed.
                if (offered.empty())
                  kit.Fail("the save popup offers no name");
                ClearNameBox(offered);
                zvtest::PushText("Ashford");
                return false;
              }
              // Keys and text arrive through the event loop after this step has returned. Return
              // waits until the box holds the whole name; pressed sooner, it could save under a
              // part of it.
              if (save == nullptr || save->GetNameBox() == nullptr ||
                  std::string(save->GetNameBox()->GetText()) != "Ashford")
                return false;
              // The box still reads Ashford after Return, so without the flag each pass would
              // press the key again.
              if (!savePressed)
              {
                savePressed = true;
                zvtest::SceneKit::PressKey(SDLK_RETURN);
                return false;
              }
              if (!save->IsWaiting())
                return false;
              // The notice is a message box on the popup's own task manager. No least age is asked
              // for here, unlike for the other pictures, because the popup has to be caught while
              // it is still waiting.
              if (!dynamic_cast<CTaskMsgBox*>(save->GetTaskManager()->PeekTask()) ||
                  !zvtest::SceneKit::Presented())
                return false;
              return kit.Shoot("save-wait");
            });
        script.Add("the file is written and the popup closes",
                   [&]
                   {
                     // The three together show that the save went through: the file is there, the
                     // save popup is gone and the game menu below it is still open.
                     return fs::exists(saves + "/Ashford.sg") &&
                            game.OnOptions<CSaveGameInterf>() == nullptr && game.Options() != nullptr;
                   });
        script.Add("the same name in capitals asks before replacing",
                   [&]
                   {
                     // The popup is not open yet on this pass, so the typing has to wait for a
                     // later one and needs its own flag.
                     if (script.IsStepStart())
                     {
                       zvtest::SceneKit::Click(Centre(game.Options(), "BTN_SAVE"));
                       return false;
                     }
                     CSaveGameInterf* save = game.OnOptions<CSaveGameInterf>();
                     if (save == nullptr || save->GetNameBox() == nullptr)
                       return false;
                     // Read before new keys are sent: on the first pass with the popup open this
                     // is the offered name, later what has been typed so far.
                     const std::string typed = save->GetNameBox()->GetText();
                     if (!typedCapitals)
                     {
                       typedCapitals = true;
                       ClearNameBox(typed);
                       zvtest::PushText("ASHFORD");
                       return false;
                     }
                     // The same wait as for the first name, so that Return finds the capitals
                     // complete.
                     if (typed != "ASHFORD")
                       return false;
                     if (!overwritePressed)
                     {
                       overwritePressed = true;
                       zvtest::SceneKit::PressKey(SDLK_RETURN);
                       return false;
                     }
                     // This time Return has to lead to a question and not to the wait notice,
                     // since the name differs from the saved one in its letter case alone.
                     if (!save->GetQuestion().IsOpen())
                       return false;
                     if (!zvtest::SceneKit::Presented() || script.StepAge() < 600)
                       return false;
                     return kit.Shoot("save-overwrite");
                   });
        script.Add("yes replaces the one saved game",
                   [&]
                   {
                     // Return answers the open question with yes.
                     if (script.IsStepStart())
                       zvtest::SceneKit::PressKey(SDLK_RETURN);
                     // The files are counted after the popup has closed and some time has passed,
                     // as a count during the writing could be wrong.
                     if (game.OnOptions<CSaveGameInterf>() != nullptr || script.StepAge() < 2500)
                       return false;
                     // One file is right: 2 would mean that the capitals made a second save beside
                     // the first, 0 that the old one went and no new one came.
                     if (CountFilesNamed(saves, "ashford.sg") != 1)
                       kit.Fail("the saved game was not replaced: " +
                                std::to_string(CountFilesNamed(saves, "ashford.sg")) + " files");
                     return true;
                   });
        script.Add("Load lists the saved games",
                   [&]
                   {
                     if (script.IsStepStart())
                       zvtest::SceneKit::Click(Centre(game.Options(), "BTN_LOAD"));
                     CLoadGameInterf* load = game.OnOptions<CLoadGameInterf>();
                     if (load == nullptr || !zvtest::SceneKit::Presented() || script.StepAge() < 400)
                       return false;
                     const std::vector<std::string> names = SaveNamesOf(load->GetCatalog());
                     // Compares letter for letter, so a save listed as ASHFORD fails here: the
                     // name must keep the case it was first saved with.
                     if (std::count(names.begin(), names.end(), "Ashford") != 1)
                       kit.Fail("the load popup does not list Ashford once");
                     // The next step uses a name's place in this list as the row to click, which
                     // holds only if rows and names match in number and order.
                     if (load->GetList() == nullptr ||
                         load->GetList()->GetItemCount() != static_cast<int>(names.size()))
                       kit.Fail("the load list does not show every saved game");
                     return kit.Shoot("load-popup");
                   });
        script.Add(
            "a click chooses the saved game, which Load asks about",
            [&]
            {
              CLoadGameInterf* load = game.OnOptions<CLoadGameInterf>();
              if (script.IsStepStart())
              {
                // The step that answers no compares with this to see that the game was not left.
                menusBefore = application.GetMenuPhase();
                const std::vector<std::string> names = SaveNamesOf(load->GetCatalog());
                // Ignores the letter case, unlike the count in the step before, so a change of
                // case reported there does not also stop this search.
                const auto at =
                    std::find_if(names.begin(), names.end(),
                                 [](const std::string& name) { return Lower(name) == "ashford"; });
                // The distance from the first name is the row, counted from 0: the third name
                // gives row 2. The click goes to the middle of that row.
                const RECT line = load->GetList()->GetItemRect(static_cast<int>(at - names.begin()));
                zvtest::SceneKit::Click(POINT{(line.left + line.right) / 2, (line.top + line.bottom) / 2});
                return false;
              }
              // Null until the click has been handled by the list.
              const CScenarioCatalogEntry* chosen = load->Selected();
              if (chosen == nullptr)
                return false;
              if (!load->GetQuestion().IsOpen())
              {
                // Copied before Load is clicked, because the steps after this one compare the
                // choice with it and read the file from it.
                chosenGame = chosen->path.c_str();
                zvtest::SceneKit::Click(Centre(load, "BTN_LOAD"));
                return false;
              }
              return zvtest::SceneKit::Presented() && script.StepAge() > 600 && kit.Shoot("load-question");
            });
        script.Add("no keeps the load popup and its choice",
                   [&]
                   {
                     // Escape answers the question with no.
                     if (script.IsStepStart())
                       zvtest::SceneKit::PressKey(SDLK_ESCAPE);
                     CLoadGameInterf* load = game.OnOptions<CLoadGameInterf>();
                     if (load == nullptr || load->GetQuestion().IsOpen() || script.StepAge() < 400)
                       return false;
                     // Compares the paths and not the entries, so it is the same saved game that
                     // must still be chosen.
                     if (load->Selected() == nullptr ||
                         std::string(load->Selected()->path.c_str()) != chosenGame)
                       kit.Fail("no lost the chosen saved game");
                     // The same menu phase as before the question means that answering no started
                     // no way out of the game.
                     if (application.GetMenuPhase() != menusBefore)
                       kit.Fail("no left the game");
                     return true;
                   });
        script.Add("yes leaves the game for the menus, which load the saved game",
                   [&]
                   {
                     if (script.IsStepStart())
                     {
                       // The scene reads the save file itself, so the turn it expects does not
                       // come from the loaded game it is going to check.
                       CSavedGame saved;
                       if (!saved.Read(chosenGame.c_str()))
                         kit.Fail(std::string("the saved game cannot be read: ") +
                                  CSavedGame::FaultText(saved.GetFault()));
                       // Fills the number into the game's text in place of %NUMBER%: for turn 3
                       // the expected text has a 3 there. The panel's text is later compared with
                       // it as a whole.
                       savedTurn = ViewText(
                           "X005TA0047", {{"%NUMBER%", std::to_string(saved.GetBlock().GetCurrentTurn())}});
                       // The real menus load it; the main menu stays the stand-in.
                       CGameMenus::Install();
                       // Taken before Load is clicked, so that the change to other menus cannot be
                       // missed.
                       menusBefore = application.GetMenuPhase();
                       zvtest::SceneKit::Click(Centre(game.OnOptions<CLoadGameInterf>(), "BTN_LOAD"));
                       return false;
                     }
                     if (game.harness)
                     {
                       // Null once the popup or the game behind it is going away, which can happen
                       // while this step still waits for the menus.
                       CLoadGameInterf* load = game.OnOptions<CLoadGameInterf>();
                       if (load != nullptr && load->GetQuestion().IsOpen() && !loadPressed)
                       {
                         loadPressed = true;
                         zvtest::SceneKit::PressKey(SDLK_RETURN);
                       }
                       // The menus replace the stand-in, and may already
                       // have handed over to the loaded game's client.
                       if (application.GetMenuPhase() == menusBefore)
                         return false;
                       // The menus ended the game this scene's harness plays.
                       game.harness.reset();
                       CKelmora::SetMenuPhaseMaker(nullptr);
                     }
                     // The harness is empty from here on, so the map, the menu and the turn asked
                     // for in the later steps are those of the loaded game.
                     return true;
                   });
        script.Add("the loaded game shows its map at the saved turn",
                   [&]
                   {
                     CStratInterf* map = game.Map();
                     // No menu phase may be left: as long as there is one, the menus have not
                     // fully handed over to the game.
                     if (map == nullptr || !game.Playing() || application.GetMenuPhase() != nullptr ||
                         !zvtest::SceneKit::Presented() || script.StepAge() < 800)
                       return false;
                     if (ShownTurn(map) != savedTurn)
                       kit.Fail("the loaded game shows turn '" + ShownTurn(map) + "', saved at " + savedTurn);
                     // The network is not null here, because without a harness the map above was
                     // found through its client.
                     if (!application.GetNetwork()->HasServer())
                       kit.Fail("no server runs the loaded game");
                     return kit.Shoot("loaded");
                   });
        script.Add("Esc opens the game menu of the loaded game",
                   [&]
                   {
                     if (script.IsStepStart())
                       zvtest::SceneKit::PressKey(SDLK_ESCAPE);
                     // Takes no picture, as the same menu was shot in the first game.
                     return game.Options() != nullptr && zvtest::SceneKit::Presented() &&
                            script.StepAge() > 400;
                   });
        script.Add("Quit asks before leaving the game",
                   [&]
                   {
                     if (script.IsStepStart())
                     {
                       // Taken again, since the menus that loaded the game have come and gone
                       // after the last time.
                       menusBefore = application.GetMenuPhase();
                       zvtest::SceneKit::Click(Centre(game.Options(), "BTN_QUIT"));
                     }
                     COptionInterf* options = game.Options();
                     // The question belongs to the game menu itself, so the menu must still be the
                     // map's top task while it is asked.
                     if (options == nullptr || !options->GetQuitQuestion().IsOpen() ||
                         !zvtest::SceneKit::Presented() || script.StepAge() < 500)
                       return false;
                     return kit.Shoot("quit-question");
                   });
        script.Add("yes leaves the game for the main menu",
                   [&]
                   {
                     if (script.IsStepStart())
                       zvtest::SceneKit::PressKey(SDLK_RETURN);
                     const IMenuPhase* menus = application.GetMenuPhase();
                     // Null or unchanged means that the game has not been left yet.
                     if (menus == nullptr || menus == menusBefore)
                       return false;
                     return zvtest::SceneKit::Presented() && script.StepAge() > 800 &&
                            kit.Shoot("menus-after-quit");
                   });
        script.Add("the game ends",
                   [&]
                   {
                     // Already empty when the loading step went through; resetting it again does
                     // nothing.
                     game.harness.reset();
                     application.Quit();
                     return true;
                   });
        gaveUp = script.Run(shell, 90000);
        // Covers a script that gave up before the loading step, when the harness still holds its
        // game.
        game.harness.reset();
        return 0;
      },
      exe.c_str());
  // Finish gets the script's last word, but a RunGame code other than 0 makes the result 1 in
  // either case.
  const int status = kit.Finish(gaveUp, "menu-");
  return code == 0 ? status : 1;
}
