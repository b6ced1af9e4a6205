// The diplomacy screen of a skirmish on a virtual X screen, as a player
// uses it: the game starts up to its menus; a client receives the skirmish
// "The Great March" as the server would send it, the player at peace with a
// computer player, with gold and an item in the capital. The diplomacy
// screen opens with the lords' portraits and the relation gauges; the
// computer player is chosen; an alliance is proposed, the waiting box
// shows and the answer comes as the server would send it; gold is given in
// whole gift units; an item is offered for trade at its price and the
// answer comes back. Each picture is saved and compared with a screenshot.
// Run by run-on-xvfb.sh:
//   diplo_scene <installation EXE folder> <work folder>
#include "App/Phases/CPhaseGame.h"
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/CCurrency.h"
#include "Base/Shell/CUIManager.h"
#include "Client/Commands/CCmdAcceptAllianceMsg.h"
#include "Client/Commands/CCmdProposeTradeMsg.h"
#include "Client/Commands/CCmdTradeAcceptMsg.h"
#include "Client/Session/CCommandQueue.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Overlays/CCursor.h"
#include "LoopScript.h"
#include "Popups/Diplomacy/Screens/CDiploMsgBox.h"
#include "Popups/Diplomacy/Trade/CGiveResInterf.h"
#include "Popups/Diplomacy/Trade/COfferInterf.h"
#include "Popups/Diplomacy/Trade/CTradeItemInterf.h"
#include "Popups/Diplomacy/Trade/CTradePriceInterf.h"
#include "Popups/Diplomacy/Trade/CTradeSpellInterf.h"
#include "Popups/Diplomacy/View/CDiplomacyInterf.h"
#include "Popups/Install/InstallScreens.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Players/CKelDiplomacy.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Visitors/Diplomacy/CVisitorDiploAlliance.h"
#include "Scenario/Visitors/Diplomacy/CVisitorDiploCurrent.h"
#include "Scenario/Visitors/Items/CVisitorCreateItem.h"
#include "Scenario/Visitors/Players/CVisitorPlayerAddKnownSpell.h"
#include "SceneGame.h"
#include "SceneGold.h"
#include "SceneKit.h"
#include "SceneSteps.h"
#include "Server/Actions/ActionChecks.h"
#include "Server/Rules/SpellChoices.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
// Each name is also passed to shotOf in one step below, and SceneFinish gets the list with the
// prefix "diplo-". The two places have to be changed together.
const std::vector<std::string> kShots = {"screen", "other-lord", "propose",    "waiting",    "alliance",
                                         "give",   "gift",       "trade",      "price",      "trade-answer",
                                         "offer",  "no-gold",    "spell-book", "spell-price"};

// Taken from argv[2] at the start of main, before the steps that save pictures into it.
std::string g_work;
std::vector<std::string> g_failures;

// Only notes the fault; it does not end the step. The caller still decides by its return value
// whether the script goes on or waits.
void DiploSceneFail(const std::string& what)
{
  g_failures.push_back(what);
}

// Gives null while the top window is of another type, so a step can call it in every pass until
// the window it expects has come up.
template <class T> T* DiploSceneTopAs()
{
  return dynamic_cast<T*>(zvtest::SceneTop());
}

// A player of the scenario other than the human one and with a race order place.
CKelmoraID DiploSceneOther(CKelmoraScenarioMap& scenario, const CKelmoraID& human)
{
  // A missing list is handled in the loop itself: the null test stands before End in the
  // condition, and the iterator is then just a default one that is never read.
  const CKelPlayerList* players = GetPlayerList(&scenario);
  for (auto it = players != nullptr ? players->Begin() : CKelPlayerList::const_iterator();
       players != nullptr && it != players->End(); ++it)
  {
    if (*it == human)
      continue;
    // Search and change in one: the call sets the relation in the scenario, and its success is
    // what makes the player suitable. After a refusal the next player is tried, so the first
    // accepted one is the only one whose relation is set here.
    if (ApplyDiploCurrent(human, *it, 80, &scenario, 1))
      return *it;
  }
  // An id that is not valid tells the start step that nobody was found.
  return CKelmoraID();
}

