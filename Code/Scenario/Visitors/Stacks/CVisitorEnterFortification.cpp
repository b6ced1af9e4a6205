#include "Scenario/Visitors/Stacks/CVisitorEnterFortification.h"

#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"

#include <algorithm>
#include <vector>

CVisitorEnterFortification::CVisitorEnterFortification(const CKelmoraID& stackId,
                                                       const CKelmoraID& fortificationId,
                                                       IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_stackId(stackId), m_fortificationId(fortificationId)
{
}

bool CVisitorEnterFortification::VisitMission(int mode, CKelMission* mission)
{
  return mode != kCheck || !IsMissionTarget(mission, m_stackId);
}

bool CVisitorEnterFortification::VisitFortificationList(int mode, CFortificationList* forts)
{
  if (mode != kCheck)
  {
    m_forts = forts;
    return true;
  }
  const CFortification* city = FindCity(forts);
  const CKelStack* stack = FindStack();
  return city != nullptr && stack != nullptr && city->IsSetUp() && city->GetStackId() == nullptr &&
         CKelmoraID::Equal(city->GetOwnerId(), stack->GetOwnerId());
}

bool CVisitorEnterFortification::VisitPlan(int mode, CKelmoraPlan* plan)
{
  if (mode != kCheck)
  {
    m_plan = plan;
    return true;
  }
  const CFortification* city = FindCity(GetFortificationList(GetObjectMap()));
  const CKelStack* stack = FindStack();
  std::vector<CKelmoraID> ids;
  if (plan == nullptr || city == nullptr || stack == nullptr || !IsInPlan(plan, *stack, m_stackId) ||
      !plan->GetObjectsAt(&ids, *city->GetPosition()))
  {
    return false;
  }
  // Only empty cities stand on the cell the stack goes to.
  return std::all_of(ids.begin(), ids.end(),
                     [this](const CKelmoraID& id)
                     {
                       const CFortification* other = FindObjectAs<CFortification>(GetObjectMap(), &id);
                       return other != nullptr && other->GetStackId() == nullptr;
                     });
}

bool CVisitorEnterFortification::VisitStackList(int mode, CKelStackList* stacks)
{
  CKelStack* stack = FindListedStack(m_stackId, stacks, GetObjectMap());
  if (stack == nullptr)
  {
    return false;
  }
  if (mode != kCheck)
  {
    return ChangeAll(stack);
  }
  const CFortification* city = FindCity(GetFortificationList(GetObjectMap()));
  return city != nullptr && stack->GetInsideId() == nullptr &&
         CKelmoraID::Equal(city->GetOwnerId(), stack->GetOwnerId());
}

CFortification* CVisitorEnterFortification::FindCity(const CFortificationList* forts) const
{
  return FindFortification(m_fortificationId, forts, GetObjectMap());
}

CKelStack* CVisitorEnterFortification::FindStack() const
{
  CKelStack* stack = FindObjectAs<CKelStack>(GetObjectMap(), &m_stackId);
  return stack != nullptr && stack->IsCreated() ? stack : nullptr;
}

bool CVisitorEnterFortification::ChangeAll(CKelStack* stack)
{
  CFortification* city = FindCity(m_forts);
  if (city == nullptr || m_plan == nullptr)
  {
    return false;
  }
  return city->EnterStack(GetObjectMap(), this, m_stackId) &&
         stack->EnterFortification(GetObjectMap(), this, m_fortificationId) && m_plan->RemoveElement(stack) &&
         stack->SetPosition(GetObjectMap(), this, *city->GetPosition()) && m_plan->AddElement(stack);
}

bool ApplyEnterFortification(const CKelmoraID& stackId, const CKelmoraID& fortificationId,
                             IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorEnterFortification visitor(stackId, fortificationId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
