#pragma once

#include "App/Phases/CPhaseGame.h"
#include "Client/Session/CKelClient.h"
#include "Client/Session/IKelClientHost.h"
#include "Network2/CNetMsg.h"
#include "Network2/CNetMsgDispatcher.h"
#include "Platform/Os/Rect.h"
#include "Platform/Os/WinTypes.h"
#include "SceneInput.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CInterface;
class CKelmoraScenarioMap;
class CTaskManager;
class IKelmoraObjectMap;

namespace zvtest
{
class LoopScript;

// The client's side of a game whose server is the scene itself: it sends
// nothing and its own phases show nothing.
class CSceneHost : public IKelClientHost
{
public:
  CNetMsgDispatcher* GetDispatcher() override { return &m_dispatcher; }
  IKyNetPlayer* GetLocalPlayer() override { return nullptr; }
  bool SendToServer(CNetMsg& message) override
  {
    ++sent;
    lastSent = message.GetMsgName();
    return true;
  }
  void ReturnToMenus() override {}
  void WriteLog(const char*) override {}
  // The owner as the game's rules find it, so that commands know whom
  // they concern.
  CKelmoraID GetObjectOwner(const IKelmoraObjectMap* map, CKelmoraID object) override;
  CPhase* CreateMenusPhase(CKelClient*) override;
  CPhase* CreateGamePhase(CKelClient*, uint8_t) override;
  CPhase* CreateEndGamePhase(CKelClient*, const CCmdScenarioEndMsg&) override;
  void ShowMessageBox(const char*, CKelClient*) override {}

  void Deliver(CNetMsg& message);
  int sent = 0;
  // The wire name of the last request sent.
  std::string lastSent;

private:
  CNetMsgDispatcher m_dispatcher;
};

// The skirmish "The Great March" as the server sends it to a joining client
// that plays the human player, with the game phase over it.
struct SceneGame
{
  CSceneHost host;
  std::unique_ptr<CKelClient> client;
  std::unique_ptr<CPhaseGame> phase;
  // The server's copy of the scenario, which the scene changes as the
  // server's rules would.
  std::unique_ptr<CKelmoraScenarioMap> server;

  // False, with a failure noted, when the skirmish does not load. The
  // preparation changes the server's copy before it is sent.
  bool Start(std::vector<std::string>& failures,
             const std::function<void(CKelmoraScenarioMap&, const CKelmoraID& human)>& prepare = {});
  void End();
  // The task manager of the phase's current screen.
  CTaskManager* Tasks() const;
  // The player's turn begins, as the server's turn command tells it.
  void BeginTurn();
  // Sends the objects back to the client as the server's refresh would.
  void Refresh(const std::vector<CKelmoraID>& ids);
  // The same with the objects of the server's copy.
  void ServerRefresh(const std::vector<CKelmoraID>& ids);

private:
  void Send(const CKelmoraScenarioMap& map, const std::vector<CKelmoraID>& ids);
};

// Whether the primary display has shown everything drawn.
bool ScenePresented();
// The top interface of the manager.
CInterface* SceneTop();
// The game's own picture and the X server's dump of the screen, both in the
// folder; a failure is noted.
bool SceneShoot(const std::string& folder, const std::string& name, std::vector<std::string>& failures);
void ScenePress(int sdlKey);
// Compares each named dump with its picture and copies the pictures to
// ZV_SCREEN_DIR with the prefix; the failures are printed. 0 when all agree.
int SceneCompare(const std::string& folder, const std::vector<std::string>& names, const char* prefix);

// The player's stacks, in list order.
std::vector<CKelmoraID> ScenePlayerStacks(IKelmoraObjectMap* map, const CKelmoraID* player);
// A new item in the stack's inventory that its leader may wear; invalid,
// with a failure noted, when no item type is wearable.
CKelmoraID SceneGiveWearable(IKelmoraObjectMap* map, const CKelmoraID& stackId,
                             std::vector<std::string>& failures);
// The step, named on the error stream when it begins, so a run that hangs
// tells where.
void SceneAddStep(LoopScript& script, const char* name, std::function<bool()> step);
// The first step of a scene: the game has reached its menus and shown them.
void SceneAddMenusStep(LoopScript& script);
// The last step of a scene: the game ends (a step never done, so the loop
// gives it up and the scene counts that as its end).
void SceneAddEndStep(LoopScript& script, SceneGame& game);
// Esc closes the screen back to the phase's own screen, then the game ends.
void SceneAddClosingSteps(LoopScript& script, SceneGame& game);
// The scene's exit status: the game's code, a step given up before the
// last, the failures, then each picture against its screen (see
// SceneCompare).
int SceneFinish(int code, const std::string& gaveUp, const std::vector<std::string>& failures,
                const std::string& folder, const std::vector<std::string>& shots, const char* prefix);
// Waits until the screen is on top and shown, then takes its picture.
bool SceneShotWhenShown(LoopScript& script, CInterface* screen, const std::string& folder, const char* name,
                        std::vector<std::string>& failures);
}
