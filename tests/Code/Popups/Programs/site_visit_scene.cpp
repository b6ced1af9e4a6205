// The sites of a single-play skirmish as a player visits them, on a virtual
// X screen: the sample skirmish with a stack of the human player placed a
// short walk from the merchant "The Copper Lantern", one from the mage
// tower, one from the mercenary camp and one from the training camp (the
// merchant's stack carries a scroll to sell). Each stack is selected and two clicks on the site walk
// it there; the server's visit opens the site's screen. At the merchant a
// potion is dragged onto the stack's inventory and bought with Enter, then
// the scroll is dropped on the goods and sold; at the tower a spell is
// bought and the book of known spells opened and closed; at the camp a
// unit is hired into a free place; at the training camp a unit dropped on
// the drill master is trained, which a box tells. After each answer of the
// server the screen shows the change and the gold. Each picture is saved and compared
// with a screenshot. Run by run-on-xvfb.sh:
//   site_visit_scene <installation EXE folder> <work folder>
#include "App/Phases/CPhaseGame.h"
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/CCurrency.h"
#include "Base/Shell/CUIManager.h"
#include "CellPoints.h"
#include "Client/Commands/CCmdStackVisitMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Client/Session/CCommandQueue.h"
#include "Client/Session/CKelClient.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Items/IItem.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CTurnNumber.h"
#include "Data/World/TStrategicSpell.h"
#include "Engine/Map/CIsoEngine.h"
#include "Interface/CInterfManager.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Views/CIsoInterface.h"
#include "LoopScript.h"
#include "Popups/DragDrop/Inventories/CDDMageInvDisplay.h"
#include "Popups/DragDrop/Inventories/CDDMercenaryInvDisplay.h"
#include "Popups/DragDrop/Inventories/CDDMerchantInvDisplay.h"
#include "Popups/DragDrop/Inventories/CDDStackInventoryDisplay.h"
#include "Popups/DragDrop/Inventories/CInventoryCounter.h"
#include "Popups/DragDrop/Inventories/ItemTypes.h"
#include "Popups/DragDrop/Units/CDDStackGroup.h"
#include "Popups/Install/InstallScreens.h"
#include "Popups/Sites/Screens/CPostTrainingMsgBox.h"
#include "Popups/Sites/Screens/CSiteMageInterf.h"
#include "Popups/Sites/Screens/CSiteMercenaryInterf.h"
#include "Popups/Sites/Screens/CSiteMerchantInterf.h"
#include "Popups/Sites/Screens/CSiteTrainingCampInterf.h"
#include "Popups/Spells/Book/CSpellKnownInterf.h"
#include "Popups/Stacks/StackSide.h"
#include "Popups/Tasks/CKelTaskExclInterf.h"
#include "Popups/Tasks/CTaskOpenInterf.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Scenario/Sites/CKelSite.h"
#include "Scenario/Sites/CKelSiteList.h"
#include "Scenario/Sites/CKelSiteMage.h"
#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Scenario/Sites/CKelSiteMercs.h"
#include "Scenario/Sites/CKelSiteTrainer.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitQueries.h"
#include "Scenario/Visitors/CScenarioVisitor.h"
#include "Scenario/Visitors/Items/CVisitorCreateItem.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackOwner.h"
#include "Scenario/Visitors/Stacks/CVisitorCreateStack.h"
#include "Scenario/Visitors/Stacks/CVisitorEraseStack.h"
#include "Scenario/Visitors/Units/CVisitorAddUnitToGroup.h"
#include "SceneGold.h"
#include "SceneInput.h"
#include "SceneKit.h"
#include "Server/Actions/ActionChecks.h"
#include "Server/Rules/Fog.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/SpellChecks.h"
#include "Server/Rules/Training.h"
#include "Server/Rules/UnitLookups.h"
#include "SkirmishEdits.h"
#include "SkirmishStart.h"
#include "Strategic/Paths/CMovePathDisplay.h"
#include "Strategic/Paths/MovePlans.h"
#include "Strategic/Tasks/CTaskSelectUnit.h"
#include "Strategic/Tasks/MapCells.h"
#include "Strategic/Views/CStratInterf.h"

