// The mercenary camp's screen of a skirmish on a virtual X screen, as a
// player uses it: the game starts up to its menus; a client receives the
// skirmish "The Great March" as the server would send it. The camp's
// screen opens from the map's maker of site screens; a unit of the camp is
// dragged into a free place of the visiting stack (its price shows) and
// hired with Enter. The scene answers the request as the server would, in
// the server's copy, and refreshes from it: the unit stands in the stack
// and the gold is less. Each picture is saved and compared with a
// screenshot. Run by run-on-xvfb.sh:
//   camp_scene <installation EXE folder> <work folder>
#include "App/Phases/CPhaseGame.h"
#include "App/Screens/ScreenMakers.h"
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/CCurrency.h"
#include "Base/Shell/CUIManager.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CTurnNumber.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Tasks/CTaskManager.h"
#include "LoopScript.h"
#include "Popups/DragDrop/Inventories/CDDMercenaryInvDisplay.h"
#include "Popups/DragDrop/Units/CDDStackGroup.h"
#include "Popups/Install/InstallScreens.h"
#include "Popups/Sites/Screens/CSiteMercenaryInterf.h"
#include "Popups/Tasks/CTaskOpenInterfParam.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Sites/CKelSiteMercs.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Visitors/Sites/CVisitorMercDelUnit.h"
#include "Scenario/Visitors/Units/CVisitorAddUnitToGroup.h"
#include "SceneKit.h"
#include "SceneSteps.h"
#include "Server/Actions/ActionChecks.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/UnitLookups.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
// These must be the names the steps pass to shot, since SceneFinish looks for a picture and a
// screen dump under each of them.
const std::vector<std::string> kShots = {"screen", "unit-over", "hired"};
// The camp's id in the skirmish. The server's answer looks it up as a CKelSiteMercs, so another
// kind of site would be refused there.
const CKelmoraID kCampSceneSite("S203SI0003");

std::string g_work;
std::vector<std::string> g_failures;

}