// A new item in the capital's store.
CKelmoraID DiploSceneStoreItem(CKelmoraScenarioMap& scenario, const CKelmoraID& human)
{
  const CCapital* capital = GetPlayerCapital(human, &scenario);
  const TItemTypeList* types = LoadedTable(&CGlobalData::GetItemTypes);
  // The tests run from left to right, so the first type is read only from a table that has one.
  // The item is made in the capital itself, and both lords get the same type, the first of the
  // table.
  if (capital == nullptr || types == nullptr || types->Begin() == types->End() ||
      !ApplyCreateItem(*capital->GetId(), types->Begin()->first, &scenario, 1))
    return CKelmoraID();
  const CKelInventory* inventory = capital->GetInventory();
  // Takes the new item to be the last one: with three items before, the count is now 4 and index 3
  // is read. This holds only while new items are added at the end.
  return *inventory->GetItemAt(inventory->GetItemCount() - 1);
}

// The player learns the first spell that may change hands; false when none
// may.
bool DiploSceneLearnSpell(CKelmoraScenarioMap& scenario, const CKelmoraID& human)
{
  const TGlobalTable* spells = LoadedTable(&CGlobalData::GetSpells);
  // The test for a transferable spell comes first, so no other spell is taught. If the player
  // cannot learn one, the loop tries the next, and it stops at the first success. The spell trade
  // near the end of the script needs this spell.
  for (auto it = spells != nullptr ? spells->Begin() : TGlobalTable::const_iterator();
       spells != nullptr && it != spells->End(); ++it)
    if (IsSpellTransferable(it->first) &&
        ApplyPlayerAddKnownSpell(human, it->first, CTurnNumber(), &scenario, 1))
      return true;
  return false;
}

void DiploSceneClick(CDialogInterf* dialog, const char* name)
{
  // A missing button is noted by its name and nothing is clicked, rather than looking for the
  // centre of a control that does not exist.
  if (dialog == nullptr || dialog->FindControl(name) == nullptr)
  {
    DiploSceneFail(std::string("no ") + name);
    return;
  }
  zvtest::SceneKit::Click(zvtest::SceneKit::CentreOf(dialog, name));
}
}

