#include "Scenario/Visitors/Diplomacy/CVisitorDiploCurrent.h"

#include "Scenario/Players/CKelDiplomacy.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorDiploCurrent::CVisitorDiploCurrent(const CKelmoraID& firstPlayerId, const CKelmoraID& secondPlayerId,
                                           int relation, IKelmoraObjectMap* objectMap)
    : CVisitorDiploRelation(firstPlayerId, secondPlayerId, objectMap), m_relation(relation)
{
}

bool CVisitorDiploCurrent::IsValid() const
{
  return IsValidRelation(m_relation);
}

bool CVisitorDiploCurrent::ApplyRelation(CKelDiplomacy* diplomacy, const LRaceCategory& first,
                                         const LRaceCategory& second)
{
  return diplomacy->SetCurrentRelation(this, first, second, m_relation);
}

bool ApplyDiploCurrent(const CKelmoraID& firstPlayerId, const CKelmoraID& secondPlayerId, int relation,
                       IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorDiploCurrent visitor(firstPlayerId, secondPlayerId, relation, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
