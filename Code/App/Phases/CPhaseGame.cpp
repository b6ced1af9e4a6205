/*
 * Runs a game on the client's side: owns the map engine, the minimap and the current screen, and
 * turns the player's actions into requests to the server. Requests pass through SendRequest, which
 * checks the turn, sends, and marks the objects concerned as pending. The answers come back as
 * commands and object changes; these clear the marks, keep the turn flag and the roster up to
 * date, and pass map changes to the updater. Screens replace each other through SetScreen, where
 * the old one may still be running the code that asked for the change.
 */
#include "App/Phases/CPhaseGame.h"

#include "App/Phases/CIsoMapViewDisplay.h"
#include "App/Phases/IPhaseScreen.h"
#include "App/Phases/IStratScreen.h"
#include "App/Phases/MapViewUpdater.h"
#include "App/Screens/ScreenMakers.h"
#include "App/Shell/CKelmora.h"
#include "Base/Shell/CMemberScope.h"
#include "Base/Shell/DeleteLater.h"
#include "Client/Commands/CCmdBeginTurnMsg.h"
#include "Client/Commands/CCmdEndTurnMsg.h"
#include "Client/Commands/CCmdEraseObjMsg.h"
#include "Client/Commands/CCmdScenarioEndMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Client/Lobby/CSaveGameMsg.h"
#include "Client/Requests/CAcceptAllianceMsg.h"
#include "Client/Requests/CAcceptTradeMsg.h"
#include "Client/Requests/CBreakAllianceMsg.h"
#include "Client/Requests/CCastWandScrollMsg.h"
#include "Client/Requests/CCityBuildMsg.h"
#include "Client/Requests/CCityGrowMsg.h"
#include "Client/Requests/CCloseBagMsg.h"
#include "Client/Requests/CDropBagMsg.h"
#include "Client/Requests/CDropRodMsg.h"
#include "Client/Requests/CGiveResourceMsg.h"
#include "Client/Requests/CNobleActionCancelMsg.h"
#include "Client/Requests/CNobleActionMsg.h"
#include "Client/Requests/CProposeAllianceMsg.h"
#include "Client/Requests/CProposeTradeMsg.h"
#include "Client/Requests/CReqEndTurnMsg.h"
#include "Client/Requests/CSiteBuyItemMsg.h"
#include "Client/Requests/CSiteBuySpellMsg.h"
#include "Client/Requests/CSiteBuyUnitMsg.h"
#include "Client/Requests/CSiteSellItemMsg.h"
#include "Client/Requests/CSiteTrainUnitMsg.h"
#include "Client/Requests/CSpellCastMsg.h"
#include "Client/Requests/CSpellResearchMsg.h"
#include "Client/Requests/CStackBattleActionMsg.h"
#include "Client/Requests/CStackDismissLeaderMsg.h"
#include "Client/Requests/CStackDismissUnitMsg.h"
#include "Client/Requests/CStackEnrollLeaderMsg.h"
#include "Client/Requests/CStackEnrollUnitMsg.h"
#include "Client/Requests/CStackEquipItemMsg.h"
#include "Client/Requests/CStackExchangeItemMsg.h"
#include "Client/Requests/CStackHealUnitMsg.h"
#include "Client/Requests/CStackMoveMsg.h"
#include "Client/Requests/CStackReviveUnitMsg.h"
#include "Client/Requests/CStackSwapUnitMsg.h"
#include "Client/Requests/CStackUpgLeaderMsg.h"
#include "Client/Requests/CStackUsePotionMsg.h"
#include "Client/Session/CKelClient.h"
#include "Client/Session/ClientListenerRegistration.h"
#include "Data/Campaigns/CKelCampaign.h"
#include "Data/Campaigns/CampaignList.h"
#include "Data/Campaigns/SagaStartSave.h"
#include "Data/Loading/CGlobalData.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/CKelIsoImageTerrain.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/Minimap/CPalMap.h"
#include "ImgLib/Scene/IsoScene.h"
#include "Interface/CInterfManager.h"
#include "Interface/CInterface.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Sound/CKelMusic.h"

#include <array>

