// The scenario the editor's round trip made and saved ("Round Trip"), in
// the game as a player meets it on a virtual X screen: the main menu,
// single play, the new game's scenario list, where it is chosen (listed as
// made in the editor and described by its name), the race the editor's
// add-player tool added (the undead, turned to by the next arrow) and its
// lord; the map once the briefing and the turn's report are closed, played
// by that race's player from its own capital;
// End turn, the computer player's turn, and the next turn on the map. The
// game reads the editor's export folder as its own. Each screen's picture
// is saved and compared with a screenshot.
// Run by run-on-xvfb.sh:
//   game_roundtrip <installation EXE folder> <work folder> <the editor's export folder>
#include "App/Phases/CPhaseGame.h"
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/Shell/CUIManager.h"
#include "Data/Races/TLordType.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Lists/CTextListBox.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Tasks/CTaskMsgBox.h"
#include "LoopScript.h"
#include "MenuScene.h"
#include "Menus/Phase/CMenuScreens.h"
#include "Menus/Screens/CMenuBase.h"
#include "Menus/Screens/CMenuNewSkirmish.h"
#include "Menus/Screens/CMenuRace.h"
#include "Menus/Start/CGameMenus.h"
#include "Popups/Briefing/CBriefingBase.h"
#include "Popups/Install/InstallScreens.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Storage/CScenarioCatalog.h"
#include "Scenario/Storage/CScenarioCatalogEntry.h"
#include "Strategic/Views/CStratInterf.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace
{
using zvmenus::CMenuScene;
using zvmenus::Shown;

// One spelling serves four checks: the export file's stem, the catalogue entry's name, the line
// and description in the list, and the running scenario's own name.
constexpr const char* kGameRoundTripName = "Round Trip";

// Answers null both when there is no interface manager and when the top interface is of another
// type, so callers can use it as a plain type test.
template <class Top> Top* GameRoundTripTop()
{
  const SmartPtr<CInterfManager> interfaces = CInterfManager::Get();
  return interfaces ? dynamic_cast<Top*>(interfaces->GetTopInterface()) : nullptr;
}

// Null until the game has really reached the map, so the steps can poll it from the moment the
// menus close.
CStratInterf* GameRoundTripMap()
{
  CPhaseGame* phase = zvmenus::GamePhase();
  // A game phase alone is not enough: while the menu phase still exists the map counts as not
  // reached.
  if (phase == nullptr || CKelmora::GetInstance().GetMenuPhase() != nullptr)
    return nullptr;
  return dynamic_cast<CStratInterf*>(phase->GetCurrentScreen());
}

// The current turn's number, or -1 without a game phase or scenario info. As -1 is never above a
// recorded turn, a missing game cannot pass for a later turn.
int GameRoundTripTurn()
{
  CPhaseGame* phase = zvmenus::GamePhase();
  const CScenarioInfo* info = phase != nullptr ? GetScenarioInfo(phase->GetObjectMap()) : nullptr;
  return info != nullptr ? info->GetCurrentTurn().Get() : -1;
}

// The player may act: the map is on top, free, with the stack panel.
bool GameRoundTripPlaying()
{
  // A non-null map implies a non-null game phase, which the unchecked GamePhase() call in the
  // condition below relies on; keep the null test first.
  CStratInterf* map = GameRoundTripMap();
  return map != nullptr && GameRoundTripTop<CStratInterf>() == map && zvmenus::GamePhase()->IsMyTurn() &&
         !map->IsMapLocked() && map->GetInfoPanel() == CStratInterf::Panel::kStack;
}

// A point of the race menu's next arrow, found as the menu answers the
// mouse; (0, 0) when the menu has none.
POINT GameRoundTripNextArrow(const CMenuRace& race)
{
  // Probes every second pixel of the 640x480 menu, row by row, so the first hit is the leftmost
  // probed point of the arrow's topmost probed row. The answer is moved 2 right and 6 down, off
  // that edge: a hit at (600, 200) gives (602, 206).
  for (int y = 0; y < 480; y += 2)
    for (int x = 0; x < 640; x += 2)
      if (race.HoverAt(POINT{x, y}) == 1)
        return POINT{x + 2, y + 6};
  return POINT{0, 0};
}

// What is wrong with the player of this game as the race the editor added:
// its race, its lord, its capital on the map; empty when all is sound.
std::string GameRoundTripPlayerFault()
{
  // Each lookup needs the one before it, and a null runs down the chain to the player. The first
  // message therefore also stands for a missing phase, map or player id.
  CPhaseGame* phase = zvmenus::GamePhase();
  const IKelmoraObjectMap* map = phase != nullptr ? phase->GetObjectMap() : nullptr;
  const CKelmoraID* id = phase != nullptr ? phase->GetPlayerId() : nullptr;
  const CKelPlayer* player = id != nullptr ? FindObjectAs<CKelPlayer>(map, id) : nullptr;
  if (player == nullptr || player->GetRaceCategory() == nullptr ||
      !(*player->GetRaceCategory() == LRaceCategory::L_UNDEAD))
    return "the game is not played by the undead the editor added";
  // The lord is checked through its race: the id it carries must equal the player's race id by
  // value, not by pointer.
  const TLordType* lord = GetPlayerLordType(player);
  if (lord == nullptr || lord->GetRace() == nullptr || player->GetRaceId() == nullptr ||
      !(*lord->GetRace() == *player->GetRaceId()))
    return "the undead player has no lord of its race";
  // The capital is looked up by race and not by player, so its owner is compared as well. The id
  // is non-null here, since a player was found through it.
  const CCapital* capital = FindRaceCapital(LRaceCategory::L_UNDEAD, map);
  if (capital == nullptr || capital->GetOwnerId() == nullptr || !(*capital->GetOwnerId() == *id))
    return "the undead player holds no capital";
  return "";
}

// The briefing is left by Esc, the turn's notices by Enter, now and then,
// until the player may act.
bool GameRoundTripAnswerUntilPlaying(zvtest::LoopScript& script)
{
  // Tested before any key is sent, so that no Enter reaches the map once the player may act.
  if (GameRoundTripPlaying())
    return true;
  // The number of notices is not known beforehand, so a key goes out at intervals until the map is
  // free. Anything on top other than a briefing gets Enter.
  if (script.Every(700))
    zvtest::SceneKit::PressKey(GameRoundTripTop<CBriefingInterf>() != nullptr ? SDLK_ESCAPE : SDLK_RETURN);
  return false;
}
}

