#include "Scenario/Visitors/Info/CVisitorInfoCurrentTurn.h"

#include "Scenario/CScenarioInfo.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorInfoCurrentTurn::CVisitorInfoCurrentTurn(const CTurnNumber& turn, IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_turn(turn)
{
}

bool CVisitorInfoCurrentTurn::VisitScenarioInfo(int mode, CScenarioInfo* info)
{
  if (info == nullptr)
  {
    return false;
  }
  if (mode == kCheck)
  {
    return m_turn.Get() >= 0 && m_turn.IsValid();
  }
  return info->SetCurrentTurn(m_turn);
}

bool ApplyInfoCurrentTurn(const CTurnNumber& turn, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorInfoCurrentTurn visitor(turn, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
