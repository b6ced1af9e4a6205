// A campaign as a player plays it, on a virtual X screen: the main menu,
// single play, a new campaign with the first race and its lord start the
// campaign's first scenario, which is saved at its start; the player's code
// word of victory wins it, the end screen leads to the carry-over screen,
// where the player drags the leader and two items into the slots and
// confirms; the campaign's next scenario starts with them. The first
// scenario's player is given two items in its capital beforehand, in the
// work folder's copy of the scenario database. Each picture is saved and
// compared with a screenshot. Run by run-on-xvfb.sh:
//   campaign_scene <installation EXE folder> <work folder>
#include "App/Network/CKelNetwork.h"
#include "App/Phases/CPhaseEndGame.h"
#include "App/Phases/CPhaseGame.h"
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/Shell/CUIManager.h"
#include "Client/Chat/CKelChatMsg.h"
#include "Client/Session/CKelClient.h"
#include "Data/Campaigns/SagaStartSave.h"
#include "Data/Enums/Enumerations.h"
#include "Interface/CInterfManager.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Tasks/CTaskMsgBox.h"
#include "LoopScript.h"
#include "MenuScene.h"
#include "Menus/Screens/CMenuBase.h"
#include "Menus/Screens/CMenuLord.h"
#include "Menus/Screens/CMenuRace.h"
#include "Menus/Start/CGameMenus.h"
#include "Popups/DragDrop/Equipment/CDDCarryOverItem.h"
#include "Popups/DragDrop/Equipment/CDDCarryOverLeader.h"
#include "Popups/DragDrop/Inventories/CKelDropItemList.h"
#include "Popups/DragDrop/Inventories/CKelDropLeaderList.h"
#include "Popups/Ending/CCarryOverInterf.h"
#include "Popups/Ending/CEndScenarioInterf.h"
#include "Popups/Ending/CFakeCarryOver.h"
#include "Popups/Install/InstallScreens.h"
#include "Popups/Tasks/CTaskOpenInterf.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Storage/CKelStreamEnvDB.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/CScenarioVisitor.h"
#include "Scenario/Visitors/Items/CVisitorCreateItem.h"
#include "SceneInput.h"
#include "Strategic/Views/CStratInterf.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace
{
namespace fs = std::filesystem;
using zvmenus::GamePhase;
using zvmenus::Shown;

// The chapter changed in the work folder and the one Playing waits for first. Both ids must be
// those of the campaign that the menus start, or the steps would wait for a scenario that never
// comes.
const CKelmoraID kCampaignFirstChapter("S102SC0001");
const CKelmoraID kCampaignSecondChapter("S102SC0002");
// The two types must differ, because CapitalItemTypes gathers types in a set and a pair of one
// type would count as one. The number two is also written out in the steps' checks and in the loop
// over the slots, so a third item needs changes there as well.
const CKelmoraID kCampaignGivenItems[] = {CKelmoraID("G000IG0001"), CKelmoraID("G000IG0002")};
// The name the first chapter's leader is given, which no chapter holds.
constexpr const char* kCampaignLeaderName = "Edda Farcarried";

bool Presented()
{
  return zvmenus::CMenuScene::Presented();
}

// The scenario database of the installation, copied into the work folder.
bool CopyScenarioDatabase(const std::string& exeFolder, const std::string& work)
{
  // With the error code, a failed copy is returned as false and not thrown. Overwriting matters
  // when a work folder is used again: GiveCapitalItems changes the copy, and each run has to start
  // from the installed chapter, not from one that already holds the items.
  std::error_code error;
  const fs::path from = fs::path(exeFolder) / ".." / "Scenarios";
  fs::copy(from, fs::path(work) / "Scenarios",
           fs::copy_options::overwrite_existing | fs::copy_options::recursive, error);
  return !error;
}

// The human player of the stored first chapter gets the two items in its
// capital, and the leader of the stack there a name of its own; false when
// the chapter cannot be read, changed or written.
bool GiveCapitalItems(const std::string& folder)
{
  CKelmoraScenarioMap map(kCampaignFirstChapter);
  {
    // The reading stream lives only in this block, so it is closed before the same folder is
    // opened for writing below. Stream serves both ways: the mode given to the database decides
    // whether the map is filled from it or stored in it.
    CKelStreamEnvDB in(&kCampaignFirstChapter, CKelStreamEnvDB::kModeRead, folder.c_str());
    if (!map.Stream(&in) || !in.Commit())
      return false;
  }
  // This race must be the one the campaign's race screen offers, because the later checks look in
  // the capital of the local player, whoever that is.
  const CKelPlayer* human = FindPlayerByRace(LRaceCategory::L_HUMAN, &map);
  const CCapital* capital = human != nullptr ? GetPlayerCapital(*human->GetId(), &map) : nullptr;
  if (capital == nullptr)
    return false;
  const CKelmoraID capitalId = *capital->GetId();
  const CKelStack* stack =
      capital->GetStackId() != nullptr ? FindObjectAs<CKelStack>(&map, capital->GetStackId()) : nullptr;
  // A capital without a stack, or a stack without a leader, fails the whole change: the carry-over
  // needs a leader whose name can be recognised in the next chapter.
  CKelUnit* leader = stack != nullptr ? stack->FindLeader(&map) : nullptr;
  if (leader == nullptr || !leader->SetName(nullptr, kCampaignLeaderName))
    return false;
  for (const CKelmoraID& type : kCampaignGivenItems)
    if (!ApplyCreateItem(capitalId, type, &map, CScenarioVisitor::kChange))
      return false;
  // The changes so far were made on the map in memory. The database is opened for writing only
  // after they have succeeded, so an early return leaves the stored chapter as it was copied.
  CKelStreamEnvDB out(map.GetScenarioId(), CKelStreamEnvDB::kModeWrite, folder.c_str());
  return map.Stream(&out) && out.Commit();
}

CPhaseEndGame* EndPhase()
{
  // Null when there is no network or client yet, and also while the client is in some other phase,
  // because the cast then fails. Steps can therefore ask on each pass and simply wait for a
  // result.
  CKelNetwork* network = CKelmora::GetInstance().GetNetwork();
  CKelClient* client = network != nullptr ? network->GetClient() : nullptr;
  return client != nullptr ? dynamic_cast<CPhaseEndGame*>(client->GetPhase()) : nullptr;
}

// The strategic map of the scenario, once the player may act on it.
CStratInterf* Playing(const CKelmoraID& scenario)
{
  CPhaseGame* phase = GamePhase();
  auto* screen = phase != nullptr ? dynamic_cast<CStratInterf*>(phase->GetCurrentScreen()) : nullptr;
  const CKelmoraScenario* root = phase != nullptr ? phase->GetScenario() : nullptr;
  // A screen that is not null proves that the phase is not null either, so the phase can be used
  // without a further check. Comparing the id keeps one chapter from passing for the other: the
  // wait for the second cannot end on the first one's map.
  if (screen == nullptr || !phase->IsMyTurn() || screen->IsMapLocked() || root == nullptr ||
      root->GetId() == nullptr || *root->GetId() != scenario)
    return nullptr;
  return screen;
}

// The carry-over choice over its plain screen.
CCarryOverInterf* CarryOver()
{
  CPhaseEndGame* phase = EndPhase();
  // The phase's current screen is only the plain one; the choice itself is the screen of the task
  // on top of it. Both have to be there, so the result stays null while the carry-over is still
  // opening.
  auto* plain = phase != nullptr ? dynamic_cast<CFakeCarryOver*>(phase->GetCurrentScreen()) : nullptr;
  CTaskManager* tasks = plain != nullptr ? plain->GetTaskManager() : nullptr;
  auto* task = tasks != nullptr
                   ? dynamic_cast<CTaskOpenInterf<CCarryOverInterf, CPhaseEndGame>*>(tasks->PeekTask())
                   : nullptr;
  return task != nullptr ? task->GetScreen() : nullptr;
}

// The player types the code word of victory.
bool SayVictory(CPhaseGame* phase)
{
  // The word goes to the server as a chat message built here, without the chat being opened. Its
  // only recipient is the player's own race. Without a game, a player or a race nothing is sent
  // and the result is false.
  const CKelPlayer* player =
      phase != nullptr ? FindObjectAs<CKelPlayer>(phase->GetObjectMap(), phase->GetPlayerId()) : nullptr;
  if (player == nullptr || player->GetRaceCategory() == nullptr)
    return false;
  ky_vector<LRaceCategory> recipients;
  recipients.push_back(*player->GetRaceCategory());
  CKelChatMsg line(recipients, *player->GetRaceCategory(), 0, "IAMTHEGREATESTX", player->GetName());
  return phase->SendToServer(line);
}

// The item types in the inventory of the local player's capital.
std::set<CKelmoraID> CapitalItemTypes(CPhaseGame* phase)
{
  std::set<CKelmoraID> types;
  IKelmoraObjectMap* map = phase != nullptr ? phase->GetObjectMap() : nullptr;
  const CCapital* capital = map != nullptr ? GetPlayerCapital(*phase->GetPlayerId(), map) : nullptr;
  const CKelInventory* inventory = capital != nullptr ? capital->GetInventory() : nullptr;
  // The inventory is tested in the loop's condition, so a missing one gives an empty set. An item
  // that cannot be found, or has no type, is passed over, which makes the set smaller and lets the
  // checks on it fail.
  for (int index = 0; inventory != nullptr && index < inventory->GetItemCount(); ++index)
  {
    const CKelItem* item = FindObjectAs<CKelItem>(map, inventory->GetItemAt(index));
    if (item != nullptr && item->GetItemType() != nullptr)
      types.insert(*item->GetItemType());
  }
  return types;
}

// The leader of the stack in the local player's capital; null when none.
const CKelUnit* CapitalLeader(CPhaseGame* phase)
{
  // The unit belongs to the game's map and is not the caller's to delete. Callers read it within
  // the same pass and copy the name, since the map does not outlast its scenario.
  IKelmoraObjectMap* map = phase != nullptr ? phase->GetObjectMap() : nullptr;
  const CCapital* capital = map != nullptr ? GetPlayerCapital(*phase->GetPlayerId(), map) : nullptr;
  const CKelmoraID* stackId = capital != nullptr ? capital->GetStackId() : nullptr;
  const CKelStack* stack = stackId != nullptr ? FindObjectAs<CKelStack>(map, stackId) : nullptr;
  return stack != nullptr ? stack->FindLeader(map) : nullptr;
}

bool HasSagaSave(const std::string& folder)
{
  // The scene plays in English.
  const std::string start = SagaStartSaveName(0);
  // Matches the beginning of the file name, so whatever follows the start save's name, such as an
  // extension, does not matter. The folder has to exist, because directory_iterator throws when it
  // cannot open it.
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().rfind(start, 0) == 0)
      return true;
  return false;
}

