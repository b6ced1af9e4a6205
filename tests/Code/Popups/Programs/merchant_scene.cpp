// The merchant's screen of a skirmish on a virtual X screen, as a player
// uses it: the game starts up to its menus; a client receives the skirmish
// "The Great March" as the server would send it, with an item the merchant
// "The Copper Lantern" buys given to the human player's stack. The screen
// opens from the map's maker of site screens; a piece of the merchant's
// goods is dragged onto the stack's inventory (its price shows), bought
// with Enter, and the stack's item is dropped on the goods (its price
// shows) and sold. The scene answers each request as the server would: it
// makes the change in the server's copy and refreshes the objects from it;
// the screen then shows the new goods, items and gold. Each picture is saved and compared with a
// screenshot. Run by run-on-xvfb.sh:
//   merchant_scene <installation EXE folder> <work folder>
#include "App/Phases/CPhaseGame.h"
#include "App/Screens/ScreenMakers.h"
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/CCurrency.h"
#include "Base/Shell/CUIManager.h"
#include "Data/Items/IItem.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/World/CGlobalVariables.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Tasks/CTaskManager.h"
#include "LoopScript.h"
#include "Popups/DragDrop/Inventories/CDDMerchantInvDisplay.h"
#include "Popups/DragDrop/Inventories/CDDStackInventoryDisplay.h"
#include "Popups/DragDrop/Inventories/CInventoryCounter.h"
#include "Popups/DragDrop/Inventories/ItemTypes.h"
#include "Popups/Install/InstallScreens.h"
#include "Popups/Sites/Rules/MerchantPrices.h"
#include "Popups/Sites/Screens/CSiteMerchantInterf.h"
#include "Popups/Stacks/StackSide.h"
#include "Popups/Tasks/CTaskOpenInterfParam.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelItemList.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/Items/CVisitorCreateItem.h"
#include "Scenario/Visitors/Items/CVisitorDestroyItem.h"
#include "Scenario/Visitors/Sites/CVisitorMerchantDelItem.h"
#include "SceneSteps.h"
#include "Server/Actions/ActionChecks.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/Selling.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
// Runs a purchase and then a sale through polled steps that share main's local variables. In both,
// a step grabs an item and records what is expected, the next drops it, waits for the client's
// request and plays the server by changing game.server and refreshing the client, and a third
// waits until the screen and gold agree. The sale needs the item that GiveSellable put into the
// stack while the skirmish was being prepared. Both trades use the one price read when the goods
// were grabbed, while goldBefore is read anew for each.
const std::vector<std::string> kShots = {"screen", "buy-over", "bought", "sell-over", "sold"};
const CKelmoraID kMerchantSceneSite("S203SI0001");
// Cell size handed to SceneLineCentre to turn a line's index into a point; the goods and the
// stack's inventory both use it.
constexpr int kMerchantSceneCell = 40;

std::string g_work;
std::vector<std::string> g_failures;

// A new item of the stack that the merchant buys; invalid when none.
CKelmoraID GiveSellable(CKelmoraScenarioMap& map, const CKelmoraID& stackId, const CKelmoraID& player)
{
  // Tries the item types in table order: it creates one in the stack, asks the selling rule about
  // it, and destroys it again if the merchant refuses. The stack thus ends with at most one item
  // more than before.
  const TItemTypeList* types = LoadedTable(&CGlobalData::GetItemTypes);
  const CKelStack* stack = FindObjectAs<CKelStack>(&map, &stackId);
  // With no table the iterator is only default-made, so the condition tests types before comparing
  // it with End().
  for (auto it = types ? types->Begin() : TItemTypeList::const_iterator();
       stack && types && it != types->End(); ++it)
  {
    // Nothing was added in this case, so the last item would be one the stack already had, and the
    // destroy below would remove it.
    if (!ApplyCreateItem(stackId, it->first, &map, 1))
      continue;
    const CKelInventory* inventory = stack->GetInventory();
    // Relies on a new item being added at the end of the inventory: with three items before, the
    // new one is at index 3, which is the count of 4 less 1.
    const CKelmoraID item = *inventory->GetItemAt(inventory->GetItemCount() - 1);
    if (CheckItemSellable(&map, player, item, kMerchantSceneSite))
      return item;
    ApplyDestroyItem(stackId, item, &map, 1);
  }
  return CKelmoraID();
}

}

