// The mage tower's screen of a skirmish on a virtual X screen, as a player
// uses it: the game starts up to its menus; a client receives the skirmish
// "The Great March" as the server would send it. The screen of the tower
// "Tower of Whispers" opens from the map's maker of site screens; a spell is dragged onto
// the list of spells bought and bought with Enter. The scene answers the
// request as the server would, in the server's copy, and refreshes from
// it: the spell leaves the tower's list and the gold is less. Each picture
// is saved and compared with a screenshot. Run by run-on-xvfb.sh:
//   mage_scene <installation EXE folder> <work folder>
#include "App/Phases/CPhaseGame.h"
#include "App/Screens/ScreenMakers.h"
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/CCurrency.h"
#include "Base/Shell/CUIManager.h"
#include "Data/World/TStrategicSpell.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Tasks/CTaskManager.h"
#include "LoopScript.h"
#include "Popups/DragDrop/Inventories/CDDMageInvDisplay.h"
#include "Popups/DragDrop/Inventories/CKelNewSpellList.h"
#include "Popups/Install/InstallScreens.h"
#include "Popups/Sites/Screens/CSiteMageInterf.h"
#include "Popups/Tasks/CTaskOpenInterfParam.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Visitors/Players/CVisitorPlayerAddKnownSpell.h"
#include "Scenario/Visitors/Sites/CVisitorMageDelSpell.h"
#include "SceneSteps.h"
#include "Server/Actions/ActionChecks.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/SpellChecks.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
const std::vector<std::string> kShots = {"screen", "spell-over", "spell-bought"};
// The opened screen, the change in the server's copy and the refresh all use this id, so they
// concern the same site.
const CKelmoraID kMageSceneSite("S203SI0002");

std::string g_work;
std::vector<std::string> g_failures;

POINT MageSceneLineCentre(CListBoxInterf* list, int line)
{
  // A null list gives an all-zero rectangle, so the list is not dereferenced.
  const RECT rect = list ? list->GetItemRect(line) : RECT{0, 0, 0, 0};
  return zvtest::SceneCentre(rect);
}
}

