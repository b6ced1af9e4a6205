/*
 * Adds a player and its capital in two phases. In check mode each visit tests one part of the
 * scenario: the race must be playable and unused, and the capital's footprint must be plain and
 * uncovered. Outside check mode the visits hand the scenario info, player list, fortification list
 * and plan to Gather, and Change passes all four to AddNewPlayer, which does the work.
 */
#include "Terramaker/Visitors/Players/CVisitorAddPlayer.h"

#include "Data/Races/TRaceType.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Terramaker/Helpers/CellCollections.h"
#include "Terramaker/Model/PlayerSetup.h"
#include "Terramaker/Visitors/PlacementTests.h"

#include <algorithm>

namespace terramaker
{
// The 4 matches the four visits that call Gather; a visit added or dropped there must change it
// too.
CVisitorAddPlayer::CVisitorAddPlayer(const CKelmoraID& lordTypeId, const MapPosition& cell,
                                     IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap, 4), m_lord(lordTypeId), m_cell(cell)
{
}

const LRaceCategory* CVisitorAddPlayer::PlayableRace() const
{
  const TLordType* lord = nullptr;
  const TRaceType* race = nullptr;
  // The pointer leads to the category held by the race type, not to a copy. Null means the lord
  // may not found a player, and each check that uses it refuses then.
  return FindPlayableLord(m_lord, &lord, &race) ? &race->GetCategory() : nullptr;
}

bool CVisitorAddPlayer::VisitScenarioInfo(int mode, CScenarioInfo* info)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_info, info);
  }
  const LRaceCategory* race = PlayableRace();
  const CScenarioInfo::RaceOrder& order = info->GetRaceOrder();
  // The size must be strictly below the limit, as the new race still needs a place in the order.
  return race != nullptr && std::find(order.begin(), order.end(), *race) == order.end() &&
         order.size() < static_cast<std::size_t>(CScenarioInfo::kMaxRaces);
}

bool CVisitorAddPlayer::VisitPlayerList(int mode, CKelPlayerList* players)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_players, players);
  }
  const TLordType* lord = nullptr;
  const TRaceType* race = nullptr;
  // The race is looked up both by its id in the player list and by its category through the object
  // map; a hit in either refuses the player.
  return FindPlayableLord(m_lord, &lord, &race) &&
         FindPlayerByRaceId(*race->GetId(), players, GetObjectMap()) == nullptr &&
         FindPlayerByRace(race->GetCategory(), GetObjectMap()) == nullptr;
}

bool CVisitorAddPlayer::VisitFortificationList(int mode, CFortificationList* forts)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_forts, forts);
  }
  const LRaceCategory* race = PlayableRace();
  return race != nullptr && FindRaceCapital(*race, GetObjectMap()) == nullptr;
}

bool CVisitorAddPlayer::VisitMap(int mode, CKelmoraMap* map)
{
  if (!IsCheck(mode))
  {
    // The map is only tested, never kept, so this visit does not call Gather.
    return PassOutsideCheck(mode);
  }
  const MapRect footprint = FootprintAt(m_cell, kCapitalSide, kCapitalSide);
  // Only the footprint is tested, with no margin as in IsFortificationSite: a capital at (0, 0)
  // passes on plain ground.
  return map->IsRectInside(footprint) &&
         HasGroundEverywhere(*map, GetObjectMap(), footprint, {LGroundCategory::L_PLAIN});
}

bool CVisitorAddPlayer::VisitPlan(int mode, CKelmoraPlan* plan)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_plan, plan);
  }
  // With null as the allowed id, any element on the footprint refuses the place, stacks and roads
  // included.
  return IsCoveredOnlyBy(*plan, FootprintAt(m_cell, kCapitalSide, kCapitalSide), nullptr);
}

bool CVisitorAddPlayer::Change()
{
  return AddNewPlayer(GetObjectMap(), {m_info, m_players, m_forts, m_plan}, m_lord, m_cell);
}

bool ApplyAddPlayer(const CKelmoraID& lordTypeId, const MapPosition& cell, IKelmoraObjectMap* objectMap,
                    int mode)
{
  CVisitorAddPlayer visitor(lordTypeId, cell, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
