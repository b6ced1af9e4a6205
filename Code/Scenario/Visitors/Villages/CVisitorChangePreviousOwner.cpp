/*
 * Finds the race of a player and adds it to, or removes it from, a village's previous owners. The
 * player visit only confirms in the check pass that the player is listed. The fortification visit
 * looks up village and race in both passes, then tests or changes the entry.
 */
#include "Scenario/Visitors/Villages/CVisitorChangePreviousOwner.h"

#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorChangePreviousOwner::CVisitorChangePreviousOwner(const CKelmoraID& villageId,
                                                         const CKelmoraID& playerId, bool add,
                                                         IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_villageId(villageId), m_playerId(playerId), m_add(add)
{
}

bool CVisitorChangePreviousOwner::VisitPlayerList(int mode, CKelPlayerList* players)
{
  return mode != kCheck || FindPlayer(m_playerId, players, GetObjectMap()) != nullptr;
}

bool CVisitorChangePreviousOwner::VisitFortificationList(int mode, CFortificationList* forts)
{
  // The cast gives null for a fortification that is no village, so such an id is refused like an
  // unknown one.
  auto* village = dynamic_cast<CKelVillage*>(FindFortification(m_villageId, forts, GetObjectMap()));
  const LRaceCategory* race = GetPlayerRaceCategory(m_playerId, GetObjectMap());
  if (village == nullptr || race == nullptr)
  {
    return false;
  }
  if (mode == kCheck)
  {
    // Adding passes only while the race is absent, removing only while it is present.
    return village->IsPreviousOwner(*race) != m_add;
  }
  return village->ChangePreviousOwner(this, *race, m_add);
}

bool ApplyChangePreviousOwner(const CKelmoraID& villageId, const CKelmoraID& playerId, bool add,
                              IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorChangePreviousOwner visitor(villageId, playerId, add, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
