// The screens a player reaches from a stack, on a virtual X screen, as a
// player uses them: the game starts up to its menus; a client receives the
// skirmish "The Great March" as the server would send it, the player's
// first stack carrying a wand, with a wounded unit, a fallen one and a
// leader under a boosting spell, and a second stack of the player beside
// it. In turn: the stack management screen with its tinted faces and the
// mark of the spell, the leader's encyclopedia page held open by the right
// button on its face and a unit's page on its place; the exchange between
// the two stacks; the pick-up screen over the map's bag and the page of its
// first item on the right button; the wand and scroll screen; the training
// camp and its box on a trained unit; a village given to the player,
// without a stack: its empty place; the two steal screens of a noble at the
// merchant and at the mage tower; and the briefing called up again from the
// map. Each picture is saved and compared with a screenshot. Run by
// run-on-xvfb.sh:
//   screens_scene <installation EXE folder> <work folder>
#include "App/Phases/CPhaseGame.h"
#include "App/Screens/ScreenMakers.h"
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/Shell/CUIManager.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Items/IItem.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/World/CTurnNumber.h"
#include "Data/World/TStrategicSpell.h"
#include "Interface/CInterfManager.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Tasks/CTaskManager.h"
#include "LoopScript.h"
#include "Popups/Briefing/CBriefingBase.h"
#include "Popups/DragDrop/Inventories/CDDBagInventoryDisplay.h"
#include "Popups/DragDrop/Units/CDDStackGroup.h"
#include "Popups/Encyclopedia/Pages/CEncLayoutItem.h"
#include "Popups/Encyclopedia/Pages/CEncLayoutUnit.h"
#include "Popups/Encyclopedia/Popup/CEncyclopediaPopup.h"
#include "Popups/Encyclopedia/Popup/InstallEncyclopedia.h"
#include "Popups/Install/InstallScreens.h"
#include "Popups/Nobles/Steal/CStealAnswerHandler.h"
#include "Popups/Nobles/Steal/CStealMerchantItemInterf.h"
#include "Popups/Nobles/Steal/CStealSpellInterf.h"
#include "Popups/Sites/Screens/CPostTrainingMsgBox.h"
#include "Popups/Sites/Screens/CSiteTrainingCampInterf.h"
#include "Popups/Spells/Book/CWandScrollInterf.h"
#include "Popups/Stacks/CCityStackInterf.h"
#include "Popups/Stacks/CExchangeInterf.h"
#include "Popups/Stacks/CManageStkInterf.h"
#include "Popups/Stacks/CPickUpDropInterf.h"
#include "Popups/Stacks/StackSide.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitQueries.h"
#include "Scenario/Visitors/Items/CVisitorCreateItem.h"
#include "Scenario/Visitors/Spells/CVisitorAddSpellEffect.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackOwner.h"
#include "Scenario/Visitors/Stacks/CVisitorCreateStack.h"
#include "Scenario/Visitors/Units/CVisitorAddUnitToGroup.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitHP.h"
#include "Scenario/Visitors/Villages/CVisitorChangeVillageOwner.h"
#include "SceneGame.h"
#include "SceneKit.h"
#include "SceneSteps.h"
#include "Server/Rules/Modifiers.h"
#include "Server/Rules/SpellChecks.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Each name here is also the name one step gives its picture, in the order the steps take them.
// The list goes to SceneFinish at the end of main, so a step added, renamed or dropped below needs
// the same change here.
const std::vector<std::string> kShots = {
    "manage",   "leader-page",  "unit-page",   "exchange",    "pick-up",      "bag-item-page", "wand-scroll",
    "training", "training-box", "empty-place", "steal-goods", "steal-spells", "briefing"};
// Fixed ids of objects of the skirmish map. They are used without a lookup first, so this scene
// works with this one scenario and would need other ids for another map.
const CKelmoraID kScreensSceneMerchant("S203SI0001");
const CKelmoraID kScreensSceneMage("S203SI0002");
const CKelmoraID kScreensSceneTrainer("S203SI0004");
const CKelmoraID kScreensSceneBag("S203BG0001");

