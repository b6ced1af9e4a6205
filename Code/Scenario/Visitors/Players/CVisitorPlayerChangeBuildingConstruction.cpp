#include "Scenario/Visitors/Players/CVisitorPlayerChangeBuildingConstruction.h"

#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorPlayerChangeBuildingConstruction::CVisitorPlayerChangeBuildingConstruction(
    const CKelmoraID& playerId, const CTurnNumber& constructionTurn, IKelmoraObjectMap* objectMap)
    : CPlayerVisitor(playerId, objectMap), m_constructionTurn(constructionTurn)
{
}

bool CVisitorPlayerChangeBuildingConstruction::Check(const CKelPlayer& /*player*/,
                                                     const CKelPlayerList& /*players*/) const
{
  return m_constructionTurn.IsValid();
}

bool CVisitorPlayerChangeBuildingConstruction::Change(CKelPlayer* player)
{
  return player->SetConstructionTurn(this, m_constructionTurn);
}

bool ApplyPlayerChangeBuildingConstruction(const CKelmoraID& playerId, const CTurnNumber& constructionTurn,
                                           IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorPlayerChangeBuildingConstruction visitor(playerId, constructionTurn, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
