/*
 * Runs a saved game for the scene programs with the server's and the client's side in one process.
 * Start loads the scenario as the server's copy, sends its objects to the client as a refresh
 * message and then opens the game phase over the client. Later refreshes take the same path
 * through Send, and End takes everything down in reverse. The free functions below build script
 * steps, take and compare pictures and turn the outcome into an exit status.
 */
#include "SceneGame.h"

#include "App/Shell/CKelmora.h"
#include "Base/Shell/DeleteLater.h"
#include "Client/Commands/CCmdTurnInfoMsg.h"
#include "Client/Lobby/CStartScenarioMsg.h"
#include "Client/Refresh/CRefreshInfo.h"
#include "Client/Session/CCommandQueue.h"
#include "Client/Session/CKelDataCache.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/LoadedTables.h"
#include "Interface/CInterfManager.h"
#include "Interface/CInterface.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Tasks/ITask.h"
#include "Interface/Tasks/ITaskManagerHolder.h"
#include "LoopScript.h"
#include "MessageBytes.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Scenario/Visitors/Items/CVisitorCreateItem.h"
#include "Scenario/Visitors/Items/CVisitorDestroyItem.h"
#include "SceneKit.h"
#include "Server/Rules/Owners.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

namespace zvtest
{
namespace
{
// SceneFinish compares the step a script stopped at with this name, so the end step and that check
// must share it.
const char* const kSceneEndStep = "the game ends";
class CQuietPhase : public CPhase
{
public:
  void UpdateObjectDisplay(IKelScenarioObject*, int) override {}
};
}

CPhase* CSceneHost::CreateMenusPhase(CKelClient*)
{
  return new CQuietPhase;
}

// The client gets an empty phase here; the CPhaseGame that the scenes use is made by Start once
// the objects have arrived.
CPhase* CSceneHost::CreateGamePhase(CKelClient*, uint8_t)
{
  return new CQuietPhase;
}

CPhase* CSceneHost::CreateEndGamePhase(CKelClient*, const CCmdScenarioEndMsg&)
{
  return new CQuietPhase;
}

CKelmoraID CSceneHost::GetObjectOwner(const IKelmoraObjectMap* map, CKelmoraID object)
{
  // The leading :: is needed, since the plain name would find this method instead of the free
  // function. An object without an owner gives a default id.
  const CKelmoraID* owner = ::GetObjectOwner(map, &object);
  return owner != nullptr ? *owner : CKelmoraID();
}

// The message is written to bytes and dispatched from them, so the receiver works on what was
// serialized and not on the sender's object.
void CSceneHost::Deliver(CNetMsg& message)
{
  const Bytes bytes = WriteMessage(message);
  m_dispatcher.Dispatch(bytes.data(), 1, static_cast<int>(bytes.size()));
}

bool SceneGame::Start(std::vector<std::string>& failures,
                      const std::function<void(CKelmoraScenarioMap&, const CKelmoraID& human)>& prepare)
{
  const CKelmoraID id("S203SC0000");
  server = std::make_unique<CKelmoraScenarioMap>(id);
  CKelmoraScenarioMap& scenario = *server;
  const std::string file =
      CKelmora::GetInstance().GetSettings().GetFolder(CKelSettings::Exports) + "/greatmarch.sg";
  CKelStreamEnvFile env(file.c_str(), &id);
  if (!scenario.Stream(&env))
  {
    failures.push_back("the skirmish does not load: " + std::string(env.GetError()));
    return false;
  }
  const CKelPlayer* human = FindPlayerByRace(LRaceCategory::L_HUMAN, &scenario);
  if (human == nullptr)
    return false;
  // Changes made here are in the server's copy before it is sent, so the client receives them with
  // the first refresh.
  if (prepare)
    prepare(scenario, *human->GetId());
  // The game's scripts and palette, as the waiting screen before a game
  // sets them.
  CKelmora::GetInstance().SetInterfPalette();
  client = std::make_unique<CKelClient>(&host);
  // The client is told the scenario and its player before any object is sent.
  CStartScenarioMsg start(id, *human->GetId(), 1);
  host.Deliver(start);
  CRefreshInfo sent(id);
  scenario.ForEach([&](const IKelScenarioObject* object) { sent.AddObject(scenario, *object->GetId()); });
  CRefreshInfo received;
  // Writing and reading back gives the client a refresh built from bytes alone, separate from the
  // one that was filled from the server's map.
  ReadMessage(received, WriteMessage(sent));
  client->GetCommandQueue()->ApplyRefreshInfo(received);
  // The phase is created last, so it opens over a client that already has the objects.
  phase = std::make_unique<CPhaseGame>(client.get(), true);
  return true;
}

// May be called after a failed Start or a second time: the phase is tested before use, and
// resetting an empty pointer does nothing.
void SceneGame::End()
{
  // A screen left open by a step that gave up goes before the phase it
  // listens to.
  if (CTaskManager* tasks = phase ? Tasks() : nullptr)
  {
    tasks->SetTask(nullptr);
    // Deferred deletions are carried out now, while the phase still exists, and again below before
    // the client goes.
    DrainDeleteLater();
  }
  phase.reset();
  DrainDeleteLater();
  client.reset();
  server.reset();
}

// Needs a phase. The answer is null when the current screen holds no task manager, or when there
// is no screen.
CTaskManager* SceneGame::Tasks() const
{
  auto* screen = dynamic_cast<ITaskManagerHolder*>(phase->GetCurrentScreen());
  return screen != nullptr ? screen->GetTaskManager() : nullptr;
}

void SceneGame::BeginTurn()
{
  const CKelmoraID* player = phase ? phase->GetPlayerId() : nullptr;
  if (player == nullptr)
    return;
  CCmdTurnInfoMsg info(1, 0, 0);
  info.SetPlayerId(*player);
  // The turn message goes straight to the phase, not through the client's command queue. Without a
  // phase or a player nothing happens.
  phase->OnCommandStart(&info);
}

void SceneGame::Refresh(const std::vector<CKelmoraID>& ids)
{
  // The client keeps its copy in its data cache.
  auto* cache = dynamic_cast<CKelDataCache*>(phase->GetObjectMap());
  // When the object map is the data cache, the objects are taken from inside it; otherwise the map
  // itself must be a scenario map. If it is neither, nothing is sent.
  const CKelmoraScenarioMap* map =
      cache ? &cache->GetObjects() : dynamic_cast<CKelmoraScenarioMap*>(phase->GetObjectMap());
  if (map != nullptr)
    Send(*map, ids);
}

// Brings changes made to the server's copy over to the client, whereas Refresh sends the client's
// own objects back to it.
void SceneGame::ServerRefresh(const std::vector<CKelmoraID>& ids)
{
  if (server)
    Send(*server, ids);
}

// Both refreshes end here, and the client must exist by then.
void SceneGame::Send(const CKelmoraScenarioMap& map, const std::vector<CKelmoraID>& ids)
{
  CRefreshInfo sent(*map.GetScenarioId());
  for (const CKelmoraID& id : ids)
    sent.AddObject(map, id);
  CRefreshInfo received;
  ReadMessage(received, WriteMessage(sent));
  client->GetCommandQueue()->ApplyRefreshInfo(received);
}

bool ScenePresented()
{
  return SceneKit::Presented();
}

CInterface* SceneTop()
{
  SmartPtr<CInterfManager> manager = CInterfManager::Get();
  return manager ? manager->GetTopInterface() : nullptr;
}

bool SceneShoot(const std::string& folder, const std::string& name, std::vector<std::string>& failures)
{
  const bool saved = SceneKit::ShootWithCursor(folder, name);
  if (!saved)
    failures.push_back("no picture of " + name);
  return saved;
}

void ScenePress(int sdlKey)
{
  SceneKit::PressKey(sdlKey);
}

int SceneCompare(const std::string& folder, const std::vector<std::string>& names, const char* prefix)
{
  return SceneKit::CompareShots(folder, names, prefix);
}

std::vector<CKelmoraID> ScenePlayerStacks(IKelmoraObjectMap* map, const CKelmoraID* player)
{
  std::vector<CKelmoraID> stacks;
  const CKelStackList* list = GetStackList(map);
  // The list is tested again in the condition because a default iterator must not be compared with
  // the end of a list that isn't there. A missing list or player gives an empty result.
  for (auto it = list ? list->Begin() : CKelStackList::const_iterator(); list && it != list->End(); ++it)
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(map, &*it);
    if (stack && player && CKelmoraID::Equal(stack->GetOwnerId(), player))
      stacks.push_back(*it);
  }
  return stacks;
}