int main(int argc, char** argv)
{
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: camp_scene <EXE folder> <work folder>\n");
    return 2;
  }
  g_work = argv[2];
  std::filesystem::create_directories(g_work);
  // The briefing screens are installed along with the two site screens, before the game starts.
  InstallScreens(
      {ScreenKind::kBriefing, ScreenKind::kBriefingInGame, ScreenKind::kSite, ScreenKind::kSiteVisit});
  zvtest::SceneGame game;
  // The steps hold these by reference and pass values on through them: one step fills a variable
  // and a later one reads it. They are declared outside the shell's function and so outlive every
  // step that uses them.
  CSiteMercenaryInterf* screen = nullptr;
  CKelmoraID human;
  CKelmoraID stack;
  CKelmoraID unitType;
  int place = -1;
  int goldBefore = 0;
  int price = 0;
  int sent = 0;
  int presses = 0;
  bool answered = false;
  POINT at{0, 0};
  std::string gaveUp;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        zvtest::LoopScript steps;
        // Reads screen when it is called, not when it is defined; the pointer is null until the
        // opening step has made the screen.
        auto shot = [&](const char* name)
        { return zvtest::SceneShotWhenShown(steps, screen, g_work, name, g_failures); };
        // The client's map, looked up afresh at each call because the phase exists only once the
        // skirmish has started. It is not the server's copy, so what is read here has come through
        // a refresh.
        auto map = [&] { return game.phase->GetObjectMap(); };
        zvtest::SceneAddMenusStep(steps);
        // The 2000 gold goes into the server's copy before that is sent, so the client receives it
        // with the rest of the skirmish. The preparation also fills human and stack for the steps
        // that follow.
        zvtest::SceneAddSkirmishStart(
            steps, game, "the skirmish starts with gold to spend", g_failures,
            "the skirmish gives the player no stack",
            [&](CKelmoraScenarioMap& scenario, const CKelmoraID& player)
            { return zvtest::SceneFirstStackWithGold(scenario, player, 2000, human, stack); });
        // The stack is still unset when this step is added; it is taken by reference and read when
        // the step runs, after the start step has filled it.
        zvtest::SceneAddOpenStep(steps, game, "the camp's screen opens from the map's maker",
                                 ScreenKind::kSite, kCampSceneSite, stack, screen, g_failures,
                                 "no camp's screen for the site",
                                 [&]
                                 {
                                   // What the camp tells on the first look is answered.
                                   if (zvtest::SceneTop() != screen && steps.StepAge() > 600 && !answered)
                                   {
                                     std::fprintf(stderr, "the camp tells something first\n");
                                     zvtest::ScenePress(SDLK_RETURN);
                                     answered = true;
                                   }
                                   if (!shot("screen"))
                                     return false;
                                   // Runs only after shot has succeeded, because the check works
                                   // on the picture saved under this name.
                                   zvtest::SceneKit::ExpectNoBlackBox(g_work, "screen", g_failures);
                                   return true;
                                 });
        zvtest::SceneAddStep(
            steps, "a unit of the camp held over a free place shows its price",
            [&]
            {
              CDDMercenaryInvDisplay* units = screen->GetUnits();
              if (steps.IsStepStart())
              {
                if (units == nullptr || units->GetLineCount() == 0)
                {
                  g_failures.push_back("the camp offers no unit");
                  return false;
                }
                // A small unit: the stack has one place left.
                int line = 0;
                // Takes the first small unit on offer; when none is small, line stays 0 and the
                // first unit is used.
                for (int at = 0; at < units->GetLineCount(); ++at)
                {
                  IUsSoldier* offered =
                      CastToSoldier(FindGameUnitType(units->GetIds()[static_cast<std::size_t>(at)]));
                  if (offered && offered->IsSizeSmall())
                  {
                    line = at;
                    break;
                  }
                }
                unitType = units->GetIds()[static_cast<std::size_t>(line)];
                IUsSoldier* soldier = CastToSoldier(FindGameUnitType(unitType));
                // Only kind 0 of the cost is taken, the same kind ScenePlayerGold reads, so the
                // two can be subtracted later. A unit without a cost counts as free.
                price = soldier && soldier->GetEnrollCost() ? soldier->GetEnrollCost()->Get(0) : 0;
                // Read before the drop, as the base for the last check: with 2000 in the bank and
                // a price of 150, say, 1850 must be left.
                goldBefore = zvtest::ScenePlayerGold(map(), human);
                // The place is used three more times: as the drop point, as the position in the
                // server's group, and as the place where the hired unit must show.
                place = zvtest::SceneFreePlace(*screen->GetGroup());
                if (place < 0)
                {
                  g_failures.push_back("the stack has no free place");
                  return false;
                }
                // Kept beyond this step, because the button is released at the same point in the
                // next one.
                at = zvtest::SceneCentre(screen->GetGroup()->GetPositionRect(place));
                // The button stays down when this step ends. The price is shown only while the
                // unit is held, so the release must wait until the picture is taken.
                zvtest::SceneGrab(zvtest::SceneCentre(units->GetListBox()->GetItemRect(line)), at);
                return false;
              }
              // The screen names the camp's list as the drag's source once it has taken up the
              // queued mouse events; a picture before that could show no drag.
              if (screen->GetDragSource() != units)
                return false;
              return shot("unit-over");
            });
        zvtest::SceneAddStep(
            steps, "the unit dropped there is hired with Enter",
            [&]
            {
              if (steps.IsStepStart())
              {
                // Counted before the release, since SceneAnswerUntilSent takes any change from
                // this number as the request having gone.
                sent = game.host.sent;
                presses = 0;
                zvtest::SceneRelease(at);
                return false;
              }
              if (!zvtest::SceneAnswerUntilSent(steps, game, sent, presses))
                return false;
              // The server's answer: the unit joins the stack,
              // a unique one leaves the camp, the player pays.
              CKelmoraScenarioMap* server = game.server.get();
              const CKelSiteMercs* camp = FindObjectAs<CKelSiteMercs>(server, &kCampSceneSite);
              const auto offer = camp ? camp->FindUnit(unitType) : CKelSiteMercs::const_iterator();
              // The unique flag is read before the changes begin, while the offer is still in the
              // camp's list.
              const bool unique = camp && offer != camp->End() && offer->unique;
              // The chain stops at the first refusal: the player pays, then a unique unit leaves
              // the camp, then the unit joins the group at the chosen place. An offer that is not
              // unique stays in the camp and can be hired again.
              if (camp == nullptr || !ChangePlayerBank(server, human, zvtest::SceneGold(price), true) ||
                  (unique && !ApplyMercDelUnit(kCampSceneSite, unitType, server, 1)) ||
                  !ApplyAddUnitToGroup(unitType, stack, place, CTurnNumber(1), server, 1))
              {
                g_failures.push_back("the server's copy refuses the hire");
                return true;
              }
              // The hired unit is a new object whose id did not exist before, so it is read back
              // from the group at the place it was put.
              const CKelStack* hiring = FindObjectAs<CKelStack>(server, &stack);
              const CKelmoraID* hired =
                  hiring && hiring->GetGroup() ? hiring->GetGroup()->GetUnitIdAt(place) : nullptr;
              // Each object that changed must be named, or the client keeps its old state: the
              // player for the bank, the stack for its group, the camp for its offer, and the new
              // unit itself.
              std::vector<CKelmoraID> ids = {human, stack, kCampSceneSite};
              if (hired)
                ids.push_back(*hired);
              game.ServerRefresh(ids);
              return true;
            });
        zvtest::SceneAddStep(steps, "the hired unit stands in the stack and the gold is less",
                             [&]
                             {
                               // All three are read on the client's side: the unit shown in its
                               // place, the price gone from the bank, and the drag over. Until the
                               // refresh has arrived and been drawn, the step goes on waiting.
                               if (screen->GetGroup()->GetShownUnit(place) == nullptr ||
                                   zvtest::ScenePlayerGold(map(), human) != goldBefore - price ||
                                   screen->GetDragSource() != nullptr)
                                 return false;
                               return shot("hired");
                             });
        zvtest::SceneAddClosingSteps(steps, game);
        gaveUp = steps.Run(shell);
        // Called here too, for a run that is given up before its closing steps have ended the
        // game.
        game.End();
        return 0;
      },
      argv[1]);
  return zvtest::SceneFinish(code, gaveUp, g_failures, g_work, kShots, "camp-");
}
