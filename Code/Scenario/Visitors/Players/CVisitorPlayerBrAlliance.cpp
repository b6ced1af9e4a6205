#include "Scenario/Visitors/Players/CVisitorPlayerBrAlliance.h"

#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorPlayerBrAlliance::CVisitorPlayerBrAlliance(const CKelmoraID& playerId, int count,
                                                   IKelmoraObjectMap* objectMap)
    : CPlayerVisitor(playerId, objectMap), m_count(count)
{
}

bool CVisitorPlayerBrAlliance::Check(const CKelPlayer& /*player*/, const CKelPlayerList& /*players*/) const
{
  return m_count >= 0;
}

bool CVisitorPlayerBrAlliance::Change(CKelPlayer* player)
{
  return player->SetQtyBreaks(this, m_count);
}

bool ApplyPlayerBrAlliance(const CKelmoraID& playerId, int count, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorPlayerBrAlliance visitor(playerId, count, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