namespace
{
// The tile outside the map, and the one used when the content lacks it.
constexpr const char* kBorderTile = "BTILE000";
constexpr const char* kBorderTileSpare = "WAW0000";

CPhaseGame::EncyclopediaOpener& PhaseGameEncyclopedia()
{
  static auto* opener = new CPhaseGame::EncyclopediaOpener;
  return *opener;
}

CPhaseGame::RaceEncyclopediaOpener& PhaseGameRaceEncyclopedia()
{
  static auto* opener = new CPhaseGame::RaceEncyclopediaOpener;
  return *opener;
}

// The campaign of the id when the campaign list knows it.
const CKelCampaign* FindCampaign(const CKelmoraID& id)
{
  const SmartPtr<CampaignList> campaigns = GetCampaignList();
  // An invalid identifier, a missing list and an unknown campaign all give null, which the callers
  // take as not belonging to a campaign.
  return id.IsValid() && campaigns ? campaigns->Find(id) : nullptr;
}
}

CPhaseGame::CPhaseGame(CKelClient* client, bool newGame) : CPhase(client)
{
  // Without a player or an object map there is no updater, so its users test it first.
  if (const CKelmoraID* player = GetPlayerId(); player != nullptr && GetObjectMap() != nullptr)
    m_updater = std::make_unique<MapViewUpdater>(
        GetObjectMap(), *player, std::make_unique<CIsoMapViewDisplay>(GetObjectMap(), *player));
  // The game's screens are built from the interface scripts, in their palette.
  CKelmora::GetInstance().SetInterfPalette();
  // Comes before the listeners and the first screen, so both find the plan, the map and the engine
  // in place.
  StartScenario(newGame);
  // This registration ends when m_registration is reset; the command listener on the next line has
  // to be removed by hand in the destructor.
  m_registration = AddClientListener(this);
  AddCommandListener(this);
  // Without a briefing the map shows at once.
  if (ScreenMakers::Has(ScreenKind::kBriefing))
    ShowScreen(ScreenKind::kBriefing);
  else
    ShowStrategicFirst();
}

CPhaseGame::~CPhaseGame()
{
  // Commands are cut off first, so none arrives while the screen and the map go. The screen goes
  // before the minimap and the engine it may be showing.
  RemoveCommandListener(this);
  DropScreenAtEnd();
  m_minimap.Reset();
  // Set only if this phase created the engine; one that existed before is left alone. The phase's
  // own references are dropped before the shared minimap and engine are released.
  if (m_engine)
  {
    CPalMap::Release();
    m_engine.Reset();
    CIsoEngine::Destroy();
  }
  if (GetClient() != nullptr)
    GetClient()->SetCommandsEnabled(false);
  m_registration.reset();
}

void CPhaseGame::SetEncyclopediaOpener(EncyclopediaOpener opener)
{
  // Static, so one opener serves every later game phase. As long as none is set, ShowEncyclopedia
  // does nothing.
  PhaseGameEncyclopedia() = std::move(opener);
}

void CPhaseGame::ShowEncyclopedia(const CKelmoraID& subject, int mode)
{
  if (PhaseGameEncyclopedia())
    PhaseGameEncyclopedia()(*this, subject, mode);
}

void CPhaseGame::SetRaceEncyclopediaOpener(RaceEncyclopediaOpener opener)
{
  PhaseGameRaceEncyclopedia() = std::move(opener);
}

void CPhaseGame::ShowEncyclopedia(const LRaceCategory& race)
{
  if (PhaseGameRaceEncyclopedia())
    PhaseGameRaceEncyclopedia()(*this, race);
}

