// The city stack screen of a skirmish on a virtual X screen, as a player
// uses it: the game starts up to its menus; a client receives the skirmish
// "The Great March" as the server would send it. The screen of the
// player's capital opens from the map's maker: a click on a free place of
// the garrison opens the hire list, the first soldier is chosen and hired;
// the dismiss action takes him away again; the leader of the stack inside
// puts on two items of his inventory and swaps them between his hands. The
// scene answers each request as the server would, in the server's copy, and
// refreshes from it; each picture is saved and compared with a screenshot.
// Run by run-on-xvfb.sh:
//   city_scene <installation EXE folder> <work folder>
#include "App/Phases/CPhaseGame.h"
#include "App/Screens/ScreenMakers.h"
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/CCurrency.h"
#include "Base/Shell/CUIManager.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CTurnNumber.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Overlays/CInterfToolTip.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Texts/InterfText.h"
#include "LoopScript.h"
#include "Popups/DragDrop/Equipment/CDDEquipment.h"
#include "Popups/DragDrop/Inventories/CDDStackInventoryDisplay.h"
#include "Popups/DragDrop/Units/CDDReinfGroup.h"
#include "Popups/Install/InstallScreens.h"
#include "Popups/Stacks/CCityStackInterf.h"
#include "Popups/Stacks/Hire/CEnrollUnitInterf.h"
#include "Popups/Stacks/StackSide.h"
#include "Popups/Tasks/CTaskOpenInterfParam.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnitList.h"
#include "Scenario/Visitors/Items/CVisitorEquipItem.h"
#include "Scenario/Visitors/Items/CVisitorUnEquipItem.h"
#include "Scenario/Visitors/Units/CVisitorAddUnitToGroup.h"
#include "Scenario/Visitors/Units/CVisitorRmvUnitFromGroup.h"
#include "SceneKit.h"
#include "SceneSteps.h"
#include "ScreenShots.h"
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
// The names tie each picture to its step: a step saves under one of them, and SceneFinish gets the
// whole list with the prefix "city-" for the comparison. A picture added, dropped or renamed in a
// step needs the same change here.
const std::vector<std::string> kCityShots = {"screen",    "hire-list", "hired",
                                             "dismissed", "equipped",  "swapped"};
constexpr int kCityItemCell = 40;

// Set from argv[2] before a step runs. Pictures are written there, and the hire step reads its own
// picture back from it.
std::string g_cityWork;
// Faults are gathered here rather than ending the program, so one run can report several of them;
// SceneFinish gets the list at the end.
std::vector<std::string> g_cityFailures;

// An empty place of the garrison whose row partner is empty too.
int CitySceneFreePlace(const CDDUnitGroup& group)
{
  // XOR with 1 flips the lowest bit, which pairs 0 with 1, 2 with 3 and so on. With a unit at 1
  // only, place 0 fails through its partner, 1 is taken, and 2 is returned as 2 and 3 are empty.
  // The test is the same for both of a pair, so the lower, even place is the one returned. The
  // pairing stays in range only while kPositionCount is even.
  for (int position = 0; position < CDDUnitGroup::kPositionCount; ++position)
    if (group.GetShownUnit(position) == nullptr && group.GetShownUnit(position ^ 1) == nullptr)
      return position;
  // No pair is wholly empty. The caller has to test for this before it uses the place as an index.
  return -1;
}

// Each drop action's toggle says, under the pointer, what a unit dropped
// on it gets.
void CitySceneCheckDropTips(CCityStackInterf* screen)
{
  // The expected words are looked up by text id rather than written out, so the check follows
  // whatever wording the loaded texts have.
  const struct
  {
    const char* toggle;
    const char* text;
  } tips[] = {{"TOG_DISMISS", "X005TA0699"}, {"TOG_HEAL", "X005TA0700"}, {"TOG_REVIVE", "X005TA0701"}};
  for (const auto& tip : tips)
  {
    // A missing dialog and a missing toggle both end as null here, and then count as the same
    // failure as a toggle with the wrong words.
    CInterface* toggle =
        screen->GetDialog() != nullptr ? screen->GetDialog()->FindControl(tip.toggle) : nullptr;
    const CInterfToolTip* said = toggle != nullptr ? toggle->GetToolTip() : nullptr;
    // The null test comes first because GetText is called on the tip. Wrapping the text in
    // std::string makes this a comparison of characters, not of pointers.
    if (said == nullptr || std::string(said->GetText()) != InterfText(CKelmoraID(tip.text)))
      g_cityFailures.push_back(std::string(tip.toggle) + " does not say what a drop on it does");
  }
}

}