// Set once in main from the second argument, before a step runs, and read by the helpers that save
// pictures.
std::string g_work;
// Steps add a line here and mostly carry on, so one run can report several faults. SceneFinish
// receives the whole list at the end.
std::vector<std::string> g_failures;

// The first item type of the category, created in the stack's inventory.
bool GiveItemOf(CKelmoraScenarioMap& map, const CKelmoraID& stack, const LItemCategory& category)
{
  const TItemTypeList* types = LoadedTable(&CGlobalData::GetItemTypes);
  // With no table loaded the loop starts from an empty iterator and the test of the pointer ends
  // it before End is called. The same shape guards the other table and list walks below.
  for (auto it = types ? types->Begin() : TItemTypeList::const_iterator(); types && it != types->End(); ++it)
  {
    const IItem* type = types->Find(it->first);
    // A type without a category is passed over. The first match decides: its creation is tried
    // once and that result is returned, so a refused item doesn't lead to a try with the next type
    // of the category.
    if (type != nullptr && type->GetCategory() != nullptr && *type->GetCategory() == category)
      return ApplyCreateItem(stack, it->first, &map, 1);
  }
  return false;
}

// The first spell of the category, or an invalid id.
CKelmoraID SpellOf(const LSpellCategory& category)
{
  const TGlobalTable* spells = CGlobalData::Get() ? CGlobalData::Get()->GetSpells() : nullptr;
  for (auto it = spells ? spells->Begin() : TGlobalTable::const_iterator(); spells && it != spells->End();
       ++it)
  {
    // An entry that isn't a TStrategicSpell gives null in the cast and is skipped, so the id
    // returned surely names a strategic spell.
    const auto* spell = dynamic_cast<const TStrategicSpell*>(it->second);
    if (spell != nullptr && spell->GetCategory() == category)
      return it->first;
  }
  return CKelmoraID();
}

// A new stack of the player on the nearest cell around the stack where one
// may stand, led by a leader of the same type; invalid when none.
CKelmoraID StackBeside(CKelmoraScenarioMap& map, const CKelmoraID& stackId, const CKelmoraID& player)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(&map, &stackId);
  // A stack that isn't found gives no leader type either, so the one test below covers both cases.
  const CKelmoraID* leaderType = stack ? GetUnitTypeId(stack->GetLeaderId(), &map) : nullptr;
  if (leaderType == nullptr)
    return CKelmoraID();
  const MapPosition at = *stack->GetPosition();
  // Each reach scans the whole square around the stack, so the near cells come first and are tried
  // again in the wider squares. From a stack at (10, 10), reach 1 starts at (9, 9), then (10, 9)
  // and (11, 9); the last square, reach 5, runs from (5, 5) to (15, 15).
  for (int reach = 1; reach < 6; ++reach)
    for (int dy = -reach; dy <= reach; ++dy)
      for (int dx = -reach; dx <= reach; ++dx)
      {
        const MapPosition cell{at.x + dx, at.y + dy};
        // The same call is made with 0 first, and only when that succeeds with 1. A cell refused
        // by either call is left for the next one.
        if (!ApplyCreateStack(*leaderType, cell, CTurnNumber(1), &map, 0) ||
            !ApplyCreateStack(*leaderType, cell, CTurnNumber(1), &map, 1))
          continue;
        // The creating call reports only success here, so the new stack's id is read back from its
        // cell. A stack that can't be found or given to the player ends the search with an invalid
        // id.
        const CKelmoraID* created = GetKelmoraPlan(&map)->FindObjectAt(cell, CKelStack::kIdType);
        if (created == nullptr || !ApplyChangeStackOwner(*created, &player, &map, 1))
          return CKelmoraID();
        return *created;
      }
  return CKelmoraID();
}