void CPhaseGame::StartScenario(bool newGame)
{
  const CKelmoraScenario* scenario = GetScenario();
  // Returning here leaves m_started false, and OnObjectChanged then ignores all changes.
  if (scenario == nullptr || scenario->GetPlanId() == nullptr || scenario->GetMapId() == nullptr)
    return;
  // The identifiers are copied, not the objects; GetPlan and GetMap look the object up again on
  // each call.
  m_planId = *scenario->GetPlanId();
  m_mapId = *scenario->GetMapId();
  m_started = true;
  const CKelmoraMap* map = GetMap();
  const SmartPtr<KelmoraIso> iso = KelmoraIso::Get();
  if (map != nullptr && iso && !CIsoEngine::Get())
  {
    CKelIsoImageTerrain* border = iso->GetTile(kBorderTile);
    // The second tile stands in when the content has no tile of the first name.
    if (border == nullptr)
      border = iso->GetTile(kBorderTileSpare);
    if (CIsoEngine::Create(map->GetSide(), SmartPtr<C2DImage>(border)))
    {
      m_engine = CIsoEngine::Get();
      const CKelmora& application = CKelmora::GetInstance();
      m_engine->SetScrollDelay(application.GetSettings().GetScrollSpeed());
      // The game goes on without a minimap if it cannot be loaded; the scene below is built either
      // way.
      if (CPalMap::Load(m_engine, map->GetSide(), application.GetPalMapStore().Get()))
        m_minimap = CPalMap::Get();
      BuildIsoScene(GetObjectMap(), GetPlayerId());
    }
  }
  // Only a new game is saved, not a loaded one, and only on the machine that runs the server, as
  // SaveGame needs it. The name depends on the language, with 0 used when the global data is
  // missing.
  if (newGame && HasServer())
  {
    const CScenarioInfo* info = GetScenarioInfo(GetObjectMap());
    // A chapter of a campaign, not a skirmish (the skirmishes' campaign is
    // the first): a skirmish's start would be overwritten by the next
    // campaign's, and the player would lose the one or the other.
    if (info != nullptr && info->GetCampaignId() != CampaignId(1) &&
        FindCampaign(info->GetCampaignId()) != nullptr)
      SaveGame(SagaStartSaveName(CGlobalData::Get() != nullptr ? CGlobalData::Get()->GetLanguage() : 0));
  }
}

void CPhaseGame::SetScreen(CInterface* screen)
{
  // A game without a screen (the tests' harness) has no interface manager.
  CInterfManager* interfaces = CInterfManager::Find();
  // The old screen is hidden, then cut off from the phase, then queued for deletion. It lives on
  // for a while after this, so it must no longer listen to a phase that may end before it.
  if (m_screen)
  {
    if (interfaces != nullptr)
      interfaces->HideInterface(m_screen.get());
    if (auto* listening = dynamic_cast<IPhaseScreen*>(m_screen.get()))
      listening->DetachFromPhase();
    // The old screen may be the one whose button asked for the new one.
    DeleteLater(m_screen.release());
  }
  // The phase owns the new screen from here on; null leaves the game without a screen.
  m_screen.reset(screen);
  if (m_screen && interfaces != nullptr)
    interfaces->ShowInterface(m_screen.get());
}

void CPhaseGame::DropScreenAtEnd()
{
  // A screen that is running one of its own methods cannot be deleted under it, so it takes the
  // delayed way through SetScreen. With no screen at all that call does nothing.
  if (!m_screen || CMemberScope::IsRunning(m_screen.get()))
  {
    SetScreen(nullptr);
    return;
  }
  if (CInterfManager* interfaces = CInterfManager::Find())
    interfaces->HideInterface(m_screen.get());
  if (auto* listening = dynamic_cast<IPhaseScreen*>(m_screen.get()))
    listening->DetachFromPhase();
  // Deleted at once, so the screen does not outlive the phase on the delete-later list.
  m_screen.reset();
}

void CPhaseGame::ShowScreen(ScreenKind screen)
{
  // The old screen is hidden before the new one is made, so the two are never shown together.
  // While the maker runs, the phase has no current screen.
  SetScreen(nullptr);
  SetScreen(ScreenMakers::Make(screen, *this));
}

void CPhaseGame::ShowStrategicFirst()
{
  // The order matters: the screen is set up and the roster filled before commands are enabled, so
  // the first command finds both ready.
  ShowStrategic();
  if (auto* strategic = dynamic_cast<IStratScreen*>(m_screen.get()))
    strategic->FirstSetUp();
  FillRoster();
  PlayRaceMusic();
  if (GetClient() != nullptr)
    GetClient()->SetCommandsEnabled(true);
}

void CPhaseGame::PlayRaceMusic()
{
  const CKelPlayer* player = FindObjectAs<CKelPlayer>(GetObjectMap(), GetPlayerId());
  const SmartPtr<CKelMusic> music = CKelMusic::Get();
  // A missing player, race or music object leaves the music as it is.
  if (player != nullptr && player->GetRaceCategory() != nullptr && music)
    music->PlayRaceTrack(*player->GetRaceCategory());
}

void CPhaseGame::ShowStrategic()
{
  ShowScreen(ScreenKind::kStrategic);
}

void CPhaseGame::ShowBriefing()
{
  // Uses another screen kind than the briefing that opens the game from the constructor.
  ShowScreen(ScreenKind::kBriefingInGame);
}

