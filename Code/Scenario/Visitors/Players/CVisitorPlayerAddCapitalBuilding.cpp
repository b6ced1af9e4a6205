#include "Scenario/Visitors/Players/CVisitorPlayerAddCapitalBuilding.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/BuildingChoices.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CPlayerBuildings.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorPlayerAddCapitalBuilding::CVisitorPlayerAddCapitalBuilding(const CKelmoraID& playerId,
                                                                   const CKelmoraID& buildingId,
                                                                   const CTurnNumber& constructionTurn,
                                                                   IKelmoraObjectMap* objectMap)
    : CPlayerVisitor(playerId, objectMap), m_buildingId(buildingId), m_constructionTurn(constructionTurn)
{
}

bool CVisitorPlayerAddCapitalBuilding::Check(const CKelPlayer& player,
                                             const CKelPlayerList& /*players*/) const
{
  const CPlayerBuildings* held = FindObjectAs<CPlayerBuildings>(GetObjectMap(), player.GetBuildingsId());
  return held != nullptr && FindBuildingType(m_buildingId) != nullptr && !held->Contains(m_buildingId) &&
         held->FindConflicting(m_buildingId) == nullptr && m_constructionTurn.IsValid();
}

bool CVisitorPlayerAddCapitalBuilding::Change(CKelPlayer* player)
{
  CPlayerBuildings* held = FindObjectAs<CPlayerBuildings>(GetObjectMap(), player->GetBuildingsId());
  return held != nullptr && held->Add(this, m_buildingId) &&
         player->SetConstructionTurn(this, m_constructionTurn);
}

bool ApplyPlayerAddCapitalBuilding(const CKelmoraID& playerId, const CKelmoraID& buildingId,
                                   const CTurnNumber& constructionTurn, IKelmoraObjectMap* objectMap,
                                   int mode)
{
  CVisitorPlayerAddCapitalBuilding visitor(playerId, buildingId, constructionTurn, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
