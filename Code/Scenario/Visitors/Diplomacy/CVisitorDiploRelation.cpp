#include "Scenario/Visitors/Diplomacy/CVisitorDiploRelation.h"

#include "Scenario/Players/CKelDiplomacy.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"

CVisitorDiploRelation::CVisitorDiploRelation(const CKelmoraID& firstPlayerId,
                                             const CKelmoraID& secondPlayerId, IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_firstPlayerId(firstPlayerId), m_secondPlayerId(secondPlayerId)
{
}

bool CVisitorDiploRelation::VisitPlayerList(int mode, CKelPlayerList* players)
{
  if (mode != kCheck)
  {
    return true;
  }
  const LRaceCategory* first = nullptr;
  const LRaceCategory* second = nullptr;
  return m_firstPlayerId != m_secondPlayerId &&
         FindPlayer(m_firstPlayerId, players, GetObjectMap()) != nullptr &&
         FindPlayer(m_secondPlayerId, players, GetObjectMap()) != nullptr && FindRaces(&first, &second);
}

bool CVisitorDiploRelation::VisitDiplomacy(int mode, CKelDiplomacy* diplomacy)
{
  const LRaceCategory* first = nullptr;
  const LRaceCategory* second = nullptr;
  if (diplomacy == nullptr || !FindRaces(&first, &second))
  {
    return false;
  }
  if (mode == kCheck)
  {
    return IsValid() && diplomacy->HasPair(*first, *second);
  }
  return ApplyRelation(diplomacy, *first, *second);
}

bool CVisitorDiploRelation::FindRaces(const LRaceCategory** first, const LRaceCategory** second) const
{
  *first = GetPlayerRaceCategory(m_firstPlayerId, GetObjectMap());
  *second = GetPlayerRaceCategory(m_secondPlayerId, GetObjectMap());
  return *first != nullptr && *second != nullptr;
}

bool CVisitorDiploRelation::IsValidRelation(int relation)
{
  return relation >= 0 && relation <= CKelDiplomacy::kMaxRelation;
}