void CPhaseGame::ShowDiplomacy()
{
  ShowScreen(ScreenKind::kDiplomacy);
}

void CPhaseGame::ShowCapital()
{
  ShowScreen(ScreenKind::kCapital);
}

void CPhaseGame::ShowCity(const CKelmoraID& village)
{
  // Set before the screen is made, because the maker gets only the phase and has to find the city
  // there.
  m_shownCity = village;
  ShowScreen(ScreenKind::kCity);
}

void CPhaseGame::StartWandScrollTask(const CKelmoraID& stack, const CKelmoraID& item, const CKelItem* object)
{
  // The task runs on the strategic map, so that screen is brought up first if another one is
  // showing.
  if (dynamic_cast<IStratScreen*>(m_screen.get()) == nullptr)
    ShowStrategic();
  // Looked up again, as ShowStrategic has replaced the screen; if it is still not a strategic one,
  // the task is dropped.
  if (auto* strategic = dynamic_cast<IStratScreen*>(m_screen.get()))
    strategic->StartWandScrollTask(stack, item, object);
}

void CPhaseGame::FillRoster()
{
  const CKelStackList* stacks = GetStackList(GetObjectMap());
  // Fills the roster from the whole stack list for the local player; without a list or a player it
  // stays as it was.
  if (stacks != nullptr && GetPlayerId() != nullptr)
    m_roster.Fill(*stacks, GetObjectMap(), *GetPlayerId());
}

CKelmoraPlan* CPhaseGame::GetPlan() const
{
  return FindObjectAs<CKelmoraPlan>(GetObjectMap(), &m_planId);
}

CKelmoraMap* CPhaseGame::GetMap() const
{
  return FindObjectAs<CKelmoraMap>(GetObjectMap(), &m_mapId);
}

bool CPhaseGame::MarkPending(const CKelmoraID& id)
{
  // False when the object was already pending. Marks are not counted: two requests for one stack
  // leave one mark, and the first answer clears it.
  return m_pending.insert(id).second;
}

bool CPhaseGame::HasServer() const
{
  return CKelmora::GetInstance().HasServer();
}

bool CPhaseGame::IsNetworkGame() const
{
  return CKelmora::GetInstance().IsNetworkGame();
}

bool CPhaseGame::IsObjectBusy(CKelmoraID id) const
{
  // An object is busy while a request for it is unanswered or while the base class says so.
  return m_pending.count(id) != 0 || CPhase::IsObjectBusy(id);
}

void CPhaseGame::UpdateObjectDisplay(IKelScenarioObject* object, int onlyIfChanged)
{
  if (m_updater)
    m_updater->OnObjectChanged(object, onlyIfChanged != 0);
}

void CPhaseGame::OnCommandStart(CCommandMsg* command)
{
  if (command == nullptr)
    return;
  const CKelmoraID* local = GetPlayerId();
  // False when either player is unknown, so a command without a player never changes the local
  // turn flag.
  const bool mine =
      local != nullptr && command->GetPlayerId() != nullptr && *command->GetPlayerId() == *local;
  switch (command->GetType())
  {
  case kCmdEndTurn:
    // An end-turn command that has not passed leaves the turn with the local player.
    if (mine && static_cast<const CCmdEndTurnMsg*>(command)->HasPassed())
      m_myTurn = false;
    break;
  case kCmdTurnInfo:
    if (mine)
      m_myTurn = true;
    break;
  case kCmdBeginTurn:
    // Recorded for every player's turn, unlike m_myTurn, which follows the local player only.
    m_turnPlayer = static_cast<const CCmdBeginTurnMsg*>(command)->GetPlayer();
    break;
  case kCmdEraseObj:
    OnErase(*command);
    break;
  case kCmdScenarioEnd:
    OnScenarioEnd(*command);
    break;
  default:
    break;
  }
}

void CPhaseGame::OnErase(const CCommandMsg& command)
{
  for (const CKelmoraID& id : static_cast<const CCmdEraseObjMsg&>(command).GetErasedIds())
  {
    // What is erased leaves the map now, not only the client's copy.
    IKelScenarioObject* object = GetObjectMap() != nullptr ? GetObjectMap()->FindObject(&id) : nullptr;
    // An object that can still be found is erased from the map through the updater; for one
    // already gone, just its identifier is forgotten.
    if (m_updater && object != nullptr)
      m_updater->Erase(*object);
    else if (m_updater)
      m_updater->Forget(id);
    // The roster lists stacks, so other kinds of object have no entry to remove.
    if (id.GetType() == CKelStack::kIdType)
      m_roster.Remove(id);
  }
}

