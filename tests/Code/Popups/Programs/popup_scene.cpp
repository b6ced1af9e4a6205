// The briefing of a skirmish and the turn and event popups on a virtual X
// screen, as a player sees them: the game starts as usual up to its menus;
// then a client receives the skirmish "The Great March" as the server
// would send it, the game phase opens the scenario's briefing (name,
// description, objective), and the popups of a turn's start (turn, income,
// the share of land when that is the objective), of a taken village (its
// picture whole, its name over its text), of a found item and of a computer
// player's message (the lord's portrait whole) come up over it and are
// answered by keys. Each picture is
// saved and compared with a screenshot. Run by run-on-xvfb.sh:
//   popup_scene <installation EXE folder> <work folder>
#include "App/Phases/CPhaseGame.h"
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/CCurrency.h"
#include "Base/Shell/CUIManager.h"
#include "Base/Shell/DeleteLater.h"
#include "Client/Commands/CCmdChatMsg.h"
#include "Client/Commands/CCmdTurnInfoMsg.h"
#include "Client/Lobby/CStartScenarioMsg.h"
#include "Client/Refresh/CRefreshInfo.h"
#include "Client/Session/CCommandQueue.h"
#include "Client/Session/CKelClient.h"
#include "Client/Session/IKelClientHost.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/LoadedTables.h"
#include "Engine/Display/CPrimaryDisplayBase.h"
#include "Engine/Images/ITransImage.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Tasks/CFreeTask.h"
#include "Interface/Tasks/CTaskManager.h"
#include "LoopScript.h"
#include "MessageBytes.h"
#include "Network2/CNetMsgDispatcher.h"
#include "Popups/Briefing/CBriefingBase.h"
#include "Popups/Chat/CAIChatInterf.h"
#include "Popups/Events/CBeginTurnInterf.h"
#include "Popups/Events/CCaptureCityInterf.h"
#include "Popups/Events/CItemInterf.h"
#include "Popups/Install/InstallScreens.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Features/CKelMission.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "SceneKit.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using zvtest::SceneKit;
SceneKit g_kit;

// The client's side of a game whose server is this scene: it sends nothing
// and its own phases show nothing.
class CSceneHost : public IKelClientHost
{
public:
  class CQuietPhase : public CPhase
  {
  public:
    void UpdateObjectDisplay(IKelScenarioObject*, int) override {}
  };

  CNetMsgDispatcher* GetDispatcher() override { return &m_dispatcher; }
  IKyNetPlayer* GetLocalPlayer() override { return nullptr; }
  bool SendToServer(CNetMsg&) override { return true; }
  void ReturnToMenus() override {}
  void WriteLog(const char*) override {}
  CKelmoraID GetObjectOwner(const IKelmoraObjectMap*, CKelmoraID) override { return CKelmoraID(); }
  CPhase* CreateMenusPhase(CKelClient*) override { return new CQuietPhase; }
  CPhase* CreateGamePhase(CKelClient*, uint8_t) override { return new CQuietPhase; }
  CPhase* CreateEndGamePhase(CKelClient*, const CCmdScenarioEndMsg&) override { return new CQuietPhase; }
  void ShowMessageBox(const char*, CKelClient*) override {}

  void Deliver(CNetMsg& message)
  {
    const zvtest::Bytes bytes = zvtest::WriteMessage(message);
    m_dispatcher.Dispatch(bytes.data(), 1, static_cast<int>(bytes.size()));
  }

private:
  CNetMsgDispatcher m_dispatcher;
};

// The task a strategic screen opens an event popup with: it shows the popup
// and hides and deletes it when it ends.
class CPopupTask : public CFreeTask
{
public:
  CPopupTask(CTaskManager* manager, const std::function<CInterface*(ITask*)>& make) : CFreeTask(manager)
  {
    m_popup.reset(make(this));
    CInterfManager::Get()->ShowInterface(m_popup.get());
  }
  ~CPopupTask() override { CInterfManager::Get()->HideInterface(m_popup.get()); }
  CInterface* GetPopup() const { return m_popup.get(); }

private:
  std::unique_ptr<CInterface> m_popup;
};

// The skirmish as the server sends it to a joining client.
struct SGame
{
  CSceneHost host;
  std::unique_ptr<CKelClient> client;
  std::unique_ptr<CPhaseGame> phase;