// Exits with 2 on missing arguments and 1 when the export or the setting is missing; after that
// the scene's Finish decides. The script itself is built and run inside the callback handed to
// RunGame.
int main(int argc, char** argv)
{
  if (argc < 4)
  {
    std::fprintf(stderr, "usage: game_roundtrip <EXE folder> <work folder> <the editor's export folder>\n");
    return 2;
  }
  const std::string exports = argv[3];
  // Looks for "Round Trip.sg" in the export folder before the game starts, so a missing export is
  // reported at once and not as an absent list row.
  if (!std::filesystem::exists(std::filesystem::path(exports) / (std::string(kGameRoundTripName) + ".sg")))
  {
    std::fprintf(stderr, "game_roundtrip: the editor saved no %s.sg in %s\n", kGameRoundTripName,
                 exports.c_str());
    return 1;
  }
  // Makes missing parent folders too and accepts a folder that already exists; a failure throws.
  std::filesystem::create_directories(argv[2]);
  CMenuScene scene(argv[1], argv[2], "game-roundtrip-");
  // Must come before RunGame, so that the game finds the editor's folder in its settings when it
  // looks for scenarios.
  if (!scene.SetSetting("exports", exports))
  {
    std::fprintf(stderr, "game_roundtrip: the settings have no exports key\n");
    return 1;
  }
  // The game program's own screens.
  CGameMenus::Install();
  InstallScreens(
      {ScreenKind::kStrategic, ScreenKind::kBriefing,   ScreenKind::kBriefingInGame, ScreenKind::kEndScenario,
       ScreenKind::kCarryOver, ScreenKind::kOptions,    ScreenKind::kBeginTurn,      ScreenKind::kIllusion,
       ScreenKind::kLootRuin,  ScreenKind::kOccupyCity, ScreenKind::kPickUpBag,      ScreenKind::kNobleResult,
       ScreenKind::kCapital,   ScreenKind::kCity,       ScreenKind::kVillageOnMap,   ScreenKind::kManageStack,
       ScreenKind::kExchange,  ScreenKind::kCityStack,  ScreenKind::kPickUpDrop,     ScreenKind::kOpenBag,
       ScreenKind::kSite,      ScreenKind::kSiteVisit});
  // These outlive the callback: gaveUp is read after RunGame returns, and firstTurn is written by
  // one step and compared in later ones.
  std::string gaveUp;
  int firstTurn = -1;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        // The last step calls Quit() and no step follows to answer a question.
        CKelmora::GetInstance().SetQuitConfirm(false);
        zvtest::LoopScript script;
        // True once a picture was presented and the step has reached the given age. The age counts
        // from the step's start, not from the moment the awaited screen appeared.
        const auto settled = [&](std::uint32_t age)
        { return CMenuScene::Presented() && script.StepAge() >= age; };
        // Builds a step that waits for a menu state and then clicks one control. state and control
        // are captured by value because they are parameters, gone by the time the step runs; the
        // other captures live until Run returns.
        const auto click = [&](std::uint32_t state, const char* control)
        {
          return [&, state, control]
          {
            CMenuBase* menu = Shown<CMenuBase>(state);
            if (menu == nullptr || !settled(300))
              return false;
            scene.Click(menu, control);
            return true;
          };
        };
        script.Add("the main menu, single play", click(2, "BTN_SINGLE"));
        script.Add("the single-play menu, new skirmish", click(4, "BTN_NEW_SKIRMISH"));
        script.Add("the editor's scenario chosen in the list",
                   [&]
                   {
                     CMenuBase* menu = Shown<CMenuBase>(8);
                     if (menu == nullptr || !settled(300))
                       return false;
                     const CScenarioCatalog& catalog = zvmenus::Screens()->GetCatalog();
                     int row = -1;
                     // The entry's index in the catalogue is used as the row in the list, and the
                     // next step maps it back the same way. The search does not stop at a match,
                     // so with the name at 1 and 4, row 4 is chosen.
                     for (int i = 0; i < catalog.GetCount(); ++i)
                       if (std::string(catalog.GetEntry(i)->name.c_str()) == kGameRoundTripName)
                         row = i;
                     auto* list =
                         dynamic_cast<CTextListBox*>(menu->GetDialog()->FindControl("TLBOX_GAME_SLOT"));
                     if (row < 0 || list == nullptr)
                     {
                       // A failure is noted and the step still ends, so the script moves on
                       // instead of waiting here for its time limit.
                       scene.Fail("the scenario list does not hold the editor's scenario");
                       return true;
                     }
                     list->SetSelectedIndex(row);
                     return true;
                   });
        // Kept apart from the selection so that the age starts anew and the list is drawn with the
        // chosen row before its picture is taken.
        script.Add(
            "the list with the editor's scenario; start it",
            [&]
            {
              CMenuBase* menu = Shown<CMenuBase>(8);
              if (menu == nullptr || !settled(500))
                return false;
              // Listed as made in the editor, and described by its name.
              const CScenarioCatalog& catalog = zvmenus::Screens()->GetCatalog();
              auto* list = dynamic_cast<CTextListBox*>(menu->GetDialog()->FindControl("TLBOX_GAME_SLOT"));
              const CScenarioCatalogEntry* entry =
                  list != nullptr ? catalog.GetEntry(list->GetSelectedIndex()) : nullptr;
              // The line must equal the name exactly, whereas the description below need only
              // contain it.
              if (entry == nullptr || CMenuNewSkirmish::LineOf(*entry) != kGameRoundTripName)
                scene.Fail("the editor's scenario is listed as " +
                           (entry != nullptr ? CMenuNewSkirmish::LineOf(*entry) : std::string("nothing")));
              const auto* description =
                  dynamic_cast<CTextBoxInterf*>(menu->GetDialog()->FindControl("TXT_DESCRIPTION"));
              if (description == nullptr ||
                  std::string(description->GetText()).find(kGameRoundTripName) == std::string::npos)
                scene.Fail("the list does not describe the editor's scenario");
              // The picture comes before the click, which leaves this menu.
              scene.Shoot("list");
              scene.Click(menu, "BTN_LOAD");
              return true;
            });
        script.Add("the next arrow turns to the undead",
                   [&]
                   {
                     CMenuRace* race = Shown<CMenuRace>(10);
                     // Holds back while the turntable is not showing a race, so neither the
                     // comparison nor the next click happens in between two races.
                     if (race == nullptr || !race->GetTurntable().IsShowingRace() || !settled(300))
                       return false;
                     // Asked before the time limit and the click: if the undead are already shown,
                     // the step ends without touching the arrow.
                     if (CMenuRace::RaceOf(race->GetTurntable().GetIndex()) == LRaceCategory::L_UNDEAD)
                       return true;
                     // With a click every 1500, this leaves room for about twenty turns of the
                     // table before giving up.
                     if (script.StepAge() > 30000)
                     {
                       scene.Fail("the race menu never offers the undead the editor added");
                       return true;
                     }
                     if (script.Every(1500))
                       zvtest::SceneKit::Click(GameRoundTripNextArrow(*race));
                     return false;
                   });
        script.Add("the undead offered",
                   [&]
                   {
                     CMenuRace* race = Shown<CMenuRace>(10);
                     if (race == nullptr || !race->GetTurntable().IsShowingRace() || !settled(300))
                       return false;
                     scene.Shoot("race");
                     scene.Click(race, "BTN_CONTINUE");
                     return true;
                   });
        script.Add("the lord offered", click(21, "BTN_CONTINUE"));
        script.Add("the scenario's map, the player's first turn",
                   [&]
                   {
                     // The order matters: the helper must run on each call to close the briefing
                     // and notices, and only then is the age asked.
                     if (!GameRoundTripAnswerUntilPlaying(script) || !settled(1500))
                       return false;
                     CPhaseGame* phase = zvmenus::GamePhase();
                     const CScenarioInfo* info = GetScenarioInfo(phase->GetObjectMap());
                     if (info == nullptr || std::string(info->GetName()) != kGameRoundTripName)
                       scene.Fail("the game plays another scenario");
                     if (const std::string fault = GameRoundTripPlayerFault(); !fault.empty())
                       scene.Fail(fault);
                     // Recorded before the turn is ended; the later steps measure the change of
                     // turn against it.
                     firstTurn = GameRoundTripTurn();
                     return scene.Shoot("map");
                   });
        script.Add("End turn asks",
                   [&]
                   {
                     CStratInterf* map = GameRoundTripMap();
                     // Clicked once, on the step's first call; the step before ended with the map
                     // free, so the button can be reached then.
                     if (script.IsStepStart() && map != nullptr)
                       zvtest::SceneKit::Click(
                           zvtest::SceneKit::CentreOf(map->GetScreenDialog(), "BTN_END_TURN"));
                     // Waits until the message box is the current task, since the next step's
                     // Enter is meant for it and not for the map.
                     return map != nullptr && dynamic_cast<CTaskMsgBox*>(map->GetTaskManager()->PeekTask()) &&
                            settled(300);
                   });
        script.Add("Enter ends the turn; the computer player plays",
                   [&]
                   {
                     if (script.IsStepStart())
                       zvtest::SceneKit::PressKey(SDLK_RETURN);
                     CPhaseGame* phase = zvmenus::GamePhase();
                     // Either sign will do. The computer's turn may be over between two calls, and
                     // then only the turn's number shows that it was played: with firstTurn 1, a 2
                     // is enough.
                     return phase != nullptr && (!phase->IsMyTurn() || GameRoundTripTurn() > firstTurn);
                   });
        script.Add("the next turn on the map",
                   [&]
                   {
                     // The turn is compared first, so no keys are sent while the old number
                     // stands. It must be exactly one higher: after turn 1 only turn 2 passes.
                     if (GameRoundTripTurn() != firstTurn + 1 || !GameRoundTripAnswerUntilPlaying(script) ||
                         !settled(1500))
                       return false;
                     return scene.Shoot("next-turn");
                   });
        script.Add("the game ends",
                   [&]
                   {
                     if (CStratInterf* map = GameRoundTripMap())
                       map->GetTaskManager()->SetTask(nullptr);
                     CKelmora::GetInstance().Quit();
                     return true;
                   });
        // The steps hold references to locals of this callback, so the script has to run to its
        // end before the callback returns.
        gaveUp = script.Run(shell, 120000);
        return 0;
      },
      scene.GetExe());
  // Brings together RunGame's code, the script's result and the failures noted on the scene along
  // the way.
  return scene.Finish(code, gaveUp);
}