void CPhaseGame::OnScenarioEnd(const CCommandMsg& command)
{
  const CKelCampaign* campaign = FindCampaign(static_cast<const CCmdScenarioEndMsg&>(command).GetCampaign());
  const CKelmoraID scenario = static_cast<const CCmdScenarioEndMsg&>(command).GetScenario();
  // Goes on only when the scenario that ended is the last one of a known campaign; any other
  // ending saves nothing here.
  if (campaign == nullptr || campaign->FindScenario(scenario) != campaign->Last())
    return;
  const CKelPlayer* player = FindObjectAs<CKelPlayer>(GetObjectMap(), GetPlayerId());
  if (player == nullptr || player->GetRaceId() == nullptr || player->GetLordId() == nullptr)
    return;
  char race[16] = {};
  char lord[16] = {};
  // The file name joins both identifiers as text. If they read "AAA" and "BBB", the game is saved
  // as "AAABBB.sge". On a machine without the server SaveGame refuses and no file is asked for.
  player->GetRaceId()->ToString(race);
  player->GetLordId()->ToString(lord);
  SaveGame((std::string(race) + lord + ".sge").c_str());
}

void CPhaseGame::OnCommandEnd(CCommandMsg* command)
{
  if (command == nullptr)
    return;
  CCommandMsg::ObjectList objects;
  // The marks of all objects the command names are cleared once it has ended, whether or not this
  // client asked for the command.
  command->GetObjects(objects);
  for (const auto& [id, hold] : objects)
    m_pending.erase(id);
}

void CPhaseGame::OnObjectChanged(IKelScenarioObject* object)
{
  // Changes that arrive before a scenario has been started are ignored.
  if (!m_started || object == nullptr || object->GetId() == nullptr)
    return;
  // A changed stack list refills the whole roster, which covers added and removed stacks alike.
  if (object->GetId()->GetType() == CKelStackList::kIdType && GetPlayerId() != nullptr)
    if (const auto* stacks = dynamic_cast<const CKelStackList*>(object))
      m_roster.Fill(*stacks, GetObjectMap(), *GetPlayerId());
  // A change to the object also counts as the answer to a request, so it can be used again without
  // waiting for a command to end.
  m_pending.erase(*object->GetId());
}

bool CPhaseGame::SendRequest(CNetMsg& message, bool ownTurn, std::initializer_list<CKelmoraID> pending)
{
  // For requests bound to the player's own turn. MoveStack called during another player's turn
  // returns false here, with nothing sent and nothing marked.
  if (ownTurn && !m_myTurn)
    return false;
  // The marks are set only after the message has gone out. After a failed send no answer would
  // come to clear them, and the objects would stay busy. True means sent, not that the server has
  // agreed.
  if (!SendToServer(message))
    return false;
  for (const CKelmoraID& id : pending)
    MarkPending(id);
  return true;
}

bool CPhaseGame::SaveGame(const char* name)
{
  // Saving is left to the machine that runs the server; elsewhere the call fails without sending.
  if (!HasServer())
    return false;
  CSaveGameMsg request(name);
  // Not bound to the turn, because StartScenario saves before any turn information has arrived.
  return SendRequest(request, false);
}

bool CPhaseGame::EndTurn()
{
  CReqEndTurnMsg request;
  // The turn flag is not cleared here. It stays set until the end-turn command comes back as
  // passed, so a refused end leaves the player able to act.
  return SendRequest(request, true);
}

bool CPhaseGame::MoveStack(const CKelmoraID& stack, const POINT& start, const POINT& destination,
                           const ky_vector<CPathPoint>& path)
{
  CStackMoveMsg request(stack, start, destination, path);
  // The stack stays busy until the answer comes, so a second order can be held back by asking
  // IsObjectBusy.
  return SendRequest(request, true, {stack});
}

bool CPhaseGame::BattleAction(const CBattleStateBlock& record, int32_t action, const CKelmoraID& target)
{
  CStackBattleActionMsg request(record, action, target);
  // Carries no turn check, so a battle action also goes out during another player's turn.
  return SendRequest(request, false);
}

