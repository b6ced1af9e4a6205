#pragma once

#include "App/Phases/StackRoster.h"
#include "App/Screens/ScreenKind.h"
#include "Base/CKelmoraID.h"
#include "Base/Containers/SmartPtr.h"
#include "Base/Containers/ky_vector.h"
#include "Client/Messages/CPathPoint.h"
#include "Client/Session/CNotifyClient.h"
#include "Client/Session/CNotifyCommand.h"
#include "Client/Session/CPhase.h"
#include "Network2/NetMsgFields.h"
#include "Platform/Os/WinTypes.h"
#include "Scenario/Map/MapGeometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>

class CBattleStateBlock;
class CInterface;
class CIsoEngine;
class CKelItem;
class CKelmoraMap;
class CKelmoraPlan;
class CPalMap;
class ClientListenerRegistration;
class LNobleActionCat;
class LRaceCategory;
class MapViewUpdater;

// The client's phase while a scenario is played on this machine: it builds
// the strategic map's scene, owns the one full-screen screen shown (the
// briefing, the strategic map, the capital, diplomacy), sends every in-game
// request, follows whether it is the local player's turn, keeps the objects
// a request was sent about until their answer arrives and keeps the roster
// of the player's stacks. Main thread only.
class CPhaseGame : public CPhase, public CNotifyCommand, public CNotifyClient
{
public:
  // Builds the scene of the client's copy, shows the opening briefing and
  // holds the server's commands until the briefing is closed. A new game on
  // the machine that runs the server saves a campaign's first scenario.
  CPhaseGame(CKelClient* client, bool newGame);
  ~CPhaseGame() override;

  // Opens the encyclopedia's page of a subject (mode 1: a spell without its
  // casting cost) for the local player; installed by the encyclopedia.
  using EncyclopediaOpener = std::function<void(CPhaseGame& phase, const CKelmoraID& subject, int mode)>;
  static void SetEncyclopediaOpener(EncyclopediaOpener opener);
  // Opens the page of a race's share of the map.
  using RaceEncyclopediaOpener = std::function<void(CPhaseGame& phase, const LRaceCategory& race)>;
  static void SetRaceEncyclopediaOpener(RaceEncyclopediaOpener opener);

  // CPhase
  bool IsObjectBusy(CKelmoraID id) const override;
  void UpdateObjectDisplay(IKelScenarioObject* object, int onlyIfChanged) override;
  // CNotifyCommand: my turn, erased objects, the end of a campaign; the
  // objects of a finished command are no longer pending.
  void OnCommandStart(CCommandMsg* command) override;
  void OnCommandEnd(CCommandMsg* command) override;
  // CNotifyClient: refreshed objects.
  void OnObjectChanged(IKelScenarioObject* object) override;

  // The screens; each replaces the current one.
  void ShowStrategicFirst();
  // The local player's race music, as the map plays it.
  void PlayRaceMusic();
  void ShowStrategic();
  void ShowBriefing();
  void ShowDiplomacy();
  void ShowCapital();
  // One of the player's villages.
  void ShowCity(const CKelmoraID& village);
  const CKelmoraID& GetShownCity() const noexcept { return m_shownCity; }
  CInterface* GetCurrentScreen() const noexcept { return m_screen.get(); }
  void StartWandScrollTask(const CKelmoraID& stack, const CKelmoraID& item, const CKelItem* object);
  // The subject's page through the installed opener; nothing without one.
  void ShowEncyclopedia(const CKelmoraID& subject, int mode);
  void ShowEncyclopedia(const LRaceCategory& race);

  bool IsMyTurn() const noexcept { return m_myTurn; }
  // The player whose turn began last, as the turn's begin told it; null
  // before the first.
  const CKelmoraID* GetTurnPlayer() const noexcept
  {
    return m_turnPlayer.IsValid() ? &m_turnPlayer : nullptr;
  }
  bool IsScenarioStarted() const noexcept { return m_started; }
  CKelmoraPlan* GetPlan() const;
  CKelmoraMap* GetMap() const;
  StackRoster& GetStackRoster() noexcept { return m_roster; }
  const StackRoster& GetStackRoster() const noexcept { return m_roster; }
  // True when the id was not pending yet.
  bool MarkPending(const CKelmoraID& id);
  // Whether this process runs the server, and whether the game is played
  // over the network (both from the application).
  bool HasServer() const;
  bool IsNetworkGame() const;

