#include "Scenario/Visitors/Stacks/CVisitorAddStackBattle.h"

#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorAddStackBattle::CVisitorAddStackBattle(const CKelmoraID& stackId, bool won,
                                               IKelmoraObjectMap* objectMap)
    : CStackVisitor(stackId, objectMap), m_won(won)
{
}

bool CVisitorAddStackBattle::Change(CKelStack* stack)
{
  return stack->AddBattleResult(this, m_won);
}

bool ApplyAddStackBattle(const CKelmoraID& stackId, bool won, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorAddStackBattle visitor(stackId, won, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