#include <SDL.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace
{
namespace fs = std::filesystem;

// The first is the item type bought from the merchant, so his goods must include it. The second is
// given to the stack that visits him and sold there.
const CKelmoraID kVisitPotion("G000IG0006");
const CKelmoraID kVisitScroll("G000IG0026");
// Passed with a list's rectangle and a line number to find the middle of that line. The goods and
// the stack's inventory are both measured with it.
constexpr int kVisitCell = 40;
// The player's bank is set from this before the game starts, so that the purchases on the way can
// be paid whatever the sample skirmish provides.
constexpr int kVisitGold = 3000;

// The first site of the kind in the scenario's list; invalid when none.
template <class Kind> CKelmoraID FirstSite(const IKelmoraObjectMap* map)
{
  // The list mixes the kinds of site. A site of another kind gives null in the typed lookup and is
  // passed over, so the template argument alone picks the kind.
  const CKelSiteList* list = GetSiteList(map);
  for (auto it = list != nullptr ? list->Begin() : CKelSiteList::const_iterator(); list && it != list->End();
       ++it)
    if (FindObjectAs<Kind>(map, &*it) != nullptr)
      return *it;
  return CKelmoraID();
}

// A site of the scene and the player's stack that walks to it.
struct SVisitSite
{
  CKelmoraID site;
  MapPosition cell{-1, -1};
  CKelmoraID stack;
};

// A new stack of the player's a short walk from the site, which the player
// sees and may walk to the site this turn; false when no cell near it
// serves.
bool PlaceVisitor(CKelmoraScenarioMap& map, const CKelStack& model, SVisitSite& visit)
{
  // The lookup uses the common site type, so the same code serves all four kinds. An id that names
  // no site fails here, which is how a kind missing from the map is noticed.
  const CKelSite* site = FindObjectAs<CKelSite>(&map, &visit.site);
  if (site == nullptr || site->GetPosition() == nullptr)
    return false;
  // Kept in the visit because the steps later centre the view on this cell and click it.
  visit.cell = *site->GetPosition();
  // Cells two away come first, straight and then diagonal, and cells three away last. For a site
  // at (20, 15) the first tries are (18, 15) and (20, 13). None of them touches the site's own
  // cell, so there is always a walk to show.
  static const MapPosition kOffsets[] = {{-2, 0}, {0, -2}, {2, 0},  {0, 2},  {-2, -2}, {2, 2},
                                         {-2, 2}, {2, -2}, {-3, 0}, {0, -3}, {3, 0},   {0, 3}};
  for (const MapPosition& offset : kOffsets)
  {
    const MapPosition cell{visit.cell.x + offset.x, visit.cell.y + offset.y};
    // The test for a stack comes first, so nothing is created on a cell that is taken.
    if (GetStackAtCell(&map, cell) || !zvtest::AddStackLike(&map, model, cell))
      continue;
    // The new stack's id is read back from the cell it was put on.
    const std::optional<CKelmoraID> made = GetStackAtCell(&map, cell);
    if (!made)
      continue;
    const MovePlan plan = PlanMove(&map, *made, visit.cell, false);
    // A path alone isn't enough. The part that can be reached must end at the path's last cell, or
    // the stack would stop on the way and the visit wouldn't open.
    if (plan.HasPath() && plan.reachableEnd == plan.last)
    {
      visit.stack = *made;
      return true;
    }
    // A stack that can't get there is taken away again, so the map holds no leftover when the next
    // cell is tried.
    ApplyEraseStack(*made, &map, CScenarioVisitor::kChange);
  }
  return false;
}

// The first free place of the stack's group; -1 when there is none.
int VisitFreePlace(const IKelmoraObjectMap& map, const CKelmoraID& stackId)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(&map, &stackId);
  const CKelUnitGroup* group = stack != nullptr ? stack->GetGroup() : nullptr;
  // Places are tried from 0 up. A stack that isn't found, or has no group, ends in -1 as a full
  // one does.
  for (int place = 0; group != nullptr && place < CDDUnitGroup::kPositionCount; ++place)
    if (group->GetUnitIdAt(place) == nullptr)
      return place;
  return -1;
}

// The running skirmish and the ids its steps need. WriteScenario fills in the ids before the game
// exists; after that each accessor starts again from the harness and goes through the phase and
// the screen to the top task. One missing link gives null, so steps can ask on each pass, even
// before the start or after the end.
struct SVisitGame
{
  std::unique_ptr<zvtest::CSkirmishStart> harness;
  CKelmoraID human;
  // The merchant, the mage tower, the mercenary camp and the training camp.
  std::array<SVisitSite, 4> sites{};
  // The id of the scroll itself and not of its type, so its line can be found among other items.
  CKelmoraID sold;