bool CPhaseGame::SiteBuyItem(const CKelmoraID& site, const CKelmoraID& stack, const CKelmoraID& item,
                             int32_t value)
{
  CSiteBuyItemMsg request(site, stack, item, value);
  // The site requests need the player's own turn but mark nothing, so IsObjectBusy does not show
  // that one is under way.
  return SendRequest(request, true);
}

bool CPhaseGame::SiteSellItem(const CKelmoraID& site, const CKelmoraID& stack, const CKelmoraID& item)
{
  CSiteSellItemMsg request(site, stack, item);
  return SendRequest(request, true);
}

bool CPhaseGame::SiteBuySpell(const CKelmoraID& site, const CKelmoraID& spell)
{
  CSiteBuySpellMsg request(site, spell);
  return SendRequest(request, true);
}

bool CPhaseGame::SiteBuyUnit(const CKelmoraID& site, const CKelmoraID& stack, const CKelmoraID& unitType,
                             int32_t position)
{
  CSiteBuyUnitMsg request(site, stack, unitType, position);
  return SendRequest(request, true);
}

bool CPhaseGame::SiteTrainUnit(const CKelmoraID& site, const CKelmoraID& unit)
{
  CSiteTrainUnitMsg request(site, unit);
  return SendRequest(request, true);
}

bool CPhaseGame::NobleAction(const CKelmoraID& stack, const CKelmoraID& target, const CKelmoraID* object,
                             const LNobleActionCat& category)
{
  CNobleActionMsg request(stack, target, object, category);
  // Marks nothing as pending, and neither does the cancel below, so a cancel is not held up by the
  // action it follows.
  return SendRequest(request, true);
}

bool CPhaseGame::NobleActionCancel(const CKelmoraID& stack)
{
  CNobleActionCancelMsg request(stack);
  return SendRequest(request, true);
}

bool CPhaseGame::SpellCast(const CKelmoraID& spell, const POINT& target)
{
  CSpellCastMsg request(spell, target);
  return SendRequest(request, true);
}

bool CPhaseGame::SpellResearch(const CKelmoraID& spell)
{
  CSpellResearchMsg request(spell);
  // Unlike casting, research can be asked for outside the player's own turn.
  return SendRequest(request, false);
}

bool CPhaseGame::CastWandScroll(const CKelmoraID& stack, const CKelmoraID& holder, const CKelmoraID& item,
                                const POINT& target)
{
  CCastWandScrollMsg request(stack, holder, item, target);
  // The stack and the item are marked, but not the holder, which stays free for other requests.
  return SendRequest(request, true, {stack, item});
}

bool CPhaseGame::CityGrow(const CKelmoraID& city)
{
  CCityGrowMsg request(city);
  return SendRequest(request, false);
}

bool CPhaseGame::CityBuild(const CKelmoraID& building)
{
  CCityBuildMsg request(building);
  // Growing and building are both sent without a turn check in this phase.
  return SendRequest(request, false);
}

bool CPhaseGame::GiveResource(const CKelmoraID& player, int32_t gold)
{
  CGiveResourceMsg request(player, gold);
  return SendRequest(request, false);
}

bool CPhaseGame::ProposeTrade(const CKelmoraID& player, const CKelmoraID& object, const CKelmoraID& holder,
                              int32_t price)
{
  CProposeTradeMsg request(player, object, holder, price);
  return SendRequest(request, false);
}

bool CPhaseGame::AcceptTrade(const CKelmoraID& player, const CKelmoraID& object, const CKelmoraID& holder,
                             int32_t price, bool accepted)
{
  // A refusal is sent as well, as 0, so the proposing side gets an answer either way.
  // AcceptAlliance does the same.
  CAcceptTradeMsg request(player, object, holder, price, accepted ? 1 : 0);
  return SendRequest(request, false);
}

bool CPhaseGame::ProposeAlliance(const CKelmoraID& player)
{
  CProposeAllianceMsg request(player);
  return SendRequest(request, false);
}

bool CPhaseGame::AcceptAlliance(const CKelmoraID& player, bool accepted)
{
  CAcceptAllianceMsg request(player, accepted ? 1 : 0);
  return SendRequest(request, false);
}

bool CPhaseGame::BreakAlliance(const CKelmoraID& player)
{
  CBreakAllianceMsg request(player);
  return SendRequest(request, false);
}

