#include "SceneGame.h"

#include "App/Shell/CKelmora.h"
#include "Base/Shell/DeleteLater.h"
#include "Client/Lobby/CStartScenarioMsg.h"
#include "Client/Refresh/CRefreshInfo.h"
#include "Client/Session/CCommandQueue.h"
#include "Data/Enums/Enumerations.h"
#include "Engine/Display/CPrimaryDisplayBase.h"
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
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "ScreenShots.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace zvtest
{
namespace
{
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

CPhase* CSceneHost::CreateGamePhase(CKelClient*, uint8_t)
{
  return new CQuietPhase;
}

CPhase* CSceneHost::CreateEndGamePhase(CKelClient*, const CCmdScenarioEndMsg&)
{
  return new CQuietPhase;
}

void CSceneHost::Deliver(CNetMsg& message)
{
  const Bytes bytes = WriteMessage(message);
  m_dispatcher.Dispatch(bytes.data(), 1, static_cast<int>(bytes.size()));
}

bool SceneGame::Start(std::vector<std::string>& failures,
                      const std::function<void(CKelmoraScenarioMap&, const CKelmoraID& human)>& prepare)
{
  const CKelmoraID id("S203SC0000");
  CKelmoraScenarioMap scenario(id);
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
  if (prepare)
    prepare(scenario, *human->GetId());
  // The game's scripts and palette, as the waiting screen before a game
  // sets them.
  CKelmora::GetInstance().SetInterfPalette();
  client = std::make_unique<CKelClient>(&host);
  CStartScenarioMsg start(id, *human->GetId(), 1);
  host.Deliver(start);
  CRefreshInfo sent(id);
  scenario.ForEach([&](const IKelScenarioObject* object) { sent.AddObject(scenario, *object->GetId()); });
  CRefreshInfo received;
  ReadMessage(received, WriteMessage(sent));
  client->GetCommandQueue()->ApplyRefreshInfo(received);
  phase = std::make_unique<CPhaseGame>(client.get(), true);
  return true;
}

void SceneGame::End()
{
  phase.reset();
  DrainDeleteLater();
  client.reset();
}

CTaskManager* SceneGame::Tasks() const
{
  auto* screen = dynamic_cast<ITaskManagerHolder*>(phase->GetCurrentScreen());
  return screen != nullptr ? screen->GetTaskManager() : nullptr;
}

void SceneGame::Refresh(const std::vector<CKelmoraID>& ids)
{
  auto* map = dynamic_cast<CKelmoraScenarioMap*>(phase->GetObjectMap());
  if (map == nullptr)
    return;
  CRefreshInfo sent(*map->GetScenarioId());
  for (const CKelmoraID& id : ids)
    sent.AddObject(*map, id);
  CRefreshInfo received;
  ReadMessage(received, WriteMessage(sent));
  client->GetCommandQueue()->ApplyRefreshInfo(received);
}

bool ScenePresented()
{
  auto* display = dynamic_cast<CPrimaryDisplayBase*>(IPrimaryDisplay::Get().Get());
  return display && display->PendingPresents() == 0;
}

CInterface* SceneTop()
{
  SmartPtr<CInterfManager> manager = CInterfManager::Get();
  return manager ? manager->GetTopInterface() : nullptr;
}

bool SceneShoot(const std::string& folder, const std::string& name, std::vector<std::string>& failures)
{
  const bool saved =
      SavePicture(folder + "/" + name + ".bmp") && TakeScreenDump(folder + "/" + name + ".xwd");
  if (!saved)
    failures.push_back("no picture of " + name);
  return saved;
}

void ScenePress(int sdlKey)
{
  PushKey(true, sdlKey);
  PushKey(false, sdlKey);
}

int SceneCompare(const std::string& folder, const std::vector<std::string>& names, const char* prefix)
{
  int status = 0;
  const char* screens = std::getenv("ZV_SCREEN_DIR");
  for (const std::string& name : names)
  {
    const std::string picture = folder + "/" + name + ".bmp";
    if (!std::filesystem::exists(picture))
    {
      std::fprintf(stderr, "no picture of %s\n", name.c_str());
      status = 1;
      continue;
    }
    if (CompareScreenDump(folder + "/" + name + ".xwd", picture) != 0)
    {
      std::fprintf(stderr, "the screen of %s differs from its picture\n", name.c_str());
      status = 1;
    }
    if (screens)
    {
      std::filesystem::create_directories(screens);
      std::filesystem::copy_file(picture, std::string(screens) + "/" + prefix + name + ".bmp",
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
  return status;
}
}
