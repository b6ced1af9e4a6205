#include "Scenario/Visitors/Spells/CVisitorDestroyRod.h"

#include "Scenario/Features/CKelRod.h"
#include "Scenario/Features/CKelRodList.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"

CVisitorDestroyRod::CVisitorDestroyRod(const CKelmoraID& rodId, IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_rodId(rodId)
{
}

bool CVisitorDestroyRod::VisitPlan(int mode, CKelmoraPlan* plan)
{
  if (mode == kCheck)
  {
    const CKelRod* rod = FindObjectAs<CKelRod>(GetObjectMap(), &m_rodId);
    return rod != nullptr && IsInPlan(plan, *rod, m_rodId);
  }
  m_plan = plan;
  return true;
}

bool CVisitorDestroyRod::VisitRodList(int mode, CKelRodList* rods)
{
  IKelmoraObjectMap* objectMap = GetObjectMap();
  CKelRod* rod = FindObjectAs<CKelRod>(objectMap, &m_rodId);
  if (mode == kCheck)
  {
    return rod != nullptr && rods->Find(m_rodId) != rods->End();
  }
  m_rods = rods;
  return m_plan != nullptr && m_rods != nullptr && rod != nullptr &&
         rods->RemoveRod(objectMap, this, m_rodId) && m_plan->RemoveElement(rod) && rod->Clear(objectMap) &&
         objectMap->EraseObject(m_rodId);
}

bool ApplyDestroyRod(const CKelmoraID& rodId, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorDestroyRod visitor(rodId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