// The steps are lined up and played inside RunGame's callback, and the exit code comes from
// SceneFinish, or is 2 when an argument is missing. Each step starts from the window the one
// before left on top, so their order cannot be changed freely.
int main(int argc, char** argv)
{
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: diplo_scene <EXE folder> <work folder>\n");
    return 2;
  }
  g_work = argv[2];
  std::filesystem::create_directories(g_work);
  // Comes before RunGame, so that the screens are installed by the time the steps press the
  // buttons that open them.
  InstallScreens({ScreenKind::kDiplomacy, ScreenKind::kProposeAlliance, ScreenKind::kAllianceResult,
                  ScreenKind::kGoldGift, ScreenKind::kProposeTrade, ScreenKind::kTradeAccept});
  zvtest::SceneGame game;
  CKelmoraID human;
  // The computer player found at the start. The proposal goes to him, and the messages that stand
  // for the server's answers carry his id.
  CKelmoraID other;
  // The item in the player's own capital, which he offers for a price; the next one lies in the
  // other lord's capital and is offered to the player.
  CKelmoraID item;
  CKelmoraID offered;
  // The host's count of requests as a step began. Some steps wait for it to change, others take a
  // change as a failure.
  int sent = 0;
  std::string gaveUp;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        zvtest::LoopScript steps;
        // Looked up at every call instead of kept, and null while the phase shows something else.
        auto screen = [&] { return dynamic_cast<CDiplomacyInterf*>(game.phase->GetCurrentScreen()); };
        // The window is a parameter, because the pictures of this scene belong to many different
        // windows and boxes.
        auto shotOf = [&](CInterface* shown, const char* name)
        { return zvtest::SceneShotWhenShown(steps, shown, g_work, name, g_failures); };
        // Puts a message straight into the client's queue, as if it had come from the server, with
        // the human player set as its player. It takes a reference that is not const, so callers
        // need a named message.
        auto enqueue = [&](CCommandMsg& command)
        {
          command.SetPlayerId(human);
          game.client->GetCommandQueue()->Enqueue(command);
        };
        // Presses the key once the step's screen has shown, then waits for
        // a request to leave.
        auto pressUntilSent = [&](int key)
        {
          // The count is stored before a key is pressed; a request that left earlier could
          // otherwise pass for this step's own.
          if (steps.IsStepStart())
          {
            sent = game.host.sent;
            return false;
          }
          // Tested before the key, so that no further press follows once the request has gone; it
          // would reach whatever window comes next.
          if (game.host.sent != sent)
            return true;
          // The key is repeated at intervals until something is sent, so a press that comes too
          // early does no harm. Every stands last and is asked only when the other conditions
          // hold.
          if (steps.StepAge() > 300 && zvtest::ScenePresented() && steps.Every(1000))
            zvtest::ScenePress(key);
          return false;
        };
        zvtest::SceneAddMenusStep(steps);
        zvtest::SceneAddStep(
            steps, "the skirmish starts at peace with a computer player",
            [&]
            {
              // Here the later passes come first: they wait until the phase exists and is drawn.
              // The code after this test runs in the first pass only.
              if (!steps.IsStepStart())
                return game.phase != nullptr && zvtest::ScenePresented() && steps.StepAge() > 300;
              // Start calls this with the scenario, and the test below already reads the ids it
              // stores. The player must be known first, then the other lord, as the offered item
              // is made in that lord's capital.
              auto prepare = [&](CKelmoraScenarioMap& scenario, const CKelmoraID& player)
              {
                human = player;
                ChangePlayerBank(&scenario, player, zvtest::SceneGold(1000), false);
                other = DiploSceneOther(scenario, player);
                item = DiploSceneStoreItem(scenario, player);
                // Without another lord the offered id stays as it was, not valid, and the test
                // below reports it.
                if (other.IsValid())
                  offered = DiploSceneStoreItem(scenario, other);
                if (!DiploSceneLearnSpell(scenario, player))
                  DiploSceneFail("no spell may change hands");
              };
              // Start has to stand first in this chain, since it fills the three ids tested after
              // it. The turn begins only when all of them are there.
              if (!game.Start(g_failures, prepare) || !other.IsValid() || !item.IsValid() ||
                  !offered.IsValid())
                DiploSceneFail("the skirmish gives no other player at peace, or no item in the capital");
              else
                game.BeginTurn();
              return false;
            });
        zvtest::SceneAddStep(steps, "the diplomacy screen shows every lord, the own realm chosen",
                             [&]
                             {
                               if (steps.IsStepStart())
                               {
                                 game.phase->ShowDiplomacy();
                                 return false;
                               }
                               CDiplomacyInterf* shown = screen();
                               if (shown == nullptr)
                                 return false;
                               // The size is tested before element 0 is read. The human player has
                               // to be the first entry, with at least one other lord after him.
                               if (shown->GetPlayers().size() < 2 || !(shown->GetPlayers()[0] == human))
                               {
                                 DiploSceneFail("the screen lists the players wrongly");
                                 // Goes on to the next step, as another pass would only note the
                                 // same fault again.
                                 return true;
                               }
                               return shotOf(shown, "screen");
                             });
        zvtest::SceneAddStep(steps, "a click on the other lord's portrait chooses him",
                             [&]
                             {
                               CDiplomacyInterf* shown = screen();
                               if (steps.IsStepStart())
                               {
                                 // Finds the portrait by the lord's position in the list: with him
                                 // third, slot is 2. If he is not listed, slot stays 0, the click
                                 // falls on the first portrait, and the test for the selection
                                 // below does not pass.
                                 std::size_t slot = 0;
                                 for (std::size_t n = 0; n < shown->GetPlayers().size(); ++n)
                                   if (shown->GetPlayers()[n] == other)
                                     slot = n;
                                 zvtest::SceneKit::Click(
                                     zvtest::SceneKit::CentreOf(shown->GetPortraitRect(slot)));
                                 return false;
                               }
                               // The selection is tested first, so the picture cannot be taken
                               // while the former lord is still the chosen one.
                               return shown->GetSelected() == other && shotOf(shown, "other-lord");
                             });
        zvtest::SceneAddStep(steps, "the alliance button asks first",
                             [&]
                             {
                               if (steps.IsStepStart())
                               {
                                 DiploSceneClick(screen()->GetScreenDialog(), "BTN_PROPOSE_ALLIANCE");
                                 return false;
                               }
                               return shotOf(DiploSceneTopAs<CKelmoraMsgBox>(), "propose");
                             });
        zvtest::SceneAddStep(steps, "yes sends the proposal", [&] { return pressUntilSent(SDLK_RETURN); });
        // This box has the same type as the question before it, so the type alone does not tell
        // them apart. The step depends on coming after the one that waits for the request to
        // leave.
        zvtest::SceneAddStep(steps, "a box without buttons waits for the answer",
                             [&] { return shotOf(DiploSceneTopAs<CKelmoraMsgBox>(), "waiting"); });
        zvtest::SceneAddStep(steps, "the computer player's yes shows with its lord",
                             [&]
                             {
                               if (steps.IsStepStart())
                               {
                                 // The alliance is made in the server's copy and refreshed to the
                                 // client before the answer is queued, so the client's map already
                                 // has it when the answer is handled.
                                 ApplyDiploAlliance(human, other, true, game.server.get(), 1);
                                 const CKelDiplomacy* diplomacy = GetDiplomacy(game.server.get());
                                 if (diplomacy != nullptr)
                                   game.ServerRefresh({*diplomacy->GetId()});
                                 // The scene speaks for the computer player here; nothing else in
                                 // the script makes him answer.
                                 CCmdAcceptAllianceMsg answer(human, other, 1);
                                 enqueue(answer);
                                 return false;
                               }
                               // The lord's answer is a CDiploMsgBox, so this cast cannot take the
                               // waiting box for it unless that were of this type too.
                               return shotOf(DiploSceneTopAs<CDiploMsgBox>(), "alliance");
                             });
        zvtest::SceneAddStep(steps, "Enter closes the answer",
                             [&]
                             {
                               // Enter is pressed once, in the first pass. The test after it runs
                               // in every pass until the diplomacy screen is on top again.
                               if (steps.IsStepStart())
                                 zvtest::ScenePress(SDLK_RETURN);
                               return zvtest::SceneTop() == screen();
                             });
        zvtest::SceneAddStep(steps, "the gift screen opens at nothing",
                             [&]
                             {
                               if (steps.IsStepStart())
                               {
                                 DiploSceneClick(screen()->GetScreenDialog(), "BTN_GIVE_RESS");
                                 return false;
                               }
                               CGiveResInterf* give = DiploSceneTopAs<CGiveResInterf>();
                               // The amount is tested before the picture, so a screen that opens
                               // with another amount keeps the step from passing.
                               return give != nullptr && give->GetAmount() == 0 && shotOf(give, "give");
                             });
        zvtest::SceneAddStep(steps, "up twice raises the gift by two gift units",
                             [&]
                             {
                               CGiveResInterf* give = DiploSceneTopAs<CGiveResInterf>();
                               if (steps.IsStepStart())
                               {
                                 // Two presses from 0 have to reach the 200 tested below, so each
                                 // one must add 100. The 1000 gold added at the start covers that.
                                 zvtest::ScenePress(SDLK_UP);
                                 zvtest::ScenePress(SDLK_UP);
                                 return false;
                               }
                               return give != nullptr && give->GetAmount() == 200 && shotOf(give, "gift");
                             });
        // The step ends as soon as the request has left. The scene does not carry the gift out in
        // the server's copy.
        zvtest::SceneAddStep(steps, "OK gives the gold", [&] { return pressUntilSent(SDLK_RETURN); });
        zvtest::SceneAddStep(steps, "the item trade lists the capital's store",
                             [&]
                             {
                               if (steps.IsStepStart())
                               {
                                 if (zvtest::SceneTop() != screen())
                                   return false;
                                 DiploSceneClick(screen()->GetScreenDialog(), "BTN_TRADE_ITEM");
                                 return false;
                               }
                               CTradeItemInterf* trade = DiploSceneTopAs<CTradeItemInterf>();
                               // At least one group must be listed; the item made in the capital
                               // at the start provides it.
                               return trade != nullptr && trade->GetGroupCount() > 0 &&
                                      shotOf(trade, "trade");
                             });
        zvtest::SceneAddStep(steps, "Enter asks the price of the item",
                             [&]
                             {
                               if (steps.IsStepStart())
                               {
                                 zvtest::ScenePress(SDLK_RETURN);
                                 return false;
                               }
                               CTradePriceInterf* price = DiploSceneTopAs<CTradePriceInterf>();
                               // The picture comes first and holds the step until it is taken, so
                               // the check of the item's image below runs just once.
                               if (price == nullptr || !shotOf(price, "price"))
                                 return false;
                               // The item is looked up in the client's map, because its type is
                               // needed to tell which image the dialog should show. An item that
                               // is not found becomes a fault text of its own.
                               const auto* traded = FindObjectAs<CKelItem>(game.phase->GetObjectMap(), &item);
                               const std::string fault =
                                   traded != nullptr && traded->GetItemType() != nullptr
                                       ? zvtest::SceneItemPictureFault(price->GetDialog(), "IMG_ITEM",
                                                                       *traded->GetItemType())
                                       : "the traded item is not on the map";
                               // An empty text means that the image is as expected.
                               if (!fault.empty())
                                 DiploSceneFail("price: " + fault);
                               return true;
                             });
        zvtest::SceneAddStep(steps, "OK offers the item", [&] { return pressUntilSent(SDLK_RETURN); });
        zvtest::SceneAddStep(steps, "the computer player's answer comes back",
                             [&]
                             {
                               if (steps.IsStepStart())
                               {
                                 // Only the message is queued. Unlike the alliance, the trade is
                                 // not carried out in the server's copy and nothing is refreshed,
                                 // so this step shows how the client reports the answer.
                                 CCmdTradeAcceptMsg answer(other, item, 100, 0);
                                 enqueue(answer);
                                 return false;
                               }
                               return shotOf(DiploSceneTopAs<CKelmoraMsgBox>(), "trade-answer");
                             });
        zvtest::SceneAddStep(steps, "Enter closes the answer",
                             [&]
                             {
                               if (steps.IsStepStart())
                                 zvtest::ScenePress(SDLK_RETURN);
                               return zvtest::SceneTop() == screen();
                             });
        zvtest::SceneAddStep(
            steps, "the computer player offers an item above the player's gold",
            [&]
            {
              if (steps.IsStepStart())
              {
                // The offer names the other lord's capital, as the client's map has it, for the
                // place of the item. Without a capital an empty id is sent.
                const CCapital* capital = GetPlayerCapital(other, game.phase->GetObjectMap());
                // The 5000 has to stay above the player's gold, to which the start added 1000. If
                // either number is changed, the next step can end in an accepted offer and fail.
                CCmdProposeTradeMsg offer(other, offered,
                                          capital != nullptr ? *capital->GetId() : CKelmoraID(), 5000);
                enqueue(offer);
                return false;
              }
              return shotOf(DiploSceneTopAs<COfferInterf>(), "offer");
            });
        zvtest::SceneAddStep(steps, "accepting says the gold is short",
                             [&]
                             {
                               if (steps.IsStepStart())
                               {
                                 sent = game.host.sent;
                                 zvtest::ScenePress(SDLK_RETURN);
                                 return false;
                               }
                               // Accepting must not send anything while the gold is short, so here
                               // a changed count is the failure and not the awaited sign.
                               if (game.host.sent != sent)
                               {
                                 DiploSceneFail("an offer above the gold was accepted");
                                 return true;
                               }
                               return shotOf(DiploSceneTopAs<CKelmoraMsgBox>(), "no-gold");
                             });
        // The decline is known only by the count going up; what the request holds is not looked
        // at.
        zvtest::SceneAddStep(steps, "closing that box declines the offer",
                             [&] { return pressUntilSent(SDLK_RETURN); });
        // Both the box and the offer below it must be gone before the next step clicks a button of
        // the diplomacy screen.
        zvtest::SceneAddStep(steps, "the offer has gone", [&] { return zvtest::SceneTop() == screen(); });
        zvtest::SceneAddStep(steps, "the spell trade opens the book of spells to offer",
                             [&]
                             {
                               if (steps.IsStepStart())
                               {
                                 DiploSceneClick(screen()->GetScreenDialog(), "BTN_TRADE_SPELL");
                                 return false;
                               }
                               // The spell learned at the start gives the player one that he may
                               // offer here.
                               return shotOf(DiploSceneTopAs<CTradeSpellInterf>(), "spell-book");
                             });
        zvtest::SceneAddStep(steps, "Enter asks the price of the spell",
                             [&]
                             {
                               if (steps.IsStepStart())
                               {
                                 zvtest::ScenePress(SDLK_RETURN);
                                 return false;
                               }
                               // The price window has the same type as for the item, but is opened
                               // from the spell book this time.
                               return shotOf(DiploSceneTopAs<CTradePriceInterf>(), "spell-price");
                             });
        zvtest::SceneAddStep(steps, "Esc leaves the price without an offer",
                             [&]
                             {
                               if (steps.IsStepStart())
                               {
                                 // Stored before Esc is pressed, so that an offer sent by leaving
                                 // the window shows as a changed count.
                                 sent = game.host.sent;
                                 zvtest::ScenePress(SDLK_ESCAPE);
                                 return false;
                               }
                               if (game.host.sent != sent)
                                 DiploSceneFail("leaving the price sent an offer");
                               // One Esc has to lead back to the diplomacy screen itself; a return
                               // to the spell book would not let the step pass.
                               return zvtest::SceneTop() == screen();
                             });
        zvtest::SceneAddEndStep(steps, game);
        gaveUp = steps.Run(shell);
        // Ends the game inside the callback, after the last step and before RunGame returns.
        game.End();
        return 0;
      },
      argv[1]);
  // Takes both kinds of result: the text from steps.Run, and the faults noted by steps that went
  // on.
  return zvtest::SceneFinish(code, gaveUp, g_failures, g_work, kShots, "diplo-");
}