  bool Start()
  {
    const CKelmoraID id("S203SC0000");
    CKelmoraScenarioMap scenario(id);
    const std::string file =
        CKelmora::GetInstance().GetSettings().GetFolder(CKelSettings::Exports) + "/greatmarch.sg";
    CKelStreamEnvFile env(file.c_str(), &id);
    if (!scenario.Stream(&env))
    {
      g_kit.Fail("the skirmish does not load: " + std::string(env.GetError()));
      return false;
    }
    const CKelPlayer* human = FindPlayerByRace(LRaceCategory::L_HUMAN, &scenario);
    if (human == nullptr)
      return false;
    // The game's scripts and palette, as the waiting screen before a game
    // sets them.
    CKelmora::GetInstance().SetInterfPalette();
    client = std::make_unique<CKelClient>(&host);
    CStartScenarioMsg start(id, *human->GetId(), 1);
    host.Deliver(start);
    CRefreshInfo sent(id);
    scenario.ForEach([&](const IKelScenarioObject* object) { sent.AddObject(scenario, *object->GetId()); });
    CRefreshInfo received;
    zvtest::ReadMessage(received, zvtest::WriteMessage(sent));
    client->GetCommandQueue()->ApplyRefreshInfo(received);
    phase = std::make_unique<CPhaseGame>(client.get(), true);
    return true;
  }

  void End()
  {
    phase.reset();
    DrainDeleteLater();
    client.reset();
  }

  CTaskManager* Tasks() const
  {
    auto* screen = dynamic_cast<ITaskManagerHolder*>(phase->GetCurrentScreen());
    return screen != nullptr ? screen->GetTaskManager() : nullptr;
  }

  const CKelVillage* FirstVillage() const
  {
    const IKelmoraObjectMap* map = phase->GetObjectMap();
    const CFortificationList* cities = GetFortificationList(map);
    for (auto it = cities->Begin(); it != cities->End(); ++it)
      if (const CKelVillage* village = FindObjectAs<CKelVillage>(map, &*it))
        return village;
    return nullptr;
  }
};

CInterface* Top()
{
  SmartPtr<CInterfManager> manager = CInterfManager::Get();
  return manager ? manager->GetTopInterface() : nullptr;
}

void Press(int key)
{
  zvtest::PushKey(true, key);
  zvtest::PushKey(false, key);
}

// The popup's picture box (a face, or a found item's icon) shows its whole
// picture and nothing around it, and no other control of the popup lies
// over the box.
void CheckPictureWhole(CInterface* popup, const char* shot, const char* boxName = "IMG_FACE")
{
  auto* event = dynamic_cast<CEventPopup*>(popup);
  CDialogInterf* dialog = event != nullptr ? event->GetDialog() : nullptr;
  auto* box = dialog != nullptr ? dynamic_cast<CPictureInterf*>(dialog->FindControl(boxName)) : nullptr;
  ITransImage* picture = box != nullptr ? box->GetImage() : nullptr;
  if (picture == nullptr)
  {
    g_kit.Fail(std::string(shot) + ": no picture");
    return;
  }
  const RECT r = box->GetRect();
  if (picture->GetWidth() > r.right - r.left || picture->GetHeight() > r.bottom - r.top)
    g_kit.Fail(std::string(shot) + ": the picture of " + std::to_string(picture->GetWidth()) + " x " +
               std::to_string(picture->GetHeight()) + " is cut by its box of " +
               std::to_string(r.right - r.left) + " x " + std::to_string(r.bottom - r.top));
  for (const char* other : {"TXT_MESSAGE", "TXT_ITEM", "BTN_OK"})
    if (CInterface* control = dialog->FindControl(other))
    {
      const RECT o = control->GetRect();
      if (o.left < r.right && r.left < o.right && o.top < r.bottom && r.top < o.bottom)
        g_kit.Fail(std::string(shot) + ": " + other + " lies over the picture");
    }
}

std::string MessageOf(CInterface* popup)
{
  auto* event = dynamic_cast<CEventPopup*>(popup);
  auto* text = event != nullptr && event->GetDialog() != nullptr
                   ? dynamic_cast<CTextBoxInterf*>(event->GetDialog()->FindControl("TXT_MESSAGE"))
                   : nullptr;
  return text != nullptr ? text->GetText() : "";
}

// A step that opens a popup over the briefing, checks it and shoots it once
// it shows and answers it by the key.
zvtest::LoopScript::Step PopupStep(zvtest::LoopScript& script, SGame& game, const char* shot, int key,
                                   std::function<CInterface*(ITask*)> make,
                                   std::function<void(CInterface*)> check = {})
{
  auto popup = std::make_shared<CInterface*>(nullptr);
  auto shotTaken = std::make_shared<bool>(false);
  return [&script, &game, shot, key, make, check, popup, shotTaken]
  {
    if (script.IsStepStart())
    {
      auto* task = new CPopupTask(game.Tasks(), make);
      *popup = task->GetPopup();
      game.Tasks()->SetTask(task);
    }
    if (!*shotTaken)
    {
      if (Top() != *popup || !SceneKit::Presented() || script.StepAge() < 300)
        return false;
      if (check)
        check(*popup);
      *shotTaken = g_kit.Shoot(shot);
      Press(key);
      return false;
    }
    return Top() == game.phase->GetCurrentScreen();
  };
}
}