// Whether a drag is due: none made yet, or the last one more than three
// seconds ago.
bool DragDue(const zvtest::LoopScript& script, int& draggedAt)
{
  // The age is kept as an int so that -1 can stand for no drag yet. A first drag at 400 makes the
  // next one due at 3400; at 3399 the answer is still no. Asking also records the drag, so a
  // caller must make it whenever the answer is true.
  const int age = static_cast<int>(script.StepAge());
  if (draggedAt >= 0 && age - draggedAt < 3000)
    return false;
  draggedAt = age;
  return true;
}

POINT FirstLine(CListBoxInterf* list)
{
  // The first row serves for both items: once the first has been dragged out, the other has moved
  // up into its place. A null list gives the centre of an empty rectangle.
  return zvtest::SceneCentre(list != nullptr ? list->GetItemRect(0) : RECT{0, 0, 0, 0});
}
}

// Returns 2 for missing arguments and 1 when the scenarios cannot be copied, both before the game
// starts; after that the result comes from the scene's Finish. The copy has to be made before the
// run, because the script's first step changes it.
int main(int argc, char** argv)
{
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: campaign_scene <EXE folder> <work folder>\n");
    return 2;
  }
  fs::create_directories(argv[2]);
  zvmenus::CMenuScene scene(argv[1], argv[2], "campaign-");
  if (!CopyScenarioDatabase(argv[1], argv[2]))
  {
    std::fprintf(stderr, "the scenario database cannot be copied\n");
    return 1;
  }
  CGameMenus::Install();
  std::string gaveUp;
  // These two are kept outside the steps because they must last from one pass to the next:
  // confirmed guards a single key press, and carriedName is filled in at the leader's drag and
  // read again in the second chapter.
  bool confirmed = false;
  std::string carriedName;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        InstallScreens({ScreenKind::kStrategic, ScreenKind::kEndScenario, ScreenKind::kCarryOver});
        CKelmora& application = CKelmora::GetInstance();
        application.SetQuitConfirm(false);
        zvtest::LoopScript script;
        script.Add("the main menu; the first chapter's player holds two items in its capital",
                   [&]
                   {
                     if (Shown<CMenuBase>(2) == nullptr)
                       return false;
                     // Has to be done before the campaign is started from the menus, since the
                     // chapter is read from this copy. A failure is noted and the step still ends,
                     // so the later checks run too.
                     if (!GiveCapitalItems(scene.Work() + "/Scenarios"))
                       scene.Fail("the first chapter's player was not given its items");
                     return true;
                   });
        script.Add("the main menu, single play",
                   zvmenus::ShootAndClick<CMenuBase>(scene, script, 2, "main-menu", "BTN_SINGLE"));
        script.Add("the single-play menu, new campaign",
                   zvmenus::ShootAndClick<CMenuBase>(scene, script, 4, "single-menu", "BTN_NEW_TOURNEMENT"));
        script.Add("the campaign's race, once the turntable stands",
                   [&]
                   {
                     CMenuRace* race = Shown<CMenuRace>(12);
                     if (race == nullptr || !race->GetTurntable().IsShowingRace() || !Presented() ||
                         script.StepAge() < 300)
                       return false;
                     scene.Shoot("race");
                     scene.Click(race, "BTN_CONTINUE");
                     return true;
                   });
        script.Add("the lord", zvmenus::ShootAndClick<CMenuLord>(scene, script, 21, "lord", "BTN_CONTINUE"));
        script.Add("the first chapter on the map, saved at its start",
                   [&]
                   {
                     if (Playing(kCampaignFirstChapter) == nullptr || !Presented() || script.StepAge() < 800)
                       return false;
                     if (!HasSagaSave(scene.GetSaveFolder()))
                       scene.Fail("the campaign's start was not saved");
                     // Exactly two, so a chapter that came with items of other types in this
                     // capital would be reported as well.
                     if (CapitalItemTypes(GamePhase()).size() != 2)
                       scene.Fail("the capital does not hold the two items given");
                     return scene.Shoot("first-chapter");
                   });
        script.Add("the code word of victory wins it and the map says so",
                   [&]
                   {
                     // The word is sent on the step's first pass only; the later passes wait for
                     // the map's message box.
                     if (script.IsStepStart() && !SayVictory(GamePhase()))
                       scene.Fail("the code word was not sent");
                     CPhaseGame* phase = GamePhase();
                     auto* map =
                         phase != nullptr ? dynamic_cast<CStratInterf*>(phase->GetCurrentScreen()) : nullptr;
                     const bool told =
                         map != nullptr && dynamic_cast<CTaskMsgBox*>(map->GetTaskManager()->PeekTask());
                     return told && Presented() && script.StepAge() >= 300;
                   });
        script.Add("the end screen shows the won chapter",
                   [&]
                   {
                     // This Enter closes the message box the last step waited for. It is sent only
                     // once, because another would close the end screen before it has been checked
                     // and its picture taken.
                     if (script.IsStepStart())
                       zvtest::SceneKit::PressKey(SDLK_RETURN);
                     CPhaseEndGame* phase = EndPhase();
                     auto* screen = phase != nullptr
                                        ? dynamic_cast<CEndScenarioInterf*>(phase->GetCurrentScreen())
                                        : nullptr;
                     if (screen == nullptr || !Presented() || script.StepAge() < 500)
                       return false;
                     if (!screen->IsWon())
                       scene.Fail("the end screen shows a lost chapter");
                     return scene.Shoot("end-won");
                   });
        script.Add("closing it shows the carry-over screen with the player's leader and items",
                   [&]
                   {
                     // Sent once for the same reason: on the carry-over screen Enter confirms the
                     // choice, and nothing has been dragged yet.
                     if (script.IsStepStart())
                       zvtest::SceneKit::PressKey(SDLK_RETURN);
                     CCarryOverInterf* screen = CarryOver();
                     if (screen == nullptr || !Presented() || script.StepAge() < 500)
                       return false;
                     // One leader or more will do, but the items must be the two that were given,
                     // as the slots filled below are counted on them.
                     if (screen->GetLeaderList()->GetLineCount() < 1 ||
                         screen->GetItemList()->GetLineCount() != 2)
                       scene.Fail("the lists do not offer the leader and the two items");
                     return scene.Shoot("carry-over");
                   });
        // The step owns its draggedAt, starting at -1, and the lambda is mutable because DragDue
        // writes to it. Being kept in the lambda, it lasts from pass to pass and is not shared
        // with the item steps.
        script.Add("the leader dragged into its slot",
                   [&, draggedAt = -1]() mutable
                   {
                     CCarryOverInterf* screen = CarryOver();
                     if (screen == nullptr)
                       return false;
                     if (script.IsStepStart())
                     {
                       // Takes the id of the first row, the same row the drag below picks up, so
                       // the name kept is that of the leader carried. It is read before the drag
                       // and copied as text, to be compared after this chapter's map is gone.
                       const CKelmoraID leader = screen->GetLeaderList()->GetIds()[0];
                       const CKelUnit* unit = FindObjectAs<CKelUnit>(EndPhase()->GetObjectMap(), &leader);
                       carriedName = unit != nullptr && unit->GetName() != nullptr ? unit->GetName() : "";
                     }
                     // A drag the loop missed under load is made again.
                     if (screen->GetLeaderSlot()->GetUnitId() == nullptr && DragDue(script, draggedAt))
                       zvtest::SceneDrag(FirstLine(screen->GetLeaderList()->GetListBox()),
                                         zvtest::SceneCentre(screen->GetLeaderSlot()->GetRect()));
                     return screen->GetLeaderSlot()->GetUnitId() != nullptr && Presented() &&
                            script.StepAge() >= 300;
                   });
        // The slot is captured by value because the loop is over before the steps run. Each step
        // starts with a draggedAt of its own, so its first drag is due at once.
        for (int slot = 0; slot < 2; ++slot)
          script.Add("an item dragged into a slot",
                     [&, slot, draggedAt = -1]() mutable
                     {
                       CCarryOverInterf* screen = CarryOver();
                       if (screen == nullptr)
                         return false;
                       // The empty slot is tested first, so DragDue is not asked once an item has
                       // landed, and no further drag takes the item meant for the next slot.
                       if (screen->GetItemSlot(slot)->GetItem() == nullptr && DragDue(script, draggedAt))
                         zvtest::SceneDrag(FirstLine(screen->GetItemList()->GetListBox()),
                                           zvtest::SceneCentre(screen->GetItemSlot(slot)->GetRect()));
                       return screen->GetItemSlot(slot)->GetItem() != nullptr && Presented() &&
                              script.StepAge() >= 300;
                     });
        script.Add("the choice made, confirming asks whether to go on",
                   [&]
                   {
                     CCarryOverInterf* screen = CarryOver();
                     if (screen == nullptr || !Presented())
                       return false;
                     // The first pass the screen is presented on, which with the
                     // clips playing need not be the step's first.
                     if (!confirmed)
                     {
                       // Set before the key is sent, so later passes skip this block. A second
                       // Enter would answer the question with yes before the carried items have
                       // been checked.
                       confirmed = true;
                       if (screen->GetItemList()->GetLineCount() != 0)
                         scene.Fail("the items dragged out are still listed");
                       scene.Shoot("carry-over-chosen");
                       zvtest::SceneKit::PressKey(SDLK_RETURN);
                     }
                     // The question is a task of the carry-over screen itself, not of the plain
                     // screen below it, so CarryOver() still finds the screen while the question
                     // is open.
                     const bool asked =
                         dynamic_cast<CTaskMsgBox*>(screen->GetTaskManager()->PeekTask()) != nullptr;
                     if (!asked || script.StepAge() < 300)
                       return false;
                     if (screen->GetCarriedItems().Size() != 2)
                       scene.Fail("the confirmation does not carry the two items");
                     return scene.Shoot("carry-over-question");
                   });
        script.Add("yes: the next chapter starts with the leader and the items carried",
                   [&]
                   {
                     if (script.IsStepStart())
                       zvtest::SceneKit::PressKey(SDLK_RETURN);
                     if (Playing(kCampaignSecondChapter) == nullptr || !Presented() || script.StepAge() < 800)
                       return false;
                     const CKelUnit* leader = CapitalLeader(GamePhase());
                     const std::string name =
                         leader != nullptr && leader->GetName() != nullptr ? leader->GetName() : "";
                     // Two different failures are caught here: a leader other than the renamed one
                     // was dragged, or the one dragged did not arrive. No chapter holds the name
                     // "Edda Farcarried", so finding it here shows that the leader came from the
                     // first chapter.
                     if (carriedName != kCampaignLeaderName || name != carriedName)
                       scene.Fail("the capital's leader is '" + name + "', not the carried '" + carriedName +
                                  "'");
                     const std::set<CKelmoraID> types = CapitalItemTypes(GamePhase());
                     // Asks only that the given types are there; unlike the check in the first
                     // chapter, other items in the capital are allowed.
                     for (const CKelmoraID& type : kCampaignGivenItems)
                       if (types.count(type) == 0)
                         scene.Fail("a carried item is not in the capital");
                     return scene.Shoot("second-chapter");
                   });
        script.Add("the game ends",
                   [&]
                   {
                     application.Quit();
                     return true;
                   });
        // Run has to be called inside this function, because the steps refer to the script and the
        // application declared in it. The text it returns is kept outside for Finish, which also
        // gets the code from RunGame.
        gaveUp = script.Run(shell, 240000);
        return 0;
      },
      scene.GetExe());
  return scene.Finish(code, gaveUp);
}