// Returns 2 for a wrong call, otherwise what SceneFinish makes of the run. In between, the
// callback given to RunGame lines up the steps, plays them in order and ends the game; the steps
// pass their findings on through the locals declared before it.
int main(int argc, char** argv)
{
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: city_scene <EXE folder> <work folder>\n");
    return 2;
  }
  g_cityWork = argv[2];
  // Creates missing parent folders too, and is content with a folder that is already there.
  std::filesystem::create_directories(g_cityWork);
  // Done before RunGame, so that the kind kCityStack is already installed when the opening step
  // asks for it.
  InstallScreens({ScreenKind::kBriefing, ScreenKind::kBriefingInGame, ScreenKind::kManageStack,
                  ScreenKind::kExchange, ScreenKind::kCityStack, ScreenKind::kPickUpDrop,
                  ScreenKind::kOpenBag});
  // The game and the locals below are captured by reference in the steps. They are declared
  // outside the callback because each step is a separate call and has to find what an earlier one
  // stored.
  zvtest::SceneGame game;
  CCityStackInterf* screen = nullptr;
  CKelmoraID human;
  CKelmoraID stack;
  CKelmoraID city;
  // Indexed by hand slot. The ids first come from the gifts at the start, then each equip step
  // overwrites its entry with the item really worn in that slot.
  CKelmoraID items[2];
  CKelmoraID unitType;
  CKelmoraID hired;
  // The garrison place chosen for the hire; the server's hire, the dismissal and the checks on the
  // shown unit all go by it.
  int place = -1;
  int goldBefore = 0;
  int price = 0;
  // Copy of the host's count of requests, taken before a step acts. A count that differs from it
  // means that the step's request has left.
  int sent = 0;
  int presses = 0;
  // Divides a drag step into two phases: waiting for the drag to begin, then waiting for the
  // request. The steps share it, so each one sets it back to false at its start.
  bool dropped = false;
  // The drop point, worked out when the drag begins and needed again in a later pass for the
  // release.
  POINT at{0, 0};
  std::string gaveUp;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        // A hidden cursor cannot cover a part of the pictures that are compared.
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        zvtest::LoopScript steps;
        // Reads the screen pointer at the time of the call, so it can be defined while that is
        // still null. A step that returns its result goes on waiting until the picture is taken.
        auto shot = [&](const char* name)
        { return zvtest::SceneShotWhenShown(steps, screen, g_cityWork, name, g_cityFailures); };
        // The client's map, fetched anew at each call. Checks on it show what the player sees,
        // which follows game.server only after a ServerRefresh.
        auto map = [&] { return game.phase->GetObjectMap(); };
        // The request goes once the question is answered with Enter.
        auto answerUntilSent = [&] { return zvtest::SceneAnswerUntilSent(steps, game, sent, presses); };
        // From here on steps are only lined up; they are played by steps.Run at the end. Values
        // that change during the run must therefore be read inside the lambdas.
        zvtest::SceneAddMenusStep(steps);
        zvtest::SceneAddSkirmishStart(
            steps, game, "the skirmish starts with gold and two items for the leader in the capital",
            g_cityFailures, "the skirmish gives the player no stack in a city",
            [&](CKelmoraScenarioMap& scenario, const CKelmoraID& player)
            {
              human = player;
              // Takes the first of the player's stacks that is inside something, and keeps the id
              // of that place as the city. Stacks in the open are passed over.
              for (const CKelmoraID& id : zvtest::ScenePlayerStacks(&scenario, &player))
              {
                const CKelStack* found = FindObjectAs<CKelStack>(&scenario, &id);
                if (found && found->GetInsideId())
                {
                  stack = id;
                  city = *found->GetInsideId();
                  break;
                }
              }
              // The id is still as it was constructed when the loop found nothing, and such an id
              // is not valid.
              if (!stack.IsValid())
                return false;
              for (CKelmoraID& item : items)
                item = zvtest::SceneGiveWearable(&scenario, stack, g_cityFailures);
              // The last argument gives the direction: false adds the gold here, while the hire
              // passes true to take the price away.
              return ChangePlayerBank(&scenario, player, zvtest::SceneGold(2000), false);
            });
        // This step fills the screen pointer, and the later steps use it without a test, so they
        // have to come after it.
        zvtest::SceneAddOpenStep(steps, game, "the city's screen opens from the map's maker",
                                 ScreenKind::kCityStack, city, stack, screen, g_cityFailures,
                                 "no city stack screen for the capital",
                                 [&]
                                 {
                                   // The tips are checked only once the picture is taken. Put
                                   // before this test, the check would run in every waiting pass
                                   // and could report the same fault many times.
                                   if (!shot("screen"))
                                     return false;
                                   CitySceneCheckDropTips(screen);
                                   return true;
                                 });
        zvtest::SceneAddStep(
            steps, "a click on a free place of the garrison opens the hire list",
            [&]
            {
              // The lambda is called again until it returns true. The first pass acts and returns
              // false, and the later passes watch for the effect; most steps below have this form.
              if (steps.IsStepStart())
              {
                place = CitySceneFreePlace(*screen->GetGarrison());
                if (place < 0)
                {
                  g_cityFailures.push_back("the garrison has no free place");
                  return false;
                }
                zvtest::SceneKit::Click(zvtest::SceneCentre(screen->GetGarrison()->GetPositionRect(place)));
                return false;
              }
              // The cast gives null while another window is on top. The type list must have an
              // entry before the step goes on, since its element 0 is read below.
              auto* hire = dynamic_cast<CEnrollUnitInterf*>(zvtest::SceneTop());
              if (hire == nullptr || hire->GetUnitTypes().empty() || !zvtest::ScenePresented() ||
                  steps.StepAge() < 300)
                return false;
              if (hire->GetList() && hire->GetList()->GetSelectedIndex() != 0)
              {
                zvtest::SceneKit::Click(zvtest::SceneCentre(hire->GetList()->GetItemRect(0)));
                return false;
              }
              unitType = hire->GetUnitTypes()[0];
              // Without a saved picture there is nothing to measure, so the step ends here.
              if (!zvtest::SceneShoot(g_cityWork, "hire-list", g_cityFailures))
                return true;
              // The chosen line shows as chosen: its frame's top edge is a
              // light line across the dark leather.
              const RECT line = hire->GetList()->GetItemRect(0);
              // Counts in a strip one pixel high along the line's top edge, read back from the
              // saved file. For a line from 100 to 300 the width is 200: 99 bright pixels are a
              // failure, 100 are enough.
              if (zvtest::CountBrightPixels(g_cityWork + "/hire-list.bmp",
                                            RECT{line.left, line.top, line.right, line.top + 1},
                                            400) < (line.right - line.left) / 2)
                g_cityFailures.push_back("the chosen soldier's line has no frame to be seen");
              return true;
            });
        zvtest::SceneAddStep(
            steps, "the first soldier is hired with Enter and the question's yes",
            [&]
            {
              if (steps.IsStepStart())
              {
                // A type that is no soldier, or has no cost, gives a price of 0; the later check
                // would then expect the gold unchanged.
                IUsSoldier* soldier = CastToSoldier(FindGameUnitType(unitType));
                price = soldier && soldier->GetEnrollCost() ? soldier->GetEnrollCost()->Get(0) : 0;
                // Read from the client's map before the request goes, as the later check reads the
                // same map. With 2000 before and a price of 50, it waits for 1950.
                goldBefore = zvtest::ScenePlayerGold(map(), human);
                sent = game.host.sent;
                presses = 0;
                return false;
              }
              if (!answerUntilSent())
                return false;
              CKelmoraScenarioMap* server = game.server.get();
              // The price is taken first, and || stops at the first refusal, so no unit joins when
              // the payment fails. Both changes are made in the server's copy only.
              if (!ChangePlayerBank(server, human, zvtest::SceneGold(price), true) ||
                  !ApplyAddUnitToGroup(unitType, city, place, CTurnNumber(1), server, 1))
              {
                g_cityFailures.push_back("the server's copy refuses the hire");
                return true;
              }
              // The new unit's id is found by looking at the place it was put into; the dismissal
              // needs that id later.
              const CFortification* fortification = FindObjectAs<CFortification>(server, &city);
              const CKelmoraID* unit = fortification && fortification->GetGroup()
                                           ? fortification->GetGroup()->GetUnitIdAt(place)
                                           : nullptr;
              // The unit joins the scenario's list of units too.
              std::vector<CKelmoraID> ids = {human, city, *GetUnitList(server)->GetId()};
              if (unit)
              {
                hired = *unit;
                ids.push_back(hired);
              }
              // Brings the changed objects to the client: the player for the bank, the city for
              // the garrison, the list and the unit itself.
              game.ServerRefresh(ids);
              return true;
            });
        zvtest::SceneAddStep(steps, "the soldier stands in the garrison and the gold is less",
                             [&]
                             {
                               // All three must hold before the picture: the unit shown, the price
                               // gone from the client's gold, and the hire list closed so that the
                               // city screen is on top again.
                               if (screen->GetGarrison()->GetShownUnit(place) == nullptr ||
                                   zvtest::ScenePlayerGold(map(), human) != goldBefore - price ||
                                   zvtest::SceneTop() != screen)
                                 return false;
                               return shot("hired");
                             });
        zvtest::SceneAddStep(
            steps, "the dismiss action dropped on him asks, and yes dismisses him",
            [&]
            {
              if (steps.IsStepStart())
              {
                sent = game.host.sent;
                presses = 0;
                dropped = false;
                // This click only takes up the action. The drop is a second click, made in a later
                // pass.
                zvtest::SceneKit::Click(zvtest::SceneKit::CentreOf(screen->GetDialog(), "TOG_DISMISS"));
                return false;
              }
              if (steps.StepAge() < 300)
                return false;
              if (!dropped)
              {
                // A drag source shows that the action is in hand. Before that, a click on the
                // place would be an ordinary click and not a drop.
                if (screen->GetDragSource() == nullptr)
                  return false;
                const POINT target = zvtest::SceneCentre(screen->GetGarrison()->GetPositionRect(place));
                zvtest::SceneKit::Click(target);
                // Keeps the next passes from clicking again while the question is open.
                dropped = true;
                return false;
              }
              if (!answerUntilSent())
                return false;
              if (!ApplyRmvUnitFromGroup(hired, city, game.server.get(), 1))
              {
                g_cityFailures.push_back("the server's copy refuses the dismissal");
                return true;
              }
              // The bank was not touched, so the player is not refreshed, and the unit's own id is
              // left out as he was just removed.
              game.ServerRefresh({city, *GetUnitList(game.server.get())->GetId()});
              return true;
            });
        zvtest::SceneAddStep(steps, "the place is free again",
                             [&]
                             {
                               if (screen->GetGarrison()->GetShownUnit(place) != nullptr ||
                                   zvtest::SceneTop() != screen || screen->GetDragSource() != nullptr)
                                 return false;
                               return shot("dismissed");
                             });
        // The slot is captured by value, because the loop variable is gone by the time the steps
        // run; the other locals outlive them and are taken by reference.
        for (int slot = 0; slot < 2; ++slot)
        {
          zvtest::SceneAddStep(
              steps, slot == 0 ? "the first item is put on" : "the second item is put on",
              [&, slot]
              {
                StackSide* side = screen->GetLeftSide();
                if (side == nullptr)
                {
                  g_cityFailures.push_back("the capital's stack is not shown");
                  return false;
                }
                if (steps.IsStepStart())
                {
                  sent = game.host.sent;
                  dropped = false;
                  at = zvtest::SceneCentre(side->GetSlot(slot)->GetRect());
                  // Both items are of one type: one line of the list.
                  zvtest::SceneGrab(
                      zvtest::SceneLineCentre(side->GetInventory()->GetListRect(), 0, kCityItemCell), at);
                  return false;
                }
                if (!dropped)
                {
                  // The release waits until the inventory is the drag's source, as a release
                  // before that would drop nothing.
                  if (screen->GetDragSource() != side->GetInventory())
                    return false;
                  zvtest::SceneRelease(at);
                  dropped = true;
                  return false;
                }
                if (game.host.sent == sent || steps.StepAge() < 300)
                  return false;
                // The slot shows at once the item the list gave.
                const CKelmoraID* worn = side->GetSlot(slot)->GetItem();
                // The id is read from the slot and not from items, since the list may give either
                // of the two equal items. The server must equip the very item the client shows.
                if (worn == nullptr || !ApplyEquipItem(stack, *worn, slot, game.server.get(), 1))
                {
                  g_cityFailures.push_back("the item dropped is not worn");
                  return true;
                }
                // Puts the entry right for this slot. If the second gift was worn first, both
                // entries hold its id until the step for slot 1 overwrites the other.
                items[slot] = *worn;
                game.ServerRefresh({stack, items[slot]});
                return true;
              });
        }
        zvtest::SceneAddStep(steps, "both items are worn",
                             [&]
                             {
                               StackSide* side = screen->GetLeftSide();
                               if (!CKelmoraID::Equal(side->GetSlot(0)->GetItem(), &items[0]) ||
                                   !CKelmoraID::Equal(side->GetSlot(1)->GetItem(), &items[1]) ||
                                   screen->GetDragSource() != nullptr)
                                 return false;
                               return shot("equipped");
                             });
        zvtest::SceneAddStep(steps, "the first hand's item dropped on the second swaps them",
                             [&]
                             {
                               StackSide* side = screen->GetLeftSide();
                               // The same phases as for putting on an item, but the drag starts at
                               // slot 0 and ends on slot 1, whose centre is kept for the release.
                               if (steps.IsStepStart())
                               {
                                 sent = game.host.sent;
                                 dropped = false;
                                 at = zvtest::SceneCentre(side->GetSlot(1)->GetRect());
                                 zvtest::SceneGrab(zvtest::SceneCentre(side->GetSlot(0)->GetRect()), at);
                                 return false;
                               }
                               if (!dropped)
                               {
                                 if (screen->GetDragSource() != side->GetSlot(0))
                                   return false;
                                 zvtest::SceneRelease(at);
                                 dropped = true;
                                 return false;
                               }
                               if (game.host.sent == sent || steps.StepAge() < 300)
                                 return false;
                               CKelmoraScenarioMap* server = game.server.get();
                               // Both hands are emptied before either is filled, so no item is put
                               // into one hand while the other still wears it. With A in slot 0
                               // and B in slot 1, B then goes to 0 and A to 1. The first refusal
                               // stops the chain.
                               if (!ApplyUnEquipItem(stack, 0, server, 1) ||
                                   !ApplyUnEquipItem(stack, 1, server, 1) ||
                                   !ApplyEquipItem(stack, items[1], 0, server, 1) ||
                                   !ApplyEquipItem(stack, items[0], 1, server, 1))
                               {
                                 g_cityFailures.push_back("the server's copy refuses the swap");
                                 return true;
                               }
                               game.ServerRefresh({stack, items[0], items[1]});
                               return true;
                             });
        zvtest::SceneAddStep(steps, "the items changed hands",
                             [&]
                             {
                               StackSide* side = screen->GetLeftSide();
                               // The entries of items keep the order from before the swap, so each
                               // slot is compared with the other one's entry.
                               if (!CKelmoraID::Equal(side->GetSlot(0)->GetItem(), &items[1]) ||
                                   !CKelmoraID::Equal(side->GetSlot(1)->GetItem(), &items[0]) ||
                                   screen->GetDragSource() != nullptr)
                                 return false;
                               return shot("swapped");
                             });
        zvtest::SceneAddClosingSteps(steps, game);
        // Plays the steps while the callback's lambdas and locals still exist. The text it returns
        // goes to SceneFinish with the gathered failures.
        gaveUp = steps.Run(shell);
        game.End();
        return 0;
      },
      argv[1]);
  // Called after RunGame has returned, with its code, and decides the exit code of the program.
  return zvtest::SceneFinish(code, gaveUp, g_cityFailures, g_cityWork, kCityShots, "city-");
}
