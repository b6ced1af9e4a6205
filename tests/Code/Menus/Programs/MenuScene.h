#pragma once

#include "Engine/Video/CSmackAnim.h"
#include "LoopScript.h"
#include "Menus/Phase/CMenuScreens.h"
#include "SceneKit.h"

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CMenuBase;
class CMenuLobby;
class CPhaseGame;
class CUIManager;

// What the menu scenes share: the work folder with its own settings, the
// screen's pictures and their comparison with screenshots, and clicks on a
// menu's controls.
namespace zvmenus
{
class CMenuScene : public zvtest::SceneKit
{
public:
  // The installation's settings copied into the work folder, with the
  // scenario database and the saved games there, so that the run changes
  // nothing of the build; the folder of the copied settings ends in '/'.
  CMenuScene(const std::string& exeFolder, const std::string& work, const std::string& prefix);

  const std::string& GetExe() const { return m_exe; }
  // The copied settings' "Language" set to the language's number; false
  // when they have no such key.
  bool SetLanguage(int language) const;
  // The copied settings' key set to the value; false when they have no
  // such key.
  bool SetSetting(const std::string& key, const std::string& value) const;
  // The copied settings' value of the key; empty when they have none.
  std::string GetSetting(const std::string& key) const;
  // Fails the scene when the game does not run in the language.
  void CheckLanguage(int language);
  std::string GetSaveFolder() const { return Work() + "/Savegame"; }
  // A left click in the middle of the named control of the menu.
  void Click(CMenuBase* menu, const char* control);
  // A click into the named edit box, its text erased and the text typed, as
  // the player's keys.
  void TypeInto(CMenuBase* menu, const char* control, const char* text);
  // The exit status: 0 when the run finished, every picture matched its
  // screenshot and nothing failed; the pictures go to $ZV_SCREEN_DIR.
  int Finish(int runCode, const std::string& gaveUp) const;

private:
  std::string m_prefix;
  std::string m_exe;
};

// The optional language argument of a scene program (after the EXE and
// work folders: 0 English, 1 French, 2 German); 0 when there is none, -1
// when it is not one of them.
int LanguageArgument(int argc, char** argv);
// The prefix of the pictures of a run in the language: "menus-" stays in
// English and becomes "menus-fr-" in French, "menus-de-" in German.
std::string LanguagePrefix(const std::string& prefix, int language);

// Once `ready` holds and the screen has settled, the process's CPU time
// over the next seconds against their length: a game that sits idle uses
// under 5% of a core in the players' build and under three quarters of a
// core in the sanitizers' tree, else the scene fails; the share is printed.
// With a clip (the screen's moving background), the clip must also have
// moved on at its own frame time meanwhile: an idle loop that sleeps still
// wakes for every frame, and never shows them faster.
zvtest::LoopScript::Step MeasureIdleCpu(CMenuScene& scene, zvtest::LoopScript& script,
                                        const std::string& where, std::function<bool()> ready,
                                        std::function<CSmackAnim*()> clip = nullptr);

// The game's menus now running, or null.
CMenuScreens* Screens();
// The game phase of the client the menus started, or null.
CPhaseGame* GamePhase();
// The text of the named edit box of the menu; empty when there is none.
std::string EditText(CMenuBase* menu, const char* control);
// The lobby once two players hold a slot in it, or null.
CMenuLobby* LobbyOfTwo();
// Another program run with the arguments (the first names it); its id, or
// -1 when it cannot be started.
pid_t StartProcess(const std::vector<std::string>& arguments);
// The first of `count` consecutive TCP ports on 127.0.0.1 that this run
// hosts its network games on, or -1 when none are left. No other scene run
// on the machine gets them while this process lives, however it ends: two
// runs hosting on one port would let one's guest join the other's game. The
// ports lie below the system's range for outgoing connections and are free
// to listen on when they are handed out.
int ReserveScenePorts(int count);
// The last steps of a two-process run: the hosting run waits for the other
// player's run to end and keeps its exit status; then the game ends.
void AddTwoRunEndSteps(zvtest::LoopScript& script, bool host, const pid_t& other, int& otherStatus);
// After the loop, in the hosting run: waits for the other run if the steps
// did not, and fails the scene when it did not end well.
void CheckOtherRun(CMenuScene& scene, bool host, pid_t other, int otherStatus);
// The game left for the menus by the application's way back; the main menu
// that follows must stand on the menus' own dialog and palette: its picture
// "<prefix>main-menu", then its single-play button.
void AddBackToMainMenuSteps(CMenuScene& scene, zvtest::LoopScript& script, const std::string& prefix);
// From the single-play menu, a new skirmish of the first sample scenario
// with the race and lord offered, to its map: "<prefix>single-game".
void AddSingleSkirmishSteps(CMenuScene& scene, zvtest::LoopScript& script, const std::string& prefix);

// The menu now shown when it is of the class and the phase is in the state.
template <class Menu> Menu* Shown(std::uint32_t state)
{
  CMenuScreens* screens = Screens();
  if (screens == nullptr || screens->Phase().GetState() != state)
    return nullptr;
  return dynamic_cast<Menu*>(screens->GetCurrentScreen());
}

// Once the menu of the class stands in the state and is on screen: its
// picture, then a click on the control.
template <class Menu>
zvtest::LoopScript::Step ShootAndClick(CMenuScene& scene, zvtest::LoopScript& script, std::uint32_t state,
                                       const std::string& shot, const char* control)
{
  return [&scene, &script, state, shot, control]
  {
    Menu* menu = Shown<Menu>(state);
    if (menu == nullptr || !CMenuScene::Presented() || script.StepAge() < 300)
      return false;
    scene.Shoot(shot);
    // Lists, texts and pictures show the menu's ground, not black slabs.
    scene.ExpectNoBlackBox(shot);
    scene.Click(menu, control);
    return true;
  };
}
}
