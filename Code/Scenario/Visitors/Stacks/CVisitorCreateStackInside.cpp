#include "Scenario/Visitors/Stacks/CVisitorCreateStackInside.h"

#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/Stacks/StackCreation.h"

CVisitorCreateStackInside::CVisitorCreateStackInside(const CKelmoraID& leaderTypeId,
                                                     const CKelmoraID& fortificationId,
                                                     const CTurnNumber& creationTurn,
                                                     IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_leaderType(FindStackLeaderType(leaderTypeId)),
      m_fortificationId(fortificationId), m_creationTurn(creationTurn)
{
}

bool CVisitorCreateStackInside::VisitFortificationList(int mode, CFortificationList* forts)
{
  if (mode == kCheck)
  {
    const CFortification* city = FindCity(forts);
    return city != nullptr && city->IsSetUp() && city->GetStackId() == nullptr;
  }
  m_forts = forts;
  return true;
}

bool CVisitorCreateStackInside::VisitPlan(int mode, CKelmoraPlan* plan)
{
  if (mode != kCheck)
  {
    m_plan = plan;
  }
  return true;
}

bool CVisitorCreateStackInside::VisitStackList(int mode, CKelStackList* stacks)
{
  if (mode != kCheck)
  {
    m_stacks = stacks;
  }
  return true;
}

bool CVisitorCreateStackInside::VisitUnitList(int mode, CKelUnitList* units)
{
  if (mode != kCheck)
  {
    return ChangeAll(units);
  }
  const CFortification* city = FindCity(GetFortificationList(GetObjectMap()));
  return city != nullptr && CanCreateStack(GetObjectMap(), m_leaderType, m_creationTurn, city->GetOwnerId(),
                                           *city->GetPosition());
}

CFortification* CVisitorCreateStackInside::FindCity(const CFortificationList* forts) const
{
  return FindFortification(m_fortificationId, forts, GetObjectMap());
}

bool CVisitorCreateStackInside::ChangeAll(CKelUnitList* units)
{
  CFortification* city = FindCity(m_forts);
  if (city == nullptr || units == nullptr || m_plan == nullptr || m_stacks == nullptr)
  {
    return false;
  }
  CKelStack* stack = CreateStack(GetObjectMap(), units, m_stacks, m_plan, m_leaderType, m_creationTurn,
                                 city->GetOwnerId(), *city->GetPosition());
  return stack != nullptr && city->EnterStack(GetObjectMap(), this, *stack->GetId()) &&
         stack->EnterFortification(GetObjectMap(), this, m_fortificationId);
}

bool ApplyCreateStackInside(const CKelmoraID& leaderTypeId, const CKelmoraID& fortificationId,
                            const CTurnNumber& creationTurn, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorCreateStackInside visitor(leaderTypeId, fortificationId, creationTurn, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