CKelmoraID SceneGiveWearable(IKelmoraObjectMap* map, const CKelmoraID& stackId,
                             std::vector<std::string>& failures)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  const TItemTypeList* types = LoadedTable(&CGlobalData::GetItemTypes);
  for (auto it = types ? types->Begin() : TItemTypeList::const_iterator();
       stack && types && it != types->End(); ++it)
  {
    if (!ApplyCreateItem(stackId, it->first, map, 1))
      continue;
    const CKelInventory* inventory = stack->GetInventory();
    // The item just created is taken to be the last one in the inventory.
    const CKelmoraID item = *inventory->GetItemAt(inventory->GetItemCount() - 1);
    if (stack->CanEquipItem(&item, map))
      return item;
    // An item that can't be worn is destroyed before the next type is tried, so the rejected ones
    // don't pile up in the stack.
    ApplyDestroyItem(stackId, item, map, 1);
  }
  failures.push_back("no item the leader may wear");
  return CKelmoraID();
}

// The step keeps a reference to the script and the bare name pointer, so both must live as long as
// the step can run; string literals serve for the name. The name is printed on the step's first
// call only.
void SceneAddStep(LoopScript& script, const char* name, std::function<bool()> step)
{
  script.Add(name,
             [&script, name, step]
             {
               if (script.IsStepStart())
                 std::fprintf(stderr, "step: %s\n", name);
               return step();
             });
}