// The units of the stack other than its leader, in place order.
std::vector<CKelmoraID> Followers(const IKelmoraObjectMap* map, const CKelmoraID& stackId)
{
  std::vector<CKelmoraID> units;
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  const CKelUnitGroup* group = stack != nullptr ? stack->GetGroup() : nullptr;
  // The six places are read from 0 up, so the first id returned belongs to the follower in the
  // lowest place. A stack that isn't found, or has no group, yields an empty list.
  for (int place = 0; group != nullptr && place < 6; ++place)
  {
    const CKelmoraID* unit = group->GetUnitIdAt(place);
    // Free places and the leader are passed over, and an id met at a second place is taken once.
    // The size of the list is therefore a count of units and not of places.
    if (unit != nullptr && !CKelmoraID::Equal(unit, stack->GetLeaderId()) &&
        std::find(units.begin(), units.end(), *unit) == units.end())
      units.push_back(*unit);
  }
  return units;
}

// A unit of the follower's type in a free place of the stack; the units
// other than the leader again, or none when no place is free.
std::vector<CKelmoraID> AddFollowerLike(CKelmoraScenarioMap& map, const CKelmoraID& stackId,
                                        const CKelmoraID& follower)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(&map, &stackId);
  const CKelmoraID* type = GetUnitTypeId(&follower, &map);
  const CKelUnitGroup* group = stack != nullptr ? stack->GetGroup() : nullptr;
  // A place that refuses the unit is passed over for the next free one. The list is then read anew
  // in place order, so the new unit may come first: with the old follower in place 3 and the new
  // one in place 0, element 0 is the new one.
  for (int place = 0; group != nullptr && type != nullptr && place < 6; ++place)
    if (group->GetUnitIdAt(place) == nullptr &&
        ApplyAddUnitToGroup(*type, stackId, place, CTurnNumber(1), &map, 1))
      return Followers(&map, stackId);
  return {};
}

// A village with no stack inside, given to the player; an invalid id when
// the map has none.
CKelmoraID EmptyVillageFor(CKelmoraScenarioMap& map, const CKelmoraID& player)
{
  const CFortificationList* list = GetFortificationList(&map);
  for (auto it = list ? list->Begin() : CFortificationList::const_iterator(); list && it != list->End(); ++it)
  {
    const CKelmoraID id = *it;
    const auto* village = FindObjectAs<CKelVillage>(&map, &id);
    // The owner is changed only after the village is known to hold no stack, and the walk ends at
    // the first success. Villages with a stack inside keep their owner.
    if (village != nullptr && village->GetStackId() == nullptr &&
        ApplyChangeVillageOwner(id, &player, &map, 1))
      return id;
  }
  return CKelmoraID();
}

// Answers a steal grid as the noble's screen would when the player takes
// nothing: the grid goes.
struct SStealAnswers
{
  void OnAnswer(bool, CStealGridInterf* grid)
  {
    // This only takes the grid off the screen. The grid itself still belongs to the unique pointer
    // in main, which frees it in a later step, so it must not be deleted here.
    if (SmartPtr<CInterfManager> interfaces = CInterfManager::Get())
      interfaces->HideInterface(grid);
  }
};
}