int main(int argc, char** argv)
{
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: popup_scene <EXE folder> <work folder>\n");
    return 2;
  }
  g_kit.SetWork(argv[2]);
  std::filesystem::create_directories(g_kit.Work());
  InstallScreens({ScreenKind::kBriefing, ScreenKind::kBriefingInGame});
  SGame game;
  std::unique_ptr<CCmdChatMsg> chat;
  SAiChatContext chatContext{nullptr, nullptr};
  std::string gaveUp;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        zvtest::LoopScript script;
        script.Add("the game reaches its menus", [&]
                   { return CKelmora::GetInstance().GetMenuPhase() != nullptr && SceneKit::Presented(); });
        script.Add("the skirmish opens with its briefing",
                   [&]
                   {
                     if (script.IsStepStart() && !game.Start())
                       return false;
                     auto* briefing = dynamic_cast<CBriefingInterf*>(game.phase ? Top() : nullptr);
                     if (briefing == nullptr || !SceneKit::Presented() || script.StepAge() < 500)
                       return false;
                     return g_kit.Shoot("briefing");
                   });
        script.Add("the turn begins with its report (Enter answers)",
                   PopupStep(script, game, "begin-turn", SDLK_RETURN,
                             [&](ITask* task)
                             {
                               // The land objective, to show the player's share.
                               GetMission(game.phase->GetObjectMap())
                                   ->Set(LObjectiveCategory::L_TRANSFORM_TERRAIN, nullptr, 40);
                               CCmdTurnInfoMsg info(1, 0, 1);
                               CCurrency income;
                               income.Clear();
                               income.Set(0, 85);
                               income.Set(3, 12);
                               income.Set(4, 4);
                               info.SetIncome(income);
                               return new CBeginTurnInterf(task, game.phase.get(), info);
                             }));
        script.Add("a village is taken (Esc answers)",
                   PopupStep(
                       script, game, "village", SDLK_ESCAPE,
                       [&](ITask* task)
                       {
                         const CKelVillage* village = game.FirstVillage();
                         return new CCaptureCityInterf(village ? *village->GetId() : CKelmoraID(), task,
                                                       game.phase.get(), nullptr);
                       },
                       [&](CInterface* popup)
                       {
                         CheckPictureWhole(popup, "village");
                         const CKelVillage* village = game.FirstVillage();
                         const std::string name = village != nullptr ? village->GetName() : "";
                         if (name.empty() || MessageOf(popup).rfind(name + "\n", 0) != 0)
                           g_kit.Fail("the village's popup does not name the village: '" + MessageOf(popup) +
                                      "'");
                       }));
        script.Add("an item is found (Enter answers)",
                   PopupStep(
                       script, game, "item", SDLK_RETURN,
                       [&](ITask* task)
                       {
                         const TItemTypeList* items = LoadedTable(&CGlobalData::GetItemTypes);
                         const CKelmoraID type = items != nullptr && items->Begin() != items->End()
                                                     ? items->Begin()->first
                                                     : CKelmoraID();
                         return new CItemInterf(task, game.phase.get(), type, 2, nullptr);
                       },
                       [&](CInterface* popup) { CheckPictureWhole(popup, "item", "IMG_ITEM"); }));
        script.Add("a computer player speaks (Enter answers)",
                   PopupStep(
                       script, game, "lord-message", SDLK_RETURN,
                       [&](ITask* task)
                       {
                         chat = std::make_unique<CCmdChatMsg>("Kneel before the Crown.",
                                                              LRaceCategory::L_UNDEAD);
                         chatContext = SAiChatContext{game.phase.get(), chat.get()};
                         return new CAIChatInterf(task, &chatContext);
                       },
                       [&](CInterface* popup) { CheckPictureWhole(popup, "lord-message"); }));
        script.Add("Esc leaves the briefing for the map",
                   [&]
                   {
                     if (script.IsStepStart())
                       Press(SDLK_ESCAPE);
                     return dynamic_cast<CBriefingInterf*>(game.phase->GetCurrentScreen()) == nullptr;
                   });
        script.Add("the game ends",
                   [&]
                   {
                     game.End();
                     CKelmora::GetInstance().Quit();
                     return false;
                   });
        gaveUp = script.Run(shell);
        game.End();
        return 0;
      },
      argv[1]);
  // The last step closes the window, which may end the loop before it answers.
  const int status = g_kit.Finish(gaveUp == "the game ends" ? std::string() : gaveUp, "popups-");
  return code == 0 ? status : 1;
}