void SceneAddMenusStep(LoopScript& script)
{
  SceneAddStep(script, "the game reaches its menus",
               [] { return CKelmora::GetInstance().GetMenuPhase() != nullptr && ScenePresented(); });
}

void SceneAddEndStep(LoopScript& script, SceneGame& game)
{
  SceneAddStep(script, kSceneEndStep,
               [&game]
               {
                 game.End();
                 CKelmora::GetInstance().Quit();
                 // The step never reports success. The script therefore stops at this step, which
                 // SceneFinish accepts as the proper end.
                 return false;
               });
}

void SceneAddClosingSteps(LoopScript& script, SceneGame& game)
{
  SceneAddStep(script, "Esc closes the screen",
               [&script, &game]
               {
                 // Esc is sent once, on the first call; later calls only wait until the phase's
                 // own screen is on top again.
                 if (script.IsStepStart())
                   ScenePress(SDLK_ESCAPE);
                 return SceneTop() == game.phase->GetCurrentScreen();
               });
  SceneAddEndStep(script, game);
}

int SceneFinish(int code, const std::string& gaveUp, const std::vector<std::string>& failures,
                const std::string& folder, const std::vector<std::string>& shots, const char* prefix)
{
  // Any nonzero code becomes 1. With code 0, the end step's name and no failures the status stays
  // 0, and the picture comparison alone decides. That comparison runs even after failures, and its
  // bits are added to the status.
  int status = code == 0 ? 0 : 1;
  if (!gaveUp.empty() && gaveUp != kSceneEndStep)
  {
    std::fprintf(stderr, "the step '%s' did not happen\n", gaveUp.c_str());
    status = 1;
  }
  for (const std::string& failure : failures)
    std::fprintf(stderr, "%s\n", failure.c_str());
  status |= failures.empty() ? 0 : 1;
  return status | SceneCompare(folder, shots, prefix);
}

bool SceneShotWhenShown(LoopScript& script, CInterface* screen, const std::string& folder, const char* name,
                        std::vector<std::string>& failures)
{
  // A null screen is refused first, because SceneTop may be null too and the two would compare
  // equal. The step's age must reach 300 before the picture is taken, and a picture that can't be
  // saved also answers false.
  if (screen == nullptr || SceneTop() != screen || !ScenePresented() || script.StepAge() < 300)
    return false;
  return SceneShoot(folder, name, failures);
}
}
