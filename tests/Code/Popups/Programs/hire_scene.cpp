// The hire screen's lists scrolled to their last entries on a virtual X
// screen, as a player uses them: the skirmish "The Great March" starts with
// the capital empty of stacks, its owner holding every building its
// soldiers and nobles are enrolled in. A click on a free place of the
// garrison opens the soldiers' list, longer than its rows: the list's down
// button brings up the last soldier, who is hired. A click on the empty
// stack place opens the leaders' list: the Down key, which the same button
// carries, brings up the noble at its end, who is hired. The scene answers
// each request as the server would, in the server's copy, and refreshes
// from it; each picture is saved and compared with a screenshot.
// Run by run-on-xvfb.sh:
//   hire_scene <installation EXE folder> <work folder>
#include "App/Phases/CPhaseGame.h"
#include "App/Screens/ScreenMakers.h"
#include "App/Shell/RunGame.h"
#include "Base/Shell/CUIManager.h"
#include "Client/Requests/CStackEnrollLeaderMsg.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TRaceType.h"
#include "Data/Units/IUsRacialSoldier.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CTurnNumber.h"
#include "Data/World/TBuildingType.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Overlays/CCursor.h"
#include "LoopScript.h"
#include "Popups/DragDrop/Units/CDDEmptyGroup.h"
#include "Popups/DragDrop/Units/CDDReinfGroup.h"
#include "Popups/Install/InstallScreens.h"
#include "Popups/Stacks/CCityStackInterf.h"
#include "Popups/Stacks/Hire/CEnrollUnitInterf.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CPlayerBuildings.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitList.h"
#include "Scenario/Units/UnitQueries.h"
#include "Scenario/Visitors/Stacks/CVisitorEraseStack.h"
#include "Scenario/Visitors/Units/CVisitorAddUnitToGroup.h"
#include "SceneKit.h"
#include "SceneSteps.h"
#include "ScreenShots.h"
#include "Server/Actions/ActionChecks.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/UnitLookups.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
// These names match the ones the steps below save their pictures under, in the order they are
// taken. The list goes to SceneFinish at the end with the prefix "hire-", so a picture added or
// renamed in a step must be changed here too.
const std::vector<std::string> kHireShots = {"screen", "soldiers", "last-soldier",
                                             "hired",  "leaders",  "noble"};

// The highest unit level a scenario allows.
constexpr int kHireMaxUnitLevel = 4;

// Set from the command line before any step runs; every picture goes to this folder.
std::string g_hireWork;
// Steps add their complaints here and mostly carry on, so one run can report several; SceneFinish
// receives the whole list.
std::vector<std::string> g_hireFailures;

const LUnitBranch* const kHireBranches[] = {&LUnitBranch::L_FIGHTER, &LUnitBranch::L_ARCHER,
                                            &LUnitBranch::L_MAGE, &LUnitBranch::L_SPECIAL,
                                            &LUnitBranch::L_SIDESHOW};

// The player holds every building the race's soldiers are enrolled in, and
// a guild for its nobles; the scenario lets every unit level be hired.
bool HireSceneGiveBuildings(CKelmoraScenarioMap& scenario, const CKelmoraID& player)
{
  const CKelPlayer* owner = FindPlayer(&scenario, player);
  const TRaceType* race = GetPlayerRaceType(owner);
  auto* buildings = owner ? FindObjectAs<CPlayerBuildings>(&scenario, owner->GetBuildingsId()) : nullptr;
  CScenarioInfo* info = GetScenarioInfo(&scenario);
  // SetLimits stands last in the condition, so it runs only once race, buildings and info are all
  // found. The other three limits are handed back as they stand; only the unit level changes.
  if (race == nullptr || buildings == nullptr || info == nullptr ||
      !info->SetLimits(info->GetMaxSpellLevel(), kHireMaxUnitLevel, info->GetMaxLeaderLevel(),
                       info->GetMaxCity()))
    return false;
  for (const LUnitBranch* branch : kHireBranches)
  {
    const IUsRacialSoldier* soldier =
        CastToRacialSoldier(FindGameUnitType(race->FindSoldierByBranch(*branch)));
    const CKelmoraID* enrol = soldier ? soldier->GetEnrollBuildingId() : nullptr;
    // A branch without a soldier, or a soldier without an enrolling building, is passed over. The
    // Contains test keeps a building from being added twice, be it held from the start or shared
    // by two branches.
    if (enrol != nullptr && !buildings->Contains(*enrol))
      buildings->Add(nullptr, *enrol);
  }
  // One guild is enough: the first in the table's order decides the result, which is true if it is
  // already held or can be added. Only a table without a guild reaches the false at the end.
  for (const auto& entry : *CGlobalData::Get()->GetBuildings())
  {
    const auto* building = dynamic_cast<const TBuildingType*>(entry.second);
    if (building != nullptr && building->GetCategory() == LBuildingCategory::L_GUILD)
      return buildings->Contains(*building->GetId()) || buildings->Add(nullptr, *building->GetId());
  }
  return false;
}