bool CPhaseGame::StackSwapUnit(const CKelmoraID& firstGroup, const CKelmoraID& secondGroup,
                               int32_t firstPosition, int32_t secondPosition)
{
  CStackSwapUnitMsg request(firstGroup, secondGroup, firstPosition, secondPosition);
  // Both groups end up marked, the second only once the send has succeeded. For a swap inside one
  // group the second mark adds nothing, as the marks form a set.
  if (!SendRequest(request, false, {firstGroup}))
    return false;
  MarkPending(secondGroup);
  return true;
}

bool CPhaseGame::StackEnrollLeader(const CKelmoraID& leaderType, const CKelmoraID& fortification,
                                   const char* name)
{
  CStackEnrollLeaderMsg request(leaderType, fortification, name);
  // The mark goes on the fortification, the object that is already in the game, and not on the
  // leader's type.
  return SendRequest(request, false, {fortification});
}

bool CPhaseGame::StackDismissLeader(const CKelmoraID& stack)
{
  CStackDismissLeaderMsg request(stack);
  if (!SendRequest(request, false, {stack}))
    return false;
  // A stack inside another object changes that object too when its leader goes, so the one it
  // stands in is marked as well. For a stack in the open there is none, and one mark is enough.
  const CKelStack* object = FindObjectAs<CKelStack>(GetObjectMap(), &stack);
  if (object != nullptr && object->GetInsideId() != nullptr)
    MarkPending(*object->GetInsideId());
  return true;
}

bool CPhaseGame::StackEnrollUnit(const CKelmoraID& unitType, const CKelmoraID& fortification,
                                 int32_t position, const char* name)
{
  CStackEnrollUnitMsg request(unitType, fortification, position, name);
  return SendRequest(request, false, {fortification});
}

bool CPhaseGame::StackDismissUnit(const CKelmoraID& unit, const CKelmoraID& group)
{
  CStackDismissUnitMsg request(unit, group);
  // The unit and its group are both held until the answer comes.
  return SendRequest(request, false, {unit, group});
}

bool CPhaseGame::StackExchangeItem(const CKelmoraID& giving, const CKelmoraID& receiving,
                                   const CKelmoraID& item)
{
  CStackExchangeItemMsg request(giving, receiving, item);
  // Giver, receiver and item are all marked, so none of the three looks free while the exchange is
  // under way.
  return SendRequest(request, false, {giving, receiving, item});
}

bool CPhaseGame::StackEquipItem(const CKelmoraID& holder, const CKelmoraID& stack, const CKelmoraID& item,
                                int32_t slot, bool equip)
{
  // One message serves both directions: 1 puts the item into the slot, 0 takes it off. Nothing is
  // marked as pending.
  CStackEquipItemMsg request(holder, stack, item, slot, equip ? 1 : 0);
  return SendRequest(request, false);
}

bool CPhaseGame::StackUpgLeader(const CKelmoraID& stack, const CKelmoraID& upgrade)
{
  CStackUpgLeaderMsg request(stack, upgrade);
  return SendRequest(request, false);
}

bool CPhaseGame::StackUsePotion(const CKelmoraID& stack, const CKelmoraID& unit, const CKelmoraID& group,
                                const CKelmoraID& potion)
{
  CStackUsePotionMsg request(stack, unit, group, potion);
  // Potions, healing and reviving are sent without a turn check and without marks, so a screen
  // cannot tell from IsObjectBusy that one is unanswered.
  return SendRequest(request, false);
}

bool CPhaseGame::StackHealUnit(const CKelmoraID& stack, const CKelmoraID& unit)
{
  CStackHealUnitMsg request(stack, unit);
  return SendRequest(request, false);
}

bool CPhaseGame::StackReviveUnit(const CKelmoraID& stack, const CKelmoraID& unit)
{
  CStackReviveUnitMsg request(stack, unit);
  return SendRequest(request, false);
}

bool CPhaseGame::DropBag(const CKelmoraID& stack, const POINT& cell)
{
  CDropBagMsg request(stack, cell);
  // Needs the player's own turn and holds the stack until the answer comes; DropRod follows the
  // same rule.
  return SendRequest(request, true, {stack});
}

bool CPhaseGame::CloseBag(const CKelmoraID& bag)
{
  CCloseBagMsg request(bag);
  // Bound to the player's own turn like DropBag, but the bag itself is not marked as pending.
  return SendRequest(request, true);
}

bool CPhaseGame::DropRod(const CKelmoraID& stack, const POINT& cell)
{
  CDropRodMsg request(stack, cell);
  return SendRequest(request, true, {stack});
}
