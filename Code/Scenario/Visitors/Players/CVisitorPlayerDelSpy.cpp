#include "Scenario/Visitors/Players/CVisitorPlayerDelSpy.h"

#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorPlayerDelSpy::CVisitorPlayerDelSpy(const CKelmoraID& playerId, const CKelmoraID& spiedPlayerId,
                                           IKelmoraObjectMap* objectMap)
    : CPlayerVisitor(playerId, objectMap), m_spiedPlayerId(spiedPlayerId)
{
}

bool CVisitorPlayerDelSpy::Check(const CKelPlayer& player, const CKelPlayerList& players) const
{
  return players.Find(m_spiedPlayerId) != players.End() && player.HasSpy(m_spiedPlayerId);
}

bool CVisitorPlayerDelSpy::Change(CKelPlayer* player)
{
  return player->RemoveSpy(this, m_spiedPlayerId);
}

bool ApplyPlayerDelSpy(const CKelmoraID& playerId, const CKelmoraID& spiedPlayerId,
                       IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorPlayerDelSpy visitor(playerId, spiedPlayerId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