// The list's down button: its lower scroll button (the list box takes its
// buttons for its own children).
CButtonInterf* HireSceneDownButton(CListBoxInterf* list)
{
  CButtonInterf* lowest = nullptr;
  // The null test sits in the loop's condition, so a missing list yields no button instead of a
  // crash.
  for (int i = 0; list != nullptr && i < list->GetChildCount(); ++i)
  {
    auto* button = dynamic_cast<CButtonInterf*>(list->GetChild(i));
    // Screen coordinates grow downwards, so the greatest top is the lowest button: of two buttons
    // with tops 100 and 300, the second wins. With a single button, that one is returned.
    if (button != nullptr && (lowest == nullptr || button->GetRect().top > lowest->GetRect().top))
      lowest = button;
  }
  return lowest;
}

// The list's selection moves down to its last entry, one step a pass: by
// a click on the down button, or by the Down key. True once the last entry
// is chosen and shown in the list's rows.
bool HireSceneScrollToLast(CEnrollUnitInterf* hire, bool byKey, int& steps)
{
  CListBoxInterf* list = hire ? hire->GetList() : nullptr;
  // Another screen on top, or a hire screen without its list, means wait: the caller asks again on
  // a later pass.
  if (list == nullptr)
    return false;
  const int last = list->GetItemCount() - 1;
  const RECT lastRow = list->GetItemRect(last);
  // Being selected is not enough: an empty rectangle means the row is not displayed yet, so the
  // answer stays false, without a further press, until the row has a height.
  if (list->GetSelectedIndex() == last)
    return lastRow.bottom > lastRow.top;
  // The bound keeps a stuck list from holding up the scene. With 8 entries last is 7, so 16
  // presses are allowed and the 17th attempt reports the failure; true then ends the wait. The
  // callers also use this count to pace the presses.
  if (++steps > 2 * (last + 1))
  {
    g_hireFailures.push_back("the list does not reach its last entry");
    return true;
  }
  if (byKey)
    zvtest::SceneKit::PressKey(SDLK_DOWN);
  else if (CButtonInterf* down = HireSceneDownButton(list))
    zvtest::SceneKit::Click(zvtest::SceneCentre(down->GetRect()));
  else
  {
    g_hireFailures.push_back("the hire list has no down button");
    return true;
  }
  // A press was just sent; its effect on the selection is read on a later pass.
  return false;
}

// The hire list is open, longer than its rows, and its first entry is
// chosen.
CEnrollUnitInterf* HireSceneOpenList(zvtest::LoopScript& steps)
{
  auto* hire = dynamic_cast<CEnrollUnitInterf*>(zvtest::SceneTop());
  // Null stands for "not ready yet": the callers return false on it and come back. The minimum
  // step age gives the click time to take effect and the new screen time to settle before its
  // picture is taken.
  if (hire == nullptr || hire->GetList() == nullptr || !zvtest::ScenePresented() || steps.StepAge() < 300)
    return nullptr;
  return hire;
}
}

