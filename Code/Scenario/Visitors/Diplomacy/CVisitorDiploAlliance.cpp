/*
 * Sets or clears the alliance between two players, as the flag given at construction says. The
 * base class holds the player identifiers; this class supplies the validity answer and the change
 * to the diplomacy, which is made between race categories.
 */
#include "Scenario/Visitors/Diplomacy/CVisitorDiploAlliance.h"

#include "Scenario/Players/CKelDiplomacy.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorDiploAlliance::CVisitorDiploAlliance(const CKelmoraID& firstPlayerId,
                                             const CKelmoraID& secondPlayerId, bool allied,
                                             IKelmoraObjectMap* objectMap)
    : CVisitorDiploRelation(firstPlayerId, secondPlayerId, objectMap), m_allied(allied)
{
}

bool CVisitorDiploAlliance::IsValid() const
{
  // An alliance adds no condition of its own here.
  return true;
}

bool CVisitorDiploAlliance::ApplyRelation(CKelDiplomacy* diplomacy, const LRaceCategory& first,
                                          const LRaceCategory& second)
{
  // Making and ending an alliance share this call, and the flag alone tells them apart.
  return diplomacy->SetAlliance(this, first, second, m_allied);
}

bool ApplyDiploAlliance(const CKelmoraID& firstPlayerId, const CKelmoraID& secondPlayerId, bool allied,
                        IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorDiploAlliance visitor(firstPlayerId, secondPlayerId, allied, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