  // Requests. Those of the player's own turn send nothing outside it; each
  // answers whether the request left.
  bool SaveGame(const char* name);
  bool EndTurn();
  bool MoveStack(const CKelmoraID& stack, const POINT& start, const POINT& destination,
                 const ky_vector<CPathPoint>& path);
  bool BattleAction(const CBattleStateBlock& record, int32_t action, const CKelmoraID& target);
  bool SiteBuyItem(const CKelmoraID& site, const CKelmoraID& stack, const CKelmoraID& item, int32_t value);
  bool SiteSellItem(const CKelmoraID& site, const CKelmoraID& stack, const CKelmoraID& item);
  bool SiteBuySpell(const CKelmoraID& site, const CKelmoraID& spell);
  bool SiteBuyUnit(const CKelmoraID& site, const CKelmoraID& stack, const CKelmoraID& unitType,
                   int32_t position);
  bool SiteTrainUnit(const CKelmoraID& site, const CKelmoraID& unit);
  bool NobleAction(const CKelmoraID& stack, const CKelmoraID& target, const CKelmoraID* object,
                   const LNobleActionCat& category);
  bool NobleActionCancel(const CKelmoraID& stack);
  bool SpellCast(const CKelmoraID& spell, const POINT& target);
  bool SpellResearch(const CKelmoraID& spell);
  bool CastWandScroll(const CKelmoraID& stack, const CKelmoraID& holder, const CKelmoraID& item,
                      const POINT& target);
  bool CityGrow(const CKelmoraID& city);
  bool CityBuild(const CKelmoraID& building);
  bool GiveResource(const CKelmoraID& player, int32_t gold);
  bool ProposeTrade(const CKelmoraID& player, const CKelmoraID& object, const CKelmoraID& holder,
                    int32_t price);
  bool AcceptTrade(const CKelmoraID& player, const CKelmoraID& object, const CKelmoraID& holder,
                   int32_t price, bool accepted);
  bool ProposeAlliance(const CKelmoraID& player);
  bool AcceptAlliance(const CKelmoraID& player, bool accepted);
  bool BreakAlliance(const CKelmoraID& player);
  bool StackSwapUnit(const CKelmoraID& firstGroup, const CKelmoraID& secondGroup, int32_t firstPosition,
                     int32_t secondPosition);
  bool StackEnrollLeader(const CKelmoraID& leaderType, const CKelmoraID& fortification, const char* name);
  bool StackDismissLeader(const CKelmoraID& stack);
  bool StackEnrollUnit(const CKelmoraID& unitType, const CKelmoraID& fortification, int32_t position,
                       const char* name);
  bool StackDismissUnit(const CKelmoraID& unit, const CKelmoraID& group);
  bool StackExchangeItem(const CKelmoraID& giving, const CKelmoraID& receiving, const CKelmoraID& item);
  bool StackEquipItem(const CKelmoraID& holder, const CKelmoraID& stack, const CKelmoraID& item, int32_t slot,
                      bool equip);
  bool StackUpgLeader(const CKelmoraID& stack, const CKelmoraID& upgrade);
  bool StackUsePotion(const CKelmoraID& stack, const CKelmoraID& unit, const CKelmoraID& group,
                      const CKelmoraID& potion);
  bool StackHealUnit(const CKelmoraID& stack, const CKelmoraID& unit);
  bool StackReviveUnit(const CKelmoraID& stack, const CKelmoraID& unit);
  bool DropBag(const CKelmoraID& stack, const POINT& cell);
  bool CloseBag(const CKelmoraID& bag);
  bool DropRod(const CKelmoraID& stack, const POINT& cell);

private:
  void StartScenario(bool newGame);
  void ShowScreen(ScreenKind screen);
  void SetScreen(CInterface* screen);
  // The phase's end: the screen goes at once, with the tasks and popups
  // that speak to the phase, unless one of its own members runs.
  void DropScreenAtEnd();
  void FillRoster();
  // Sends the request; an own-turn request outside the turn is dropped.
  // The ids are marked pending once it left.
  bool SendRequest(CNetMsg& message, bool ownTurn, std::initializer_list<CKelmoraID> pending = {});
  void OnScenarioEnd(const CCommandMsg& command);
  void OnErase(const CCommandMsg& command);

  bool m_started = false;
  std::unique_ptr<CInterface> m_screen;
  CKelmoraID m_shownCity;
  SmartPtr<CIsoEngine> m_engine;
  SmartPtr<CPalMap> m_minimap;
  bool m_myTurn = false;
  CKelmoraID m_turnPlayer;
  CKelmoraID m_planId;
  CKelmoraID m_mapId;
  StackRoster m_roster;
  std::set<CKelmoraID> m_pending;
  std::unique_ptr<MapViewUpdater> m_updater;
  std::unique_ptr<ClientListenerRegistration> m_registration;
};