int main(int argc, char** argv)
{
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: hire_scene <EXE folder> <work folder>\n");
    return 2;
  }
  g_hireWork = argv[2];
  std::filesystem::create_directories(g_hireWork);
  // The screens are installed before the game runs, because the step that opens the capital asks
  // for its screen by kind.
  InstallScreens({ScreenKind::kBriefing, ScreenKind::kBriefingInGame, ScreenKind::kManageStack,
                  ScreenKind::kExchange, ScreenKind::kCityStack, ScreenKind::kPickUpDrop,
                  ScreenKind::kOpenBag});
  zvtest::SceneGame game;
  // The variables from here to gaveUp live outside the callback because the steps capture them by
  // reference and pass results on to one another: the open step fills screen, for example, and
  // nearly all later steps use it.
  CCityStackInterf* screen = nullptr;
  CKelmoraID human;
  CKelmoraID city;
  // Never filled: the capital's screen is opened with no stack beside the city.
  CKelmoraID noStack;
  CKelmoraID soldierType;
  CKelmoraID nobleType;
  // Below zero means no free place found yet; the search loop stops as soon as this changes.
  int place = -1;
  // The host's count of sent requests, noted before a hire, so that a higher count shows that the
  // hire's own request went out.
  int sent = 0;
  int presses = 0;
  int scrolls = 0;
  // Splits the last step in two: before Enter it scrolls and takes the picture, afterwards it only
  // waits for the request.
  bool enrolled = false;
  std::string gaveUp;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        // Hidden so that the pointer does not show up in the pictures that are compared.
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        zvtest::LoopScript steps;
        auto shot = [&](CInterface* shown, const char* name)
        { return zvtest::SceneShotWhenShown(steps, shown, g_hireWork, name, g_hireFailures); };
        zvtest::SceneAddMenusStep(steps);
        zvtest::SceneAddSkirmishStart(
            steps, game, "the skirmish starts with the capital empty and every hiring building held",
            g_hireFailures, "the skirmish's capital cannot be emptied or given its buildings",
            [&](CKelmoraScenarioMap& scenario, const CKelmoraID& player)
            {
              human = player;
              // The capital is found through the stack standing in it: the first stack that is
              // inside something gives the city's id and is erased, which leaves the stack place
              // empty. If no stack is inside anything, city stays invalid and the start fails
              // below.
              for (const CKelmoraID& id : zvtest::ScenePlayerStacks(&scenario, &player))
              {
                const CKelStack* found = FindObjectAs<CKelStack>(&scenario, &id);
                if (found && found->GetInsideId())
                {
                  city = *found->GetInsideId();
                  if (!ApplyEraseStack(id, &scenario, 1))
                    return false;
                  break;
                }
              }
              // Passing false adds the gold to the player's bank; the hire further down passes
              // true to take the soldier's cost off again.
              return city.IsValid() && HireSceneGiveBuildings(scenario, player) &&
                     ChangePlayerBank(&scenario, player, zvtest::SceneGold(5000), false);
            });
        zvtest::SceneAddOpenStep(steps, game, "the capital's screen opens from the map's maker",
                                 ScreenKind::kCityStack, city, noStack, screen, g_hireFailures,
                                 "no city stack screen for the capital",
                                 [&] { return shot(screen, "screen"); });
        zvtest::SceneAddStep(
            steps, "a click on a free place of the garrison opens the soldiers, more than the list's rows",
            [&]
            {
              if (steps.IsStepStart())
              {
                // position ^ 1 is the other half of a pair (0 and 1, 2 and 3, 4 and 5), and both
                // halves must be free. With units at 0 and 3, positions 0 to 3 are all refused and
                // place becomes 4.
                for (int position = 0; position < CDDUnitGroup::kPositionCount && place < 0; ++position)
                  if (screen->GetGarrison()->GetShownUnit(position) == nullptr &&
                      screen->GetGarrison()->GetShownUnit(position ^ 1) == nullptr)
                    place = position;
                if (place < 0)
                {
                  g_hireFailures.push_back("the garrison has no free place");
                  return true;
                }
                // The click is sent once, on the step's first pass; later passes fall through to
                // wait for the list.
                zvtest::SceneKit::Click(zvtest::SceneCentre(screen->GetGarrison()->GetPositionRect(place)));
                return false;
              }
              CEnrollUnitInterf* hire = HireSceneOpenList(steps);
              if (hire == nullptr)
                return false;
              CListBoxInterf* list = hire->GetList();
              // A list that fits its rows would never need to scroll, so the next step would prove
              // nothing. This is noted as a failure, but the scene goes on.
              if (list->GetItemCount() <= list->GetVisibleCount())
                g_hireFailures.push_back("the soldiers' list is no longer than its " +
                                         std::to_string(list->GetVisibleCount()) + " rows");
              scrolls = 0;
              return zvtest::SceneShoot(g_hireWork, "soldiers", g_hireFailures);
            });
        zvtest::SceneAddStep(steps, "the list's down button brings up the last soldier",
                             [&]
                             {
                               auto* hire = dynamic_cast<CEnrollUnitInterf*>(zvtest::SceneTop());
                               // Spaces the presses out: the first waits for a step age of 200,
                               // the second for 400, the third for 600, so that each one can take
                               // effect before the selection is read again.
                               if (steps.StepAge() < static_cast<std::uint32_t>(200 * (scrolls + 1)) ||
                                   !HireSceneScrollToLast(hire, false, scrolls))
                                 return false;
                               // Kept for the later steps, which run when the list is gone. hire
                               // cannot be null here, since the scroll returns true only with a
                               // list at hand.
                               if (const CKelmoraID* chosen = hire->GetSelectedUnit())
                                 soldierType = *chosen;
                               // If the picture is not ready, the whole step runs again; this does
                               // no harm, because with the last entry chosen no further press is
                               // sent.
                               return zvtest::ScenePresented() &&
                                      zvtest::SceneShoot(g_hireWork, "last-soldier", g_hireFailures);
                             });
        zvtest::SceneAddStep(
            steps, "the last soldier is hired with Enter and the question's yes",
            [&]
            {
              if (steps.IsStepStart())
              {
                // Noted on the first pass, before any answer is given, and compared by the passes
                // that follow.
                sent = game.host.sent;
                presses = 0;
                return false;
              }
              if (!zvtest::SceneAnswerUntilSent(steps, game, sent, presses))
                return false;
              IUsSoldier* soldier = CastToSoldier(FindGameUnitType(soldierType));
              CKelmoraScenarioMap* server = game.server.get();
              // The order matters: the cost is taken only for a known soldier, and the unit is
              // added only once the cost has been paid.
              if (soldier == nullptr || !ChangePlayerBank(server, human, *soldier->GetEnrollCost(), true) ||
                  !ApplyAddUnitToGroup(soldierType, city, place, CTurnNumber(1), server, 1))
              {
                g_hireFailures.push_back("the server's copy refuses the hire");
                return true;
              }
              // The new unit's id arises in the server's copy when it is added, so it is read back
              // from the place it was put in.
              const CFortification* fortification = FindObjectAs<CFortification>(server, &city);
              const CKelmoraID* unit = fortification && fortification->GetGroup()
                                           ? fortification->GetGroup()->GetUnitIdAt(place)
                                           : nullptr;
              // The objects the hire touched: the player for the gold, the city for its garrison,
              // the list of units, and the new unit itself. One left out would stay stale on the
              // game's side.
              std::vector<CKelmoraID> ids = {human, city, *GetUnitList(server)->GetId()};
              if (unit)
                ids.push_back(*unit);
              game.ServerRefresh(ids);
              return true;
            });
        zvtest::SceneAddStep(steps, "the last soldier stands in the garrison",
                             [&]
                             {
                               const CKelmoraID* unit = screen->GetGarrison()->GetShownUnit(place);
                               const CKelUnit* shown =
                                   unit ? FindCreatedUnit(game.phase->GetObjectMap(), *unit) : nullptr;
                               // The unit is looked up in the game's own map, not the server's, so
                               // this waits for the refresh to arrive and for the hire screen to
                               // close.
                               if (shown == nullptr || zvtest::SceneTop() != screen)
                                 return false;
                               if (*shown->GetUnitType()->GetId() != soldierType)
                                 g_hireFailures.push_back("the garrison shows another soldier than the last");
                               return shot(screen, "hired");
                             });
        zvtest::SceneAddStep(steps, "a click on the empty stack place opens the leaders",
                             [&]
                             {
                               if (steps.IsStepStart())
                               {
                                 if (screen->GetEmptyGroup() == nullptr)
                                 {
                                   g_hireFailures.push_back("the capital shows no empty stack place");
                                   return true;
                                 }
                                 zvtest::SceneKit::Click(
                                     zvtest::SceneCentre(screen->GetEmptyGroup()->GetSlotRect()));
                                 return false;
                               }
                               CEnrollUnitInterf* hire = HireSceneOpenList(steps);
                               if (hire == nullptr)
                                 return false;
                               scrolls = 0;
                               // The noble is expected at the end of the unit types; the next step
                               // checks that the entry reached by scrolling is this same type.
                               nobleType = hire->GetUnitTypes().back();
                               if (CastToNoble(FindGameUnitType(nobleType)) == nullptr)
                                 g_hireFailures.push_back("the leaders' list does not end with the noble");
                               return zvtest::SceneShoot(g_hireWork, "leaders", g_hireFailures);
                             });
        zvtest::SceneAddStep(
            steps, "the Down key brings up the noble, who is hired with Enter",
            [&]
            {
              auto* hire = dynamic_cast<CEnrollUnitInterf*>(zvtest::SceneTop());
              // Tested before hire is looked at, because the list may already have closed once
              // Enter was pressed. The request must be both new and of the leader's kind.
              if (enrolled)
                return game.host.sent > sent && game.host.lastSent == CStackEnrollLeaderMsg::kMsgName;
              if (hire == nullptr || steps.StepAge() < static_cast<std::uint32_t>(200 * (scrolls + 1)) ||
                  !HireSceneScrollToLast(hire, true, scrolls))
                return false;
              if (hire->GetSelectedUnit() == nullptr || *hire->GetSelectedUnit() != nobleType)
              {
                g_hireFailures.push_back("the last of the leaders' list is not the noble");
                return true;
              }
              // The picture has to come before Enter, while the list is still open; until it
              // succeeds the step repeats without pressing anything.
              if (!zvtest::ScenePresented() || !zvtest::SceneShoot(g_hireWork, "noble", g_hireFailures))
                return false;
              // Read again right before Enter, so that the soldier's earlier request does not
              // count as this one.
              sent = game.host.sent;
              enrolled = true;
              zvtest::SceneKit::PressKey(SDLK_RETURN);
              return false;
            });
        zvtest::SceneAddClosingSteps(steps, game);
        // The steps added above run only here; the text returned is kept outside the callback for
        // SceneFinish.
        gaveUp = steps.Run(shell);
        game.End();
        return 0;
      },
      argv[1]);
  return zvtest::SceneFinish(code, gaveUp, g_hireFailures, g_hireWork, kHireShots, "hire-");
}
