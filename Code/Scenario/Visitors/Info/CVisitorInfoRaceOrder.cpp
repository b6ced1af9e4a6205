#include "Scenario/Visitors/Info/CVisitorInfoRaceOrder.h"

#include "Scenario/CScenarioInfo.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorInfoRaceOrder::CVisitorInfoRaceOrder(const CScenarioInfo::RaceOrder& raceOrder,
                                             IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_raceOrder(raceOrder)
{
}

bool CVisitorInfoRaceOrder::VisitScenarioInfo(int mode, CScenarioInfo* info)
{
  if (info == nullptr)
  {
    return false;
  }
  if (mode == kCheck)
  {
    return info->IsReorderOf(m_raceOrder);
  }
  return info->SetRaceOrder(m_raceOrder);
}

bool ApplyInfoRaceOrder(const CScenarioInfo::RaceOrder& raceOrder, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorInfoRaceOrder visitor(raceOrder, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
