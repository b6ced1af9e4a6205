#include "Scenario/Visitors/Diplomacy/CVisitorDiploPrevious.h"

#include "Scenario/Players/CKelDiplomacy.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorDiploPrevious::CVisitorDiploPrevious(const CKelmoraID& firstPlayerId,
                                             const CKelmoraID& secondPlayerId, int relation,
                                             IKelmoraObjectMap* objectMap)
    : CVisitorDiploRelation(firstPlayerId, secondPlayerId, objectMap), m_relation(relation)
{
}

bool CVisitorDiploPrevious::IsValid() const
{
  return IsValidRelation(m_relation);
}

bool CVisitorDiploPrevious::ApplyRelation(CKelDiplomacy* diplomacy, const LRaceCategory& first,
                                          const LRaceCategory& second)
{
  return diplomacy->SetPreviousRelation(this, first, second, m_relation);
}

bool ApplyDiploPrevious(const CKelmoraID& firstPlayerId, const CKelmoraID& secondPlayerId, int relation,
                        IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorDiploPrevious visitor(firstPlayerId, secondPlayerId, relation, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