int main(int argc, char** argv)
{
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: mage_scene <EXE folder> <work folder>\n");
    return 2;
  }
  g_work = argv[2];
  std::filesystem::create_directories(g_work);
  // Installed before RunGame, since the open step later asks for a screen of kind kSite.
  InstallScreens(
      {ScreenKind::kBriefing, ScreenKind::kBriefingInGame, ScreenKind::kSite, ScreenKind::kSiteVisit});
  zvtest::SceneGame game;
  // Null until the open step sets it; the later steps use it without a check, so they must come
  // after that step.
  CSiteMageInterf* screen = nullptr;
  CKelmoraID human;
  CKelmoraID stack;
  CKelmoraID spell;
  int goldBefore = 0;
  int price = 0;
  int sent = 0;
  int presses = 0;
  POINT at{0, 0};
  std::string gaveUp;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        // Hidden so that the pointer does not show in the pictures that are compared.
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        zvtest::LoopScript steps;
        // Reads screen when called, not when defined, so it may be set up here while screen is
        // still null. A name passed to it must also stand in kShots.
        auto shot = [&](const char* name)
        { return zvtest::SceneShotWhenShown(steps, screen, g_work, name, g_failures); };
        auto map = [&] { return game.phase->GetObjectMap(); };
        zvtest::SceneAddMenusStep(steps);
        // Fills human and stack, which the open step, the gold checks and the server's answer
        // need; a false result is reported as "no stack".
        zvtest::SceneAddSkirmishStart(
            steps, game, "the skirmish starts with gold to spend", g_failures,
            "the skirmish gives the player no stack",
            [&](CKelmoraScenarioMap& scenario, const CKelmoraID& player)
            { return zvtest::SceneFirstStackWithGold(scenario, player, 2000, human, stack); });
        zvtest::SceneAddOpenStep(steps, game, "the tower's screen opens from the map's maker",
                                 ScreenKind::kSite, kMageSceneSite, stack, screen, g_failures,
                                 "no tower's screen for the site", [&] { return shot("screen"); });
        zvtest::SceneAddStep(steps, "a spell is held over the list of spells bought",
                             [&]
                             {
                               CDDMageInvDisplay* spells = screen->GetSpells();
                               if (steps.IsStepStart())
                               {
                                 if (spells == nullptr || spells->GetLineCount() == 0)
                                 {
                                   g_failures.push_back("the tower offers no spell");
                                   return false;
                                 }
                                 spell = spells->GetIds()[0];
                                 const TStrategicSpell* record = GetGlobalSpell(spell);
                                 // Entry 0 of the cost is the gold. A spell without a record or
                                 // cost counts as price 0, and the last check then expects
                                 // unchanged gold.
                                 price = record && record->GetBuyCost() ? record->GetBuyCost()->Get(0) : 0;
                                 // Read before the purchase, from the client's map, because the
                                 // last check measures the difference there.
                                 goldBefore = zvtest::ScenePlayerGold(map(), human);
                                 at = MageSceneLineCentre(spells->GetListBox(), 0);
                                 zvtest::SceneGrab(at, zvtest::SceneCentre(screen->GetBoughtRect()));
                                 // From here on the point is the drop target, where the next step
                                 // releases the button.
                                 at = zvtest::SceneCentre(screen->GetBoughtRect());
                                 return false;
                               }
                               // The drag takes effect only after later polls of the loop, so the
                               // picture waits until the screen names the tower's list as its
                               // source.
                               if (screen->GetDragSource() != spells)
                                 return false;
                               return shot("spell-over");
                             });
        zvtest::SceneAddStep(steps, "the spell dropped there is bought with Enter",
                             [&]
                             {
                               if (steps.IsStepStart())
                               {
                                 // Noted before the release, so that a request sent by the drop or
                                 // by Enter counts as new.
                                 sent = game.host.sent;
                                 presses = 0;
                                 zvtest::SceneRelease(at);
                                 return false;
                               }
                               // Below this line the answer runs just once, because both ways out
                               // return true; a second pass would charge the player again.
                               if (!zvtest::SceneAnswerUntilSent(steps, game, sent, presses))
                                 return false;
                               // The server's answer: the player knows the spell
                               // and pays for it.
                               CKelmoraScenarioMap* server = game.server.get();
                               const CKelPlayer* buyer = FindPlayer(server, human);
                               // The calls stop at the first refusal, and the known spells' id is
                               // checked here because the refresh dereferences it. After a refusal
                               // no refresh is sent, so the client keeps its old state.
                               if (buyer == nullptr || buyer->GetKnownSpellsId() == nullptr ||
                                   !ApplyMageDelSpell(kMageSceneSite, spell, server, 1) ||
                                   !ApplyPlayerAddKnownSpell(human, spell, CTurnNumber(), server, 1) ||
                                   !ChangePlayerBank(server, human, zvtest::SceneGold(price), true))
                               {
                                 g_failures.push_back("the server's copy refuses the purchase");
                                 return true;
                               }
                               // Names the objects the answer changed: the player for the gold,
                               // the site for its spells, and the list of known spells. One left
                               // out would stay old on the client.
                               game.ServerRefresh({human, kMageSceneSite, *buyer->GetKnownSpellsId()});
                               return true;
                             });
        zvtest::SceneAddStep(steps, "the tower no longer offers the spell and the gold is less",
                             [&]
                             {
                               CDDMageInvDisplay* spells = screen->GetSpells();
                               // LineOf is negative once the spell is gone. The gold must match
                               // exactly: from 2000 with a price of 300, only 1700 passes.
                               if (spells == nullptr || spells->LineOf(spell) >= 0 ||
                                   zvtest::ScenePlayerGold(map(), human) != goldBefore - price ||
                                   screen->GetBought()->GetSpells().empty())
                                 return false;
                               return shot("spell-bought");
                             });
        zvtest::SceneAddClosingSteps(steps, game);
        gaveUp = steps.Run(shell);
        // Runs whether the script finished or gave up, and still inside RunGame's callback.
        game.End();
        return 0;
      },
      argv[1]);
  // The callback returns 0 even when a step gave up, so gaveUp and g_failures carry the outcome
  // here.
  return zvtest::SceneFinish(code, gaveUp, g_failures, g_work, kShots, "mage-");
}
