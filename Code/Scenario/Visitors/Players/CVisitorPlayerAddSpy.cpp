#include "Scenario/Visitors/Players/CVisitorPlayerAddSpy.h"

#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorPlayerAddSpy::CVisitorPlayerAddSpy(const CKelmoraID& playerId, const CKelmoraID& spiedPlayerId,
                                           IKelmoraObjectMap* objectMap)
    : CPlayerVisitor(playerId, objectMap), m_spiedPlayerId(spiedPlayerId)
{
}

bool CVisitorPlayerAddSpy::Check(const CKelPlayer& player, const CKelPlayerList& players) const
{
  return players.Find(m_spiedPlayerId) != players.End() && player.CanAddSpy(m_spiedPlayerId);
}

bool CVisitorPlayerAddSpy::Change(CKelPlayer* player)
{
  return player->AddSpy(this, m_spiedPlayerId);
}

bool ApplyPlayerAddSpy(const CKelmoraID& playerId, const CKelmoraID& spiedPlayerId,
                       IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorPlayerAddSpy visitor(playerId, spiedPlayerId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