  // The sample with the visitors placed, written to the file.
  bool WriteScenario(const std::string& file)
  {
    return zvtest::WriteEditedSkirmish(
        file,
        [&](CKelmoraScenarioMap& map)
        {
          // The stack in the human player's capital is the model for the four visitors. Each part
          // of this chain may be missing, and they all end in the one test for a null model.
          const CKelPlayer* player = FindPlayerByRace(LRaceCategory::L_HUMAN, &map);
          const CCapital* capital = player != nullptr ? GetPlayerCapital(*player->GetId(), &map) : nullptr;
          const CKelStack* model = capital != nullptr && capital->GetStackId() != nullptr
                                       ? FindObjectAs<CKelStack>(&map, capital->GetStackId())
                                       : nullptr;
          if (model == nullptr)
            return false;
          // Only ids are kept from the map being edited. The game later loads the file into a map
          // of its own, where pointers into this one would mean nothing.
          human = *player->GetId();
          // The order is fixed: the steps name a site by its index, 0 for the merchant up to 3 for
          // the training camp.
          sites[0].site = FirstSite<CKelSiteMerchant>(&map);
          sites[1].site = FirstSite<CKelSiteMage>(&map);
          sites[2].site = FirstSite<CKelSiteMercs>(&map);
          sites[3].site = FirstSite<CKelSiteTrainer>(&map);
          // One site without a visitor spoils the whole scene, so the first failure ends the
          // editing, with the site's id on the error stream.
          for (SVisitSite& visit : sites)
            if (!PlaceVisitor(map, *model, visit))
            {
              char name[32] = {};
              std::fprintf(stderr, "no stack can walk to the site %s\n", visit.site.ToString(name));
              return false;
            }
          // The stack at the training camp has a soldier beside its
          // leader: one of the mercenary camp's first offer.
          const CKelSiteMercs* camp = FindObjectAs<CKelSiteMercs>(&map, &sites[2].site);
          // This must follow the loop above, since it adds to the stack the loop placed at the
          // fourth site. A camp without an offer ends the editing.
          if (camp == nullptr || camp->GetUnits().empty() ||
              !ApplyAddUnitToGroup(camp->GetUnits().front().unit, sites[3].stack,
                                   VisitFreePlace(map, sites[3].stack), CTurnNumber(1), &map,
                                   CScenarioVisitor::kChange))
            return false;
          const CKelStack* merchant = FindObjectAs<CKelStack>(&map, &sites[0].stack);
          // The scroll is created before the inventory is read. The code below takes the last item
          // for the new one, so nothing else may be added in between: with three items after the
          // creation, the scroll is read at index 2.
          if (!ApplyCreateItem(sites[0].stack, kVisitScroll, &map, CScenarioVisitor::kChange) ||
              merchant == nullptr || merchant->GetInventory() == nullptr)
            return false;
          const CKelInventory* inventory = merchant->GetInventory();
          sold = *inventory->GetItemAt(inventory->GetItemCount() - 1);
          // The gold and the fog come last. The fog is worked out anew for the player with the
          // visitors already in their places, and its result is the answer of the whole edit.
          ChangePlayerBank(&map, human, zvtest::SceneGold(kVisitGold), false);
          return RefogPlayer(&map, human);
        });
  }

  // Null before the harness is made and after End, and also while the harness has a phase of
  // another type.
  CPhaseGame* Phase() const { return harness ? dynamic_cast<CPhaseGame*>(harness->GetGamePhase()) : nullptr; }
  IKelmoraObjectMap* Map() const { return Phase() != nullptr ? Phase()->GetObjectMap() : nullptr; }
  // Null while the phase shows some other screen than the strategic map.
  CStratInterf* Screen() const
  {
    CPhaseGame* phase = Phase();
    return phase != nullptr ? dynamic_cast<CStratInterf*>(phase->GetCurrentScreen()) : nullptr;
  }
  // True only when the map is shown, the turn is the player's and the map isn't locked. Steps wait
  // for this before they click on the map or leave it.
  bool Playing() const
  {
    CStratInterf* screen = Screen();
    return screen != nullptr && Phase()->IsMyTurn() && !screen->IsMapLocked();
  }
  // Null when another task is on top, such as the one that holds a site's screen.
  CTaskSelectUnit* Selection() const
  {
    CStratInterf* screen = Screen();
    return screen != nullptr ? dynamic_cast<CTaskSelectUnit*>(screen->GetTaskManager()->PeekTask()) : nullptr;
  }
  // The site's screen the visit opened, or null.
  template <class SiteScreen> SiteScreen* Site() const
  {
    CStratInterf* screen = Screen();
    // The task's type names both the screen and the visit command. Asking for another site's
    // screen therefore gives null, just as it does when no visit is open.
    auto* task = screen != nullptr ? dynamic_cast<CKelTaskExclInterf<SiteScreen, CCmdStackVisitMsg>*>(
                                         screen->GetTaskManager()->PeekTask())
                                   : nullptr;
    return task != nullptr ? task->GetScreen() : nullptr;
  }
  // Gives -1 when there is no game or no player, which can't be mistaken for an empty bank.
  int Gold() const
  {
    const CKelPlayer* player = Phase() != nullptr ? FindObjectAs<CKelPlayer>(Map(), &human) : nullptr;
    return player != nullptr ? player->GetBank().Get(0) : -1;
  }
  void End()
  {
    // The task is dropped while the screen and the phase are still alive, and only then is the
    // harness freed. A second call finds no screen and an empty pointer and does nothing, so both
    // the last step and main may call this.
    if (CStratInterf* screen = Screen())
      screen->GetTaskManager()->SetTask(nullptr);
    harness.reset();
  }
};