int main(int argc, char** argv)
{
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: merchant_scene <EXE folder> <work folder>\n");
    return 2;
  }
  g_work = argv[2];
  std::filesystem::create_directories(g_work);
  // The kind kSite is the one the open step asks for, so it has to be installed before the game
  // runs.
  InstallScreens(
      {ScreenKind::kBriefing, ScreenKind::kBriefingInGame, ScreenKind::kSite, ScreenKind::kSiteVisit});
  zvtest::SceneGame game;
  CSiteMerchantInterf* screen = nullptr;
  CKelmoraID human;
  CKelmoraID stack;
  CKelmoraID sold;
  CKelmoraID bought;
  // The goods are listed by type, while an item in the stack has its own id; hence a type for the
  // purchase beside the id in bought.
  CKelmoraID boughtType;
  int goldBefore = 0;
  int price = 0;
  int sent = 0;
  int presses = 0;
  POINT at{0, 0};
  std::string gaveUp;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        zvtest::LoopScript steps;
        auto shot = [&](const char* name)
        { return zvtest::SceneShotWhenShown(steps, screen, g_work, name, g_failures); };
        auto map = [&] { return game.phase->GetObjectMap(); };
        // Asks the screen for the list at each call, so no step keeps a pointer from an earlier
        // one.
        auto stackList = [&] { return screen->GetSide()->GetInventory(); };
        zvtest::SceneAddMenusStep(steps);
        zvtest::SceneAddSkirmishStart(
            steps, game, "the skirmish starts with an item the merchant buys", g_failures,
            "the skirmish gives no item the merchant buys",
            [&](CKelmoraScenarioMap& scenario, const CKelmoraID& player)
            {
              // Comes first because it sets stack, which GiveSellable needs to place the item.
              if (!zvtest::SceneFirstStackWithGold(scenario, player, 1000, human, stack))
                return false;
              sold = GiveSellable(scenario, stack, player);
              // GiveSellable returns an invalid id when no type passes, which makes the start fail
              // with the message above.
              return sold.IsValid();
            });
        zvtest::SceneAddOpenStep(steps, game, "the merchant's screen opens from the map's maker",
                                 ScreenKind::kSite, kMerchantSceneSite, stack, screen, g_failures,
                                 "no merchant's screen for the site", [&] { return shot("screen"); });
        zvtest::SceneAddStep(
            steps, "a piece of the goods held over the stack's inventory shows its price",
            [&]
            {
              CDDMerchantInvDisplay* goods = screen->GetGoods();
              if (steps.IsStepStart())
              {
                if (goods == nullptr || goods->GetLineCount() == 0)
                {
                  g_failures.push_back("the merchant shows no goods");
                  return false;
                }
                boughtType = goods->GetIds()[0];
                const IItem* type = FindItemType(boughtType);
                // Entry 0 of the value is the gold; a type without a value counts as price 0.
                price = type && type->GetValue() ? type->GetValue()->Get(0) : 0;
                goldBefore = zvtest::ScenePlayerGold(map(), human);
                // The target is kept in at, because the next step releases the button at the same
                // point.
                at = zvtest::SceneCentre(stackList()->GetListRect());
                zvtest::SceneGrab(zvtest::SceneLineCentre(goods->GetListRect(), 0, kMerchantSceneCell), at);
                return false;
              }
              // The price is searched for as digits inside the text, so the words around it do not
              // matter: for a price of 150 the text must contain "150".
              if (screen->GetDragSource() != goods ||
                  std::string(screen->GetFeedbackText()).find(std::to_string(price)) == std::string::npos)
                return false;
              return shot("buy-over");
            });
        zvtest::SceneAddStep(
            steps, "the piece dropped there is bought with Enter",
            [&]
            {
              if (steps.IsStepStart())
              {
                // Set before the release so that only a request made from now on ends the wait;
                // presses starts again at 0 because the sale uses the same counter.
                sent = game.host.sent;
                presses = 0;
                zvtest::SceneRelease(at);
                return false;
              }
              // Returns false until the request is out. What follows then runs once, as both ways
              // out return true, so the piece is not paid for twice.
              if (!zvtest::SceneAnswerUntilSent(steps, game, sent, presses))
                return false;
              // The server's answer: the piece leaves the goods
              // for the stack, and the player pays.
              CKelmoraScenarioMap* server = game.server.get();
              const CKelItemList* items = GetItemList(server);
              // Taken before ApplyCreateItem, so that it is the id the new item receives. Creating
              // another item in between would make it name the wrong one.
              bought = items ? items->MakeNewId() : CKelmoraID();
              // Stops at the first refusal and skips the refresh, so the client shows none of a
              // half-made purchase.
              if (items == nullptr || !ApplyMerchantDelItem(kMerchantSceneSite, boughtType, server, 1) ||
                  !ApplyCreateItem(stack, boughtType, server, 1) ||
                  !ChangePlayerBank(server, human, zvtest::SceneGold(price), true))
              {
                g_failures.push_back("the server's copy refuses the purchase");
                return true;
              }
              // The player carries the gold, the stack its inventory and the site its goods; the
              // new item and the item list go along because the client does not have that item
              // yet.
              game.ServerRefresh({human, stack, kMerchantSceneSite, bought, *items->GetId()});
              return true;
            });
        zvtest::SceneAddStep(steps, "the stack carries the piece and the gold is less",
                             [&]
                             {
                               const CInventoryCounter* counter = stackList()->GetCounter();
                               // Also waits for the drag to end, since the next step starts
                               // another one from the stack's list.
                               if (counter == nullptr || counter->CountOf(boughtType) < 1 ||
                                   zvtest::ScenePlayerGold(map(), human) != goldBefore - price ||
                                   screen->GetDragSource())
                                 return false;
                               return shot("bought");
                             });
        zvtest::SceneAddStep(
            steps, "the stack's item held over the goods shows what it sells for",
            [&]
            {
              if (steps.IsStepStart())
              {
                // Looked up only now, because the purchase has just changed the inventory and may
                // have moved the item to another line.
                const int line = stackList()->GetCounter()->LineOfItem(sold);
                at = zvtest::SceneCentre(screen->GetGoods()->GetListRect());
                // Read again after the purchase, so that the sale is measured by itself: 1000 gold
                // less 150 leaves 850, and the sale must then bring it to 1000.
                goldBefore = zvtest::ScenePlayerGold(map(), human);
                zvtest::SceneGrab(
                    zvtest::SceneLineCentre(stackList()->GetListRect(), line, kMerchantSceneCell), at);
                return false;
              }
              // Asks only that some text shows, not for a certain amount.
              if (screen->GetDragSource() != stackList() || std::string(screen->GetFeedbackText()).empty())
                return false;
              return shot("sell-over");
            });
        zvtest::SceneAddStep(steps, "the item dropped there is sold with Enter",
                             [&]
                             {
                               if (steps.IsStepStart())
                               {
                                 sent = game.host.sent;
                                 presses = 0;
                                 zvtest::SceneRelease(at);
                                 return false;
                               }
                               if (!zvtest::SceneAnswerUntilSent(steps, game, sent, presses))
                                 return false;
                               // The server's answer: the item is gone and paid.
                               CKelmoraScenarioMap* server = game.server.get();
                               // The last argument of ChangePlayerBank sets the direction: true
                               // took the price in the purchase, false pays it here.
                               if (!ApplyDestroyItem(stack, sold, server, 1) ||
                                   !ChangePlayerBank(server, human, zvtest::SceneGold(price), false))
                                 g_failures.push_back("the server's copy refuses the sale");
                               // The merchant is not in this list, because the answer leaves the
                               // goods as they were.
                               game.ServerRefresh({human, stack, *GetItemList(server)->GetId()});
                               return true;
                             });
        zvtest::SceneAddStep(steps, "the sold item is gone and the gold is more",
                             [&]
                             {
                               const CInventoryCounter* counter = stackList()->GetCounter();
                               // The item counts as gone once its line is no longer below
                               // GetSize(); a lower number means the counter still finds it.
                               if (counter == nullptr || counter->LineOfItem(sold) < counter->GetSize() ||
                                   zvtest::ScenePlayerGold(map(), human) != goldBefore + price)
                                 return false;
                               return shot("sold");
                             });
        zvtest::SceneAddClosingSteps(steps, game);
        // Gives the name of a step that did not finish; it is kept outside the callback, whose own
        // result is 0 either way.
        gaveUp = steps.Run(shell);
        game.End();
        return 0;
      },
      argv[1]);
  // The names passed to shot must match kShots, which is the list of pictures handed over here.
  return zvtest::SceneFinish(code, gaveUp, g_failures, g_work, kShots, "merchant-");
}