// Prepares the screens, then describes the whole visit as a list of steps inside the function
// given to RunGame and runs it there. The steps keep references to the variables below, which is
// why those are declared outside that function and outlive each step. A call with too few
// arguments returns 2; otherwise the result is that of SceneFinish.
int main(int argc, char** argv)
{
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: screens_scene <EXE folder> <work folder>\n");
    return 2;
  }
  g_work = argv[2];
  std::filesystem::create_directories(g_work);
  // The kinds of screen the steps open have to be installed before the game runs. The two steal
  // grids have no entry, since their steps build them directly.
  InstallScreens({ScreenKind::kBriefing, ScreenKind::kBriefingInGame, ScreenKind::kManageStack,
                  ScreenKind::kExchange, ScreenKind::kPickUpDrop, ScreenKind::kWandScroll, ScreenKind::kSite,
                  ScreenKind::kCityStack});
  InstallEncyclopedia();
  zvtest::SceneGame game;
  // These ids are filled in when the skirmish starts and read by later steps. While the steps are
  // being added they are still empty, so a step has to look at them when it runs and not copy them
  // earlier.
  CKelmoraID human;
  CKelmoraID stack;
  CKelmoraID second;
  CKelmoraID bag = kScreensSceneBag;
  std::vector<CKelmoraID> followers;
  // The screen pointers stay null until the step that opens the screen has filled them in. Steps
  // may use one only between that step and the Esc that closes the screen.
  CManageStkInterf* manage = nullptr;
  CExchangeInterf* exchange = nullptr;
  CPickUpDropInterf* pickUp = nullptr;
  CKelmoraID city;
  CWandScrollInterf* wand = nullptr;
  CSiteTrainingCampInterf* training = nullptr;
  CCityStackInterf* cityStack = nullptr;
  // Owns the steal grid now shown. The interface manager is given only the bare pointer, so the
  // grid must be off the screen before this is reset.
  std::unique_ptr<CStealGridInterf> steal;
  SStealAnswers answers;
  // The point where the right button went down, kept so that the next step can let it go at the
  // same place.
  POINT pressed{0, 0};
  std::string gaveUp;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        // The cursor is hidden so that its place doesn't show in pictures that are compared with
        // screenshots.
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        zvtest::LoopScript steps;
        // Made to be asked again on each pass: the answer is false until the screen has been shown
        // and shot, and a step can return it as its own.
        auto shot = [&](CInterface* screen, const char* name)
        { return zvtest::SceneShotWhenShown(steps, screen, g_work, name, g_failures); };
        // Esc closes the screen back to the map.
        auto close = [&](const char* name)
        {
          zvtest::SceneAddStep(steps, name,
                               [&]
                               {
                                 // The key is sent on the step's first pass only; the later passes
                                 // just wait. A second Esc would reach the map itself.
                                 if (steps.IsStepStart())
                                   zvtest::ScenePress(SDLK_ESCAPE);
                                 // Three things have to hold together: the map's screen is on top,
                                 // it has been presented, and the step is older than 300. The next
                                 // step can then open its screen from a settled map.
                                 return zvtest::SceneTop() == game.phase->GetCurrentScreen() &&
                                        zvtest::ScenePresented() && steps.StepAge() > 300;
                               });
        };
        // The right button held on a point opens a page, shot; letting go
        // closes it.
        auto page =
            [&](const char* name, std::function<POINT()> where, std::function<bool(IEncLayout*)> check)
        {
          // The parameters are captured by copy, because page has returned long before the step
          // runs. The rest is captured by reference and lives until the run is over.
          zvtest::SceneAddStep(steps, name,
                               [&, where, check, name]
                               {
                                 if (steps.IsStepStart())
                                 {
                                   // The place is worked out now, when the screen exists, and not
                                   // when the step was added. The pointer moves there before the
                                   // button goes down, and the first pass ends without a picture
                                   // so that the page can open.
                                   pressed = where();
                                   zvtest::PushMouseMove(pressed.x, pressed.y);
                                   zvtest::PushMouseButton(true, pressed.x, pressed.y, true);
                                   return false;
                                 }
                                 CEncyclopediaPopup* popup = CEncyclopediaPopup::GetShown();
                                 if (popup == nullptr || !zvtest::ScenePresented() || steps.StepAge() < 400)
                                   return false;
                                 // A wrong page is noted but doesn't stop the step. Its picture is
                                 // still taken, which shows what came up instead.
                                 if (!check(popup->GetPage()))
                                   g_failures.push_back(std::string(name) + ": not the page asked for");
                                 return zvtest::SceneShoot(g_work, name, g_failures);
                               });
          zvtest::SceneAddStep(steps, "letting the right button go closes the page",
                               [&]
                               {
                                 if (steps.IsStepStart())
                                   zvtest::PushMouseButton(false, pressed.x, pressed.y, true);
                                 return CEncyclopediaPopup::GetShown() == nullptr &&
                                        zvtest::ScenePresented() && steps.StepAge() > 300;
                               });
        };
        zvtest::SceneAddMenusStep(steps);
        zvtest::SceneAddSkirmishStart(
            steps, game, "the skirmish starts with a wand, hurt and boosted units and a second stack",
            g_failures, "the skirmish gives the player no stack to show",
            [&](CKelmoraScenarioMap& scenario, const CKelmoraID& player)
            {
              // This comes first because it fills in the player and the stack, on which all the
              // edits below work.
              if (!zvtest::SceneFirstStackWithGold(scenario, player, 2000, human, stack))
                return false;
              followers = Followers(&scenario, stack);
              // The pictures need one fallen and one wounded follower. With a single follower
              // another of its type is added; with none, or when no place is free, the list stays
              // too short and the first row of the table below reports it.
              if (followers.size() == 1)
                followers = AddFollowerLike(scenario, stack, followers[0]);
              const CKelmoraID boost = SpellOf(LSpellCategory::L_BOOST);
              second = StackBeside(scenario, stack, player);
              city = EmptyVillageFor(scenario, player);
              // The rows are worked out in their order before the loop looks at them, so the wand
              // is given while the table is being filled. The loop then reports the first thing
              // missing and gives up, which lets the code after it rely on valid ids and two
              // followers.
              const struct
              {
                bool missing;
                const char* what;
              } needs[] = {{followers.size() < 2, "two units beside the leader"},
                           {!boost.IsValid(), "a boosting spell"},
                           {!second.IsValid(), "room for a second stack"},
                           {!city.IsValid(), "a village without a stack"},
                           {!GiveItemOf(scenario, stack, LItemCategory::L_WAND), "a wand"}};
              for (const auto& need : needs)
                if (need.missing)
                {
                  g_failures.push_back(std::string("the skirmish gives no ") + need.what);
                  return false;
                }
              // One fallen, one wounded, the leader boosted as the spell's
              // rules would.
              const CKelStack* first = FindObjectAs<CKelStack>(&scenario, &stack);
              const TStrategicSpell* spell = GetGlobalSpell(boost);
              // The chain stops at its first refusal. The first follower loses 100000 hit points
              // and falls, the second loses one and is the wounded unit the later steps look for.
              // The spell's effect and its modifier are added by separate calls, and the
              // modifier's id is tested before it is used.
              return ApplyChangeUnitHP(followers[0], -100000, &scenario, 1) &&
                     ApplyChangeUnitHP(followers[1], -1, &scenario, 1) && spell->GetModifierId() != nullptr &&
                     ApplyAddSpellEffect(*first->GetLeaderId(), boost, player, CTurnNumber(5), &scenario,
                                         1) &&
                     AddUnitModifier(&scenario, *first->GetLeaderId(), *spell->GetModifierId());
            });
        // The two ids say what the screen is opened for: here the same stack twice, below the two
        // stacks, the stack and the bag, or the trainer and the stack.
        zvtest::SceneAddOpenStep(steps, game, "the stack management screen shows the tints and marks",
                                 ScreenKind::kManageStack, stack, stack, manage, g_failures,
                                 "no stack management screen", [&] { return shot(manage, "manage"); });
        page(
            "leader-page",
            [&]
            {
              // The control is looked up when the step runs, since the screen doesn't exist while
              // the steps are being added. A missing control sends the click to the corner (0, 0).
              CInterface* face = manage->GetDialog()->FindControl("IMG_LEADER_FACE");
              return face != nullptr ? zvtest::SceneCentre(face->GetRect()) : POINT{0, 0};
            },
            [](IEncLayout* layout) { return dynamic_cast<CEncLayoutUnit*>(layout) != nullptr; });
        page(
            "unit-page",
            [&]
            {
              CDDStackGroup* group = manage->GetSide()->GetGroup();
              // The wounded unit is found by its id, because its place depends on the stack the
              // map provided and on where a second follower was added.
              for (int place = 0; place < CDDUnitGroup::kPositionCount; ++place)
                if (CKelmoraID::Equal(group->GetShownUnit(place), &followers[1]))
                  return zvtest::SceneCentre(group->GetPositionRect(place));
              g_failures.push_back("the wounded unit is not shown");
              return POINT{0, 0};
            },
            [](IEncLayout* layout) { return dynamic_cast<CEncLayoutUnit*>(layout) != nullptr; });
        close("Esc closes the stack management screen");
        zvtest::SceneAddOpenStep(steps, game, "the two stacks exchange", ScreenKind::kExchange, stack, second,
                                 exchange, g_failures, "no exchange screen",
                                 [&] { return shot(exchange, "exchange"); });
        close("Esc closes the exchange");
        // The step also waits for the bag's list, which the next step uses without a test of its
        // own.
        zvtest::SceneAddOpenStep(steps, game, "the pick-up screen shows the bag's items",
                                 ScreenKind::kPickUpDrop, stack, bag, pickUp, g_failures, "no pick-up screen",
                                 [&] { return pickUp->GetBag() != nullptr && shot(pickUp, "pick-up"); });
        page(
            "bag-item-page",
            [&]
            {
              CDDBagInventoryDisplay* items = pickUp->GetBag();
              if (items->GetLineCount() == 0)
                g_failures.push_back("the bag shows no item");
              return zvtest::SceneCentre(items->GetListBox()->GetItemRect(0));
            },
            [&game](IEncLayout* layout)
            {
              // Only another kind of page answers false here. A fault of the picture adds its own
              // message and still answers true, so it isn't also reported as the wrong page.
              if (dynamic_cast<CEncLayoutItem*>(layout) == nullptr)
                return false;
              // The page's subject is a carried item or, in a bag's list, the
              // item's type.
              const CKelmoraID* subject = layout->GetSubjectId();
              const auto* item = FindObjectAs<CKelItem>(game.phase->GetObjectMap(), subject);
              const CKelmoraID* type = item != nullptr ? item->GetItemType() : subject;
              // An empty text means there is no fault.
              const std::string fault =
                  type != nullptr
                      ? zvtest::SceneItemPictureFault(layout->GetDialog(), "IMG_SPELL_ICON", *type)
                      : "the page names no item";
              if (!fault.empty())
                g_failures.push_back("bag-item-page: " + fault);
              return true;
            });
        close("Esc closes the pick-up screen");
        // The picture waits until the list has an entry, which the wand given at the start
        // provides.
        zvtest::SceneAddOpenStep(steps, game, "the wand and scroll screen lists the wand",
                                 ScreenKind::kWandScroll, stack, stack, wand, g_failures,
                                 "no wand and scroll screen",
                                 [&] { return !wand->GetEntries().empty() && shot(wand, "wand-scroll"); });
        close("Esc closes the wand and scroll screen");
        zvtest::SceneAddOpenStep(steps, game, "the training camp's screen", ScreenKind::kSite,
                                 kScreensSceneTrainer, stack, training, g_failures, "no training camp screen",
                                 [&] { return shot(training, "training"); });
        zvtest::SceneAddStep(steps, "a trained unit is told in a box",
                             [&]
                             {
                               if (steps.IsStepStart())
                               {
                                 // No unit is dropped on the trainer here. The wounded unit is
                                 // passed to Refresh while the camp's screen is open, and the step
                                 // then waits for the box to come on top.
                                 game.Refresh({followers[1]});
                                 return false;
                               }
                               auto* box = dynamic_cast<CPostTrainingMsgBox*>(zvtest::SceneTop());
                               return box != nullptr && shot(box, "training-box");
                             });
        zvtest::SceneAddStep(steps, "Enter closes the box",
                             [&]
                             {
                               if (steps.IsStepStart())
                                 zvtest::ScenePress(SDLK_RETURN);
                               // The box is gone when the very screen opened before it is on top
                               // again, which is why that pointer is compared and not merely the
                               // type.
                               return zvtest::SceneTop() == training && zvtest::ScenePresented() &&
                                      steps.StepAge() > 300;
                             });
        close("Esc closes the training camp");
        zvtest::SceneAddOpenStep(steps, game, "a village without a stack: its empty place",
                                 ScreenKind::kCityStack, city, city, cityStack, g_failures,
                                 "no city stack screen", [&] { return shot(cityStack, "empty-place"); });
        close("Esc closes the village's stack screen");
        const struct
        {
          const char* name;
          bool goods;
        } steals[] = {{"steal-goods", true}, {"steal-spells", false}};
        for (const auto& s : steals)
        {
          // Each step keeps its own copy of the row, as it runs after the loop has ended.
          zvtest::SceneAddStep(
              steps, s.name,
              [&, s]
              {
                if (steps.IsStepStart())
                {
                  // The handler leads the grid's answer to OnAnswer above, which is what makes Esc
                  // take the grid off the screen. The object it calls lives in main and so
                  // outlasts both grids.
                  auto* handler =
                      new CStealAnswerHandlerTempl<SStealAnswers>(&answers, &SStealAnswers::OnAnswer);
                  if (s.goods)
                    steal.reset(new CStealMerchantItemInterf(nullptr, handler, game.phase.get(),
                                                             kScreensSceneMerchant));
                  else
                    steal.reset(new CStealSpellInterf(nullptr, handler, game.phase.get(), kScreensSceneMage));
                  if (SmartPtr<CInterfManager> interfaces = CInterfManager::Get())
                    interfaces->ShowInterface(steal.get());
                  return false;
                }
                // The cells are counted only after the picture is taken. As the step ends on that
                // pass, an empty grid is reported once and its picture is there to look at.
                if (!shot(steal.get(), s.name))
                  return false;
                if (steal->GetCells().empty())
                  g_failures.push_back(std::string(s.name) + ": the grid shows no cell");
                return true;
              });
          zvtest::SceneAddStep(steps, "Esc answers no and the grid goes",
                               [&]
                               {
                                 if (steps.IsStepStart())
                                   zvtest::ScenePress(SDLK_ESCAPE);
                                 // The grid may be freed only when the map is on top again. Freed
                                 // earlier, it would leave the interface manager with a pointer to
                                 // a destroyed object.
                                 if (zvtest::SceneTop() != game.phase->GetCurrentScreen() ||
                                     !zvtest::ScenePresented() || steps.StepAge() < 300)
                                   return false;
                                 steal.reset();
                                 return true;
                               });
        }
        zvtest::SceneAddStep(steps, "the briefing called up again from the map",
                             [&]
                             {
                               if (steps.IsStepStart())
                               {
                                 game.phase->ShowBriefing();
                                 return false;
                               }
                               // The briefing is looked for as the phase's current screen, because
                               // it takes the place of the map there and doesn't lie over it as
                               // the boxes do.
                               auto* briefing =
                                   dynamic_cast<CBriefingInGame*>(game.phase->GetCurrentScreen());
                               return briefing != nullptr && shot(briefing, "briefing");
                             });
        zvtest::SceneAddStep(steps, "Continue returns to the map",
                             [&]
                             {
                               if (steps.IsStepStart())
                                 zvtest::ScenePress(SDLK_RETURN);
                               // Any current screen that isn't the briefing ends the wait.
                               return dynamic_cast<CBriefingInGame*>(game.phase->GetCurrentScreen()) ==
                                          nullptr &&
                                      zvtest::ScenePresented() && steps.StepAge() > 300;
                             });
        zvtest::SceneAddEndStep(steps, game);
        // Up to here steps have only been listed; this call runs them. Its text is kept for
        // SceneFinish, which is called after RunGame has returned.
        gaveUp = steps.Run(shell);
        // When the run stops early a steal grid may still exist. It was built on the game's phase,
        // so it goes before the game ends.
        steal.reset();
        game.End();
        return 0;
      },
      argv[1]);
  return zvtest::SceneFinish(code, gaveUp, g_failures, g_work, kShots, "screens-");
}