// Selects the stack, shows it, and clicks the cell: the walk shows.
void ShowWalk(SVisitGame& game, const SVisitSite& visit, zvtest::SceneKit& kit)
{
  game.Screen()->SelectStack(visit.stack);
  // The view is centred before the cell's point is asked for, as that point depends on what the
  // view shows.
  game.Screen()->GetIsoInterface()->CenterOn(SIsoCell{visit.cell.x, visit.cell.y});
  const std::optional<POINT> at = zvtest::ScreenPointOfCell(visit.cell);
  if (!at)
  {
    kit.Fail("the site is not on the screen");
    return;
  }
  zvtest::SceneKit::Click(*at);
}

// Clicks the site again without selecting or centring, so the walk already on show is the one
// confirmed. The point is worked out anew and not remembered from the first click.
void ClickSite(const SVisitSite& visit, zvtest::SceneKit& kit)
{
  const std::optional<POINT> at = zvtest::ScreenPointOfCell(visit.cell);
  if (at)
    zvtest::SceneKit::Click(*at);
  else
    kit.Fail("the site is not on the screen");
}

// The steps of one walk to a site: the walk shows, the second click walks
// there and the server's visit opens the screen.
template <class SiteScreen>
void AddWalkSteps(zvtest::LoopScript& script, SVisitGame& game, zvtest::SceneKit& kit, int site,
                  const char* shot)
{
  // The picture's name is put into the step's name, so the four walks can be told apart when one
  // of them gives up. The index is captured by copy because it is a parameter that is gone when
  // the step runs.
  script.Add(std::string("a click on the site shows the walk of the stack beside it (") + shot + ")",
             [&, site]
             {
               if (script.IsStepStart())
                 ShowWalk(game, game.sites[static_cast<std::size_t>(site)], kit);
               // The first click has worked when the stack is still selected and its path is
               // valid. A second click made earlier would have no walk to confirm.
               CTaskSelectUnit* task = game.Selection();
               return task != nullptr && task->GetMovePath().IsValid() && zvtest::SceneKit::Presented() &&
                      script.StepAge() > 300;
             });
  script.Add(std::string("a second click walks there and the visit opens the screen (") + shot + ")",
             [&, site, shot]
             {
               if (script.IsStepStart())
                 ClickSite(game.sites[static_cast<std::size_t>(site)], kit);
               SiteScreen* screen = game.Site<SiteScreen>();
               // The screen is there only after the walk and the server's answer, so null is the
               // normal state for a while.
               if (screen == nullptr || !zvtest::SceneKit::Presented() || script.StepAge() < 800)
                 return false;
               const SmartPtr<CInterfManager> interfaces = CInterfManager::Get();
               // Something else may lie over the site's screen at first. Enter is then pressed
               // again at intervals until the site is on top, and the picture waits, so it never
               // shows the site half covered.
               if (interfaces->GetTopInterface() != screen)
               {
                 // What the site tells at the first look is answered.
                 if (script.Every(600))
                   zvtest::SceneKit::PressKey(SDLK_RETURN);
                 return false;
               }
               return kit.Shoot(shot);
             });
}

// A drop answered yes: the release, then Enter for the question, once, on
// the first pass after the question has had time to open (a pass may take
// longer than a moment in a slow tree).
void AddAnsweredDrop(zvtest::LoopScript& script, const char* name, const POINT& at,
                     std::function<bool()> done)
{
  // The point is captured by reference because an earlier step sets it while the script runs; a
  // copy made now would still be (0, 0). The flag lives in the function itself, so each drop has
  // its own.
  script.Add(name,
             [&script, &at, done, answered = false]() mutable
             {
               if (script.IsStepStart())
               {
                 zvtest::SceneRelease(at);
                 answered = false;
               }
               else if (!answered && script.StepAge() > 400)
               {
                 zvtest::SceneKit::PressKey(SDLK_RETURN);
                 answered = true;
               }
               return answered && script.StepAge() > 500 && done();
             });
}

