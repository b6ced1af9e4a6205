#include "Scenario/Visitors/Stacks/CVisitorChangeStackOwner.h"

#include "Scenario/Cities/CFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"

CVisitorChangeStackOwner::CVisitorChangeStackOwner(const CKelmoraID& stackId, const CKelmoraID* ownerId,
                                                   IKelmoraObjectMap* objectMap)
    : CStackVisitor(stackId, objectMap)
{
  if (ownerId != nullptr)
  {
    m_ownerId = *ownerId;
  }
}

bool CVisitorChangeStackOwner::VisitMission(int mode, CKelMission* mission)
{
  return mode != kCheck || !IsMissionTarget(mission, GetStackId());
}

bool CVisitorChangeStackOwner::Check(const CKelStack& stack) const
{
  // A stack inside a city keeps the city's owner: the city's own owner
  // change needs the stack inside to share it, so the city could otherwise
  // never change hands again.
  const CFortification* city = FindObjectAs<CFortification>(GetObjectMap(), stack.GetInsideId());
  if (city != nullptr && !CKelmoraID::Equal(city->GetOwnerId(), GetOwnerId()))
  {
    return false;
  }
  return GetOwnerId() == nullptr ||
         FindPlayer(*GetOwnerId(), GetPlayerList(GetObjectMap()), GetObjectMap()) != nullptr;
}

bool CVisitorChangeStackOwner::Change(CKelStack* stack)
{
  return stack->SetOwner(GetObjectMap(), this, GetOwnerId());
}

bool ApplyChangeStackOwner(const CKelmoraID& stackId, const CKelmoraID* ownerId, IKelmoraObjectMap* objectMap,
                           int mode)
{
  CVisitorChangeStackOwner visitor(stackId, ownerId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
