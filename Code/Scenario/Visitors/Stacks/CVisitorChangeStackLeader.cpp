#include "Scenario/Visitors/Stacks/CVisitorChangeStackLeader.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelSpellEffects.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitList.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/Stacks/StackCreation.h"
#include "Scenario/Visitors/VisitorLookups.h"

CVisitorChangeStackLeader::CVisitorChangeStackLeader(const CKelmoraID& stackId,
                                                     const CKelmoraID& leaderTypeId,
                                                     IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_stackId(stackId), m_leaderType(FindStackLeaderType(leaderTypeId))
{
}

bool CVisitorChangeStackLeader::VisitMission(int mode, CKelMission* mission)
{
  return mode != kCheck || !IsMissionTarget(mission, m_stackId);
}

bool CVisitorChangeStackLeader::VisitUnitList(int mode, CKelUnitList* units)
{
  return mode == kCheck ? Check(units) : Change(units);
}

CKelStack* CVisitorChangeStackLeader::FindStack(const CKelUnitList* units) const
{
  CKelStack* stack = FindListedStack(m_stackId, GetStackList(GetObjectMap()), GetObjectMap());
  const CKelUnit* leader = stack != nullptr ? stack->FindLeader(GetObjectMap()) : nullptr;
  return leader != nullptr && units != nullptr && units->Find(*leader->GetId()) != units->End() ? stack
                                                                                                : nullptr;
}

bool CVisitorChangeStackLeader::Check(const CKelUnitList* units) const
{
  const CKelStack* stack = FindStack(units);
  if (stack == nullptr || !m_leaderType.IsValid())
  {
    return false;
  }
  const CTurnNumber* born = stack->FindLeader(GetObjectMap())->GetCreationTurn();
  return born != nullptr && CanCreateListedUnit(GetObjectMap(), units, m_leaderType, *born) &&
         stack->GetGroup()->CanReplaceLeader(GetObjectMap(), m_leaderType);
}

bool CVisitorChangeStackLeader::Change(CKelUnitList* units)
{
  CKelStack* stack = FindStack(units);
  if (stack == nullptr)
  {
    return false;
  }
  CKelUnit* oldLeader = stack->FindLeader(GetObjectMap());
  const CKelmoraID oldLeaderId = *oldLeader->GetId();
  m_oldLeader = oldLeaderId;
  const CKelUnit* newLeader =
      CreateListedUnit(GetObjectMap(), units, m_leaderType, *oldLeader->GetCreationTurn());
  return newLeader != nullptr &&
         stack->GetGroup()->ReplaceLeader(this, *newLeader->GetId(), GetObjectMap()) &&
         oldLeader->Clear(GetObjectMap()) && units->Remove(oldLeaderId) &&
         GetObjectMap()->EraseObject(oldLeaderId);
}

bool CVisitorChangeStackLeader::VisitSpellEffects(int mode, CKelSpellEffects* effects)
{
  // The spell effects come after the unit list: the old leader is gone by
  // now, and its effects go with it.
  return mode == kCheck || !m_oldLeader.IsValid() || effects->RemoveUnitEffects(this, m_oldLeader);
}

bool ApplyChangeStackLeader(const CKelmoraID& stackId, const CKelmoraID& leaderTypeId,
                            IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorChangeStackLeader visitor(stackId, leaderTypeId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