// The first place of the group whose unit the player may train; -1 when
// there is none.
int VisitTrainablePlace(const CDDStackGroup& group, const IKelmoraObjectMap* map, const CKelmoraID& player)
{
  for (int position = 0; position < CDDUnitGroup::kPositionCount; ++position)
  {
    const CKelmoraID* unit = group.GetShownUnit(position);
    // A result of 0 means the unit can be trained; any other value passes it over. Free places
    // have no unit and are skipped.
    if (unit != nullptr && CheckCanTrainUnit(map, player, *unit) == 0)
      return position;
  }
  return -1;
}

// Leaves a site's screen with Esc. It waits until the map is on top and can be played on, because
// the next walk starts by selecting a stack there.
void AddClosingStep(zvtest::LoopScript& script, SVisitGame& game, const char* name)
{
  script.Add(name,
             [&]
             {
               if (script.IsStepStart())
                 zvtest::SceneKit::PressKey(SDLK_ESCAPE);
               const SmartPtr<CInterfManager> interfaces = CInterfManager::Get();
               return game.Playing() && interfaces->GetTopInterface() == game.Screen() &&
                      zvtest::SceneKit::Presented() && script.StepAge() > 500;
             });
}
}

// Lists the visits as steps inside the function given to RunGame, in the order merchant, tower,
// mercenary camp and training camp. Gold carries over from one site to the next, so each step
// reads the bank anew before it trades. Too few arguments return 2, and a failing run returns 1.
int main(int argc, char** argv)
{
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: site_visit_scene <EXE folder> <work folder>\n");
    return 2;
  }
  zvtest::SceneKit kit(argv[2]);
  const std::string saves = kit.Work() + "/saves";
  // The folder is emptied first, so that saves of an earlier run can't take part in this one.
  fs::remove_all(saves);
  fs::create_directories(saves);
  SVisitGame game;
  std::string gaveUp;
  // Set by the step that picks something up and read by the step that drops it. They are declared
  // out here because both steps refer to them when they run, and each new drag overwrites them.
  int goldBefore = 0;
  int price = 0;
  CKelmoraID spell;
  int place = -1;
  POINT at{0, 0};
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        // The turn's report (kBeginTurn) is another run's: the map shows at once.
        InstallScreens({ScreenKind::kStrategic, ScreenKind::kIllusion, ScreenKind::kLootRuin,
                        ScreenKind::kOccupyCity, ScreenKind::kPickUpBag, ScreenKind::kNobleResult,
                        ScreenKind::kSite, ScreenKind::kSiteVisit, ScreenKind::kManageStack,
                        ScreenKind::kExchange, ScreenKind::kCityStack, ScreenKind::kPickUpDrop,
                        ScreenKind::kOpenBag});
        CKelmora& application = CKelmora::GetInstance();
        // Without this, Quit at the end could stop at a question that no step answers.
        application.SetQuitConfirm(false);
        zvtest::LoopScript script;
        // The game phase is created through the application, so the script waits until its menu
        // phase exists.
        script.Add("the program has started", [&] { return application.GetMenuPhase() != nullptr; });
        script.Add("the skirmish shows its map with a stack near each site",
                   [&]
                   {
                     // All the work is done on the first pass and in this order: the file is
                     // written, then the harness is made from it and started. Later passes only
                     // wait for a map that can be played on.
                     if (script.IsStepStart())
                     {
                       const std::string file = kit.Work() + "/visits.sg";
                       if (!game.WriteScenario(file))
                         kit.Fail("the scenario with the stacks near the sites was not written");
                       application.SetGameKind(true, false);
                       game.harness = std::make_unique<zvtest::CSkirmishStart>(
                           saves,
                           [&](CKelClient* client, bool newGame)
                           { return application.CreateGamePhase(client, newGame); },
                           file);
                       if (!game.harness->Start(false))
                         kit.Fail("the skirmish did not start");
                       else
                         game.harness->GetClient()->GetCommandQueue()->RemoveNotify(game.harness.get());
                     }
                     return game.Playing() && zvtest::SceneKit::Presented() && script.StepAge() > 800;
                   });

        // The merchant.
        AddWalkSteps<CSiteMerchantInterf>(script, game, kit, 0, "merchant");
        // Asks for the screen at each use, since none exists while the steps are being added. The
        // steps below use the result without a test because the walk step ends only when this
        // screen is on top.
        auto merchant = [&] { return game.Site<CSiteMerchantInterf>(); };
        auto stackItems = [&] { return merchant()->GetSide()->GetInventory(); };
        script.Add("a potion of the goods held over the stack's inventory shows its price",
                   [&]
                   {
                     CDDMerchantInvDisplay* goods = merchant()->GetGoods();
                     if (script.IsStepStart())
                     {
                       // The goods are searched for the type, as their order depends on the
                       // merchant. A line below 0 means he doesn't have it, and there is nothing
                       // to pick up.
                       const int line = goods != nullptr ? goods->LineOf(kVisitPotion) : -1;
                       if (line < 0)
                       {
                         kit.Fail("the merchant sells no potion");
                         return false;
                       }
                       const IItem* type = FindItemType(kVisitPotion);
                       // Only the gold part of the value is kept, and a type without a value
                       // counts as 0. The next step expects the bank to fall by exactly this
                       // amount.
                       price = type && type->GetValue() ? type->GetValue()->Get(0) : 0;
                       goldBefore = game.Gold();
                       at = zvtest::SceneCentre(stackItems()->GetListRect());
                       // The potion is picked up at the middle of its line and carried to the
                       // target with the button still down. The release belongs to the next step,
                       // so the price can be shot in between.
                       zvtest::SceneGrab(zvtest::SceneLineCentre(goods->GetListRect(), line, kVisitCell), at);
                       return false;
                     }
                     return merchant()->GetDragSource() == goods && zvtest::SceneKit::Presented() &&
                            script.StepAge() > 300 && kit.Shoot("merchant-buy-over");
                   });
        AddAnsweredDrop(script, "the potion dropped there is bought with Enter", at,
                        [&]
                        {
                          const CInventoryCounter* counter = stackItems()->GetCounter();
                          // Three signs have to agree: one potion in the stack, the exact price
                          // gone from the bank, and no drag left. If the price were 200, a bank of
                          // 3000 would have to show 2800.
                          return counter != nullptr && counter->CountOf(kVisitPotion) == 1 &&
                                 game.Gold() == goldBefore - price && merchant()->GetDragSource() == nullptr;
                        });
        script.Add("the stack carries the potion and the gold is less",
                   [&] { return zvtest::SceneKit::Presented() && kit.Shoot("merchant-bought"); });
        script.Add(
            "the scroll held over the goods shows what it sells for",
            [&]
            {
              if (script.IsStepStart())
              {
                // The line is looked up by the item's id after the purchase, which may have moved
                // the scroll.
                const int line = stackItems()->GetCounter()->LineOfItem(game.sold);
                // Read again, because the potion has been paid for since the last reading.
                goldBefore = game.Gold();
                at = zvtest::SceneCentre(merchant()->GetGoods()->GetListRect());
                zvtest::SceneGrab(zvtest::SceneLineCentre(stackItems()->GetListRect(), line, kVisitCell), at);
                return false;
              }
              // The drag now starts from the stack's own list, and the picture also waits until
              // the feedback text isn't empty.
              return merchant()->GetDragSource() == stackItems() &&
                     std::string(merchant()->GetFeedbackText()).size() > 0 && zvtest::SceneKit::Presented() &&
                     script.StepAge() > 300 && kit.Shoot("merchant-sell-over");
            });
        AddAnsweredDrop(script, "the scroll dropped there is sold with Enter", at,
                        [&]
                        {
                          const CInventoryCounter* counter = stackItems()->GetCounter();
                          // A line number at or past the counter's size means the item is no
                          // longer listed. The gold need only be more than before, as the scene
                          // doesn't work out what the merchant pays.
                          return counter != nullptr && counter->LineOfItem(game.sold) >= counter->GetSize() &&
                                 game.Gold() > goldBefore;
                        });
        script.Add("the scroll is gone and the gold is more",
                   [&] { return zvtest::SceneKit::Presented() && kit.Shoot("merchant-sold"); });
        AddClosingStep(script, game, "Esc leaves the merchant for the map");

        // The mage tower.
        AddWalkSteps<CSiteMageInterf>(script, game, kit, 1, "tower");
        auto tower = [&] { return game.Site<CSiteMageInterf>(); };
        script.Add("a spell is held over the list of spells bought",
                   [&]
                   {
                     CDDMageInvDisplay* spells = tower()->GetSpells();
                     if (script.IsStepStart())
                     {
                       if (spells == nullptr || spells->GetLineCount() == 0)
                       {
                         kit.Fail("the tower offers no spell");
                         return false;
                       }
                       // The tower's first spell is taken, whichever it is, and remembered so that
                       // the next step can look for it by id.
                       spell = spells->GetIds()[0];
                       const TStrategicSpell* record = GetGlobalSpell(spell);
                       price = record && record->GetBuyCost() ? record->GetBuyCost()->Get(0) : 0;
                       goldBefore = game.Gold();
                       // The target is the area for bought spells, which the screen gives as a
                       // rectangle, so no line has to be picked there.
                       at = zvtest::SceneCentre(tower()->GetBoughtRect());
                       zvtest::SceneGrab(zvtest::SceneCentre(spells->GetListBox()->GetItemRect(0)), at);
                       return false;
                     }
                     return tower()->GetDragSource() == spells && zvtest::SceneKit::Presented() &&
                            script.StepAge() > 300 && kit.Shoot("tower-spell-over");
                   });
        AddAnsweredDrop(script, "the spell dropped there is bought with Enter", at,
                        [&]
                        {
                          // The purchase is checked on both sides: the player's known spells in
                          // the game's map contain the spell, and the tower's list has dropped it.
                          // The player is looked up on each pass and not kept.
                          const CKelPlayer* player = FindObjectAs<CKelPlayer>(game.Map(), &game.human);
                          const CPlayerKnownSpells* known = GetPlayerKnownSpells(player, game.Map());
                          return known != nullptr && known->Contains(spell) &&
                                 game.Gold() == goldBefore - price && tower()->GetSpells()->LineOf(spell) < 0;
                        });
        script.Add("the tower no longer offers the spell and the gold is less",
                   [&] { return zvtest::SceneKit::Presented() && kit.Shoot("tower-spell-bought"); });
        script.Add(
            "the known spells' button opens the book of the spells the player knows",
            [&]
            {
              if (script.IsStepStart())
                zvtest::SceneKit::Click(zvtest::SceneKit::CentreOf(tower()->GetDialog(), "BTN_KNOWN_SPELL"));
              // The book is a task of the tower's own task manager and not of the map's. The map's
              // top task is still the visit, which is why the tower can be found behind the open
              // book.
              auto* book = dynamic_cast<CTaskOpenInterf<CSpellKnownInterf, CPhaseGame>*>(
                  tower()->GetTaskManager()->PeekTask());
              return book != nullptr && CInterfManager::Get()->GetTopInterface() == book->GetScreen() &&
                     zvtest::SceneKit::Presented() && script.StepAge() > 500 && kit.Shoot("tower-known");
            });
        script.Add("Esc closes the book back to the tower",
                   [&]
                   {
                     if (script.IsStepStart())
                       zvtest::SceneKit::PressKey(SDLK_ESCAPE);
                     // Esc has to close the book alone. The tower must be on top again, as the
                     // step after this sends the Esc that leaves it.
                     return CInterfManager::Get()->GetTopInterface() == tower() &&
                            zvtest::SceneKit::Presented() && script.StepAge() > 500;
                   });
        AddClosingStep(script, game, "Esc leaves the tower for the map");

        // The mercenary camp.
        AddWalkSteps<CSiteMercenaryInterf>(script, game, kit, 2, "camp");
        auto camp = [&] { return game.Site<CSiteMercenaryInterf>(); };
        script.Add("a unit of the camp held over a free place shows its price",
                   [&]
                   {
                     CDDMercenaryInvDisplay* units = camp()->GetUnits();
                     if (script.IsStepStart())
                     {
                       // The free place is chosen before the drag and kept, because the next step
                       // checks that same place for the hired unit.
                       place = zvtest::SceneFreePlace(*camp()->GetGroup());
                       if (units == nullptr || units->GetLineCount() == 0 || place < 0)
                       {
                         kit.Fail("the camp offers no unit or the stack has no room");
                         return false;
                       }
                       // The camp's list holds ids of unit types, so the price comes from the
                       // soldier type's enrol cost. A type that isn't a soldier, or has no cost,
                       // counts as 0.
                       IUsSoldier* soldier = CastToSoldier(FindGameUnitType(units->GetIds()[0]));
                       price = soldier && soldier->GetEnrollCost() ? soldier->GetEnrollCost()->Get(0) : 0;
                       goldBefore = game.Gold();
                       at = zvtest::SceneCentre(camp()->GetGroup()->GetPositionRect(place));
                       zvtest::SceneGrab(zvtest::SceneCentre(units->GetListBox()->GetItemRect(0)), at);
                       return false;
                     }
                     return camp()->GetDragSource() == units && zvtest::SceneKit::Presented() &&
                            script.StepAge() > 300 && kit.Shoot("camp-unit-over");
                   });
        AddAnsweredDrop(script, "the unit dropped there is hired with Enter", at,
                        [&]
                        {
                          // The unit has to stand in the chosen place, the exact price has to be
                          // gone and the drag has to be over. A unit that is still only carried
                          // doesn't count.
                          return camp()->GetGroup()->GetShownUnit(place) != nullptr &&
                                 game.Gold() == goldBefore - price && camp()->GetDragSource() == nullptr;
                        });
        script.Add("the hired unit stands in the stack and the gold is less",
                   [&] { return zvtest::SceneKit::Presented() && kit.Shoot("camp-hired"); });
        AddClosingStep(script, game, "Esc leaves the camp for the map");

        // The training camp.
        AddWalkSteps<CSiteTrainingCampInterf>(script, game, kit, 3, "training");
        auto training = [&] { return game.Site<CSiteTrainingCampInterf>(); };
        script.Add("a unit of the stack held over the drill master",
                   [&]
                   {
                     CDDStackGroup* group = training()->GetGroup();
                     if (script.IsStepStart())
                     {
                       // The scenario put a soldier beside this stack's leader so that there is
                       // someone to train. The place is still searched for, since the rules decide
                       // which unit may be trained.
                       place = VisitTrainablePlace(*group, game.Map(), game.human);
                       if (place < 0)
                       {
                         kit.Fail("the stack at the training camp has no unit to train");
                         return false;
                       }
                       goldBefore = game.Gold();
                       // The unit is dropped on a picture of the dialog and not on a list, so the
                       // target is found by the control's name.
                       at = zvtest::SceneKit::CentreOf(training()->GetDialog(), "IMG_TRAINING");
                       zvtest::SceneGrab(zvtest::SceneCentre(group->GetPositionRect(place)), at);
                       return false;
                     }
                     return training()->GetDragSource() == group && zvtest::SceneKit::Presented() &&
                            script.StepAge() > 300 && kit.Shoot("training-unit-over");
                   });
        AddAnsweredDrop(script, "the unit dropped there is trained with Enter", at,
                        [&]
                        {
                          // The price of the training isn't worked out, so any loss of gold
                          // serves, together with the box on top. Both are needed: the box tells
                          // the result and the gold shows that it was paid for.
                          return dynamic_cast<CPostTrainingMsgBox*>(
                                     CInterfManager::Get()->GetTopInterface()) != nullptr &&
                                 game.Gold() < goldBefore;
                        });
        script.Add("a box tells the unit's new experience beside its whole portrait",
                   [&]
                   {
                     // The picture comes first, and the portrait is checked on the pass that took
                     // it. The step ends there in either case, so a cut portrait is reported once
                     // and can be seen in the picture.
                     if (!zvtest::SceneKit::Presented() || !kit.Shoot("training-box"))
                       return false;
                     auto* box = dynamic_cast<CPostTrainingMsgBox*>(CInterfManager::Get()->GetTopInterface());
                     if (box == nullptr ||
                         !zvtest::SceneKit::ShowsWholePicture(box->GetDialog(), "IMG_UNIT_FACE"))
                       kit.Fail("the trained unit's portrait is cut by its box");
                     return true;
                   });
        script.Add("Enter closes the box over the camp, the gold less",
                   [&]
                   {
                     if (script.IsStepStart())
                       zvtest::SceneKit::PressKey(SDLK_RETURN);
                     // The camp's screen must be back on top before the picture, so that it shows
                     // the gold after the training with no box over it.
                     return CInterfManager::Get()->GetTopInterface() == training() &&
                            zvtest::SceneKit::Presented() && script.StepAge() > 500 &&
                            kit.Shoot("training-done");
                   });
        AddClosingStep(script, game, "Esc leaves the training camp for the map");
        script.Add("the game ends",
                   [&]
                   {
                     // The game is taken down while the application still runs, and only then is
                     // the application told to quit.
                     game.End();
                     application.Quit();
                     return true;
                   });
        // The steps run here and not while they are added. The text this returns is passed to
        // Finish after RunGame is over.
        gaveUp = script.Run(shell, 60000);
        // Needed when the script gives up before its last step; after a full run it finds nothing
        // left to end.
        game.End();
        return 0;
      },
      argv[1]);
  // Finish is called even when the run itself failed, so the pictures and faults gathered so far
  // are still reported. A failing run then overrides its status with 1.
  const int status = kit.Finish(gaveUp, "visits-");
  return code == 0 ? status : 1;
}
