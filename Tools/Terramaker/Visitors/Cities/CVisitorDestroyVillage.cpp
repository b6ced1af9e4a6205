/*
 * Removes a village from the plan, the fortification list, the city count and the object map. The
 * mode 0 visits each test one condition; in mode 1 the info, list and plan visits store their
 * containers, and the third one stored runs Change. The mission and stack list visits only test,
 * so they just pass in mode 1.
 */
#include "Terramaker/Visitors/Cities/CVisitorDestroyVillage.h"

#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Features/CKelMission.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"
#include "Terramaker/Model/FortificationEdits.h"
#include "Terramaker/Model/ScenarioInfoEdits.h"

namespace terramaker
{
// The 3 counts the gathered containers: info, list and plan. The mission and the stacks are not
// among them, as Change does not use them.
CVisitorDestroyVillage::CVisitorDestroyVillage(const CKelmoraID& villageId, IKelmoraObjectMap* objectMap,
                                               bool stackLeavesFirst)
    : CEditorVisitor(objectMap, 3), m_village(villageId), m_stackLeavesFirst(stackLeavesFirst)
{
}

// Looks the village up afresh on each call instead of keeping a pointer; null when the id names no
// village.
CKelVillage* CVisitorDestroyVillage::Village() const
{
  return FindObjectAs<CKelVillage>(GetObjectMap(), &m_village);
}

bool CVisitorDestroyVillage::VisitScenarioInfo(int mode, CScenarioInfo* info)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_info, info);
  }
  // The count goes down with the village: a count already at 0 would stop
  // the change after the village had left the plan and its list.
  return info->GetCityCount() >= 1;
}

bool CVisitorDestroyVillage::VisitMission(int mode, CKelMission* mission)
{
  if (!IsCheck(mode))
  {
    return PassOutsideCheck(mode);
  }
  return !IsMissionTarget(mission, m_village);
}

bool CVisitorDestroyVillage::VisitFortificationList(int mode, CFortificationList* forts)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_forts, forts);
  }
  const CKelVillage* village = Village();
  return village != nullptr && forts->Find(m_village) != forts->End() &&
         CanDestroyFortification(GetObjectMap(), *village);
}

bool CVisitorDestroyVillage::VisitPlan(int mode, CKelmoraPlan* plan)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_plan, plan);
  }
  const CKelVillage* village = Village();
  return village != nullptr && IsInPlan(plan, *village, m_village);
}

bool CVisitorDestroyVillage::VisitStackList(int mode, CKelStackList* /*stacks*/)
{
  if (!IsCheck(mode))
  {
    return PassOutsideCheck(mode);
  }
  const CKelVillage* village = Village();
  // With stackLeavesFirst the stack is ignored but the village must still exist.
  return village != nullptr && (m_stackLeavesFirst || village->GetStackId() == nullptr);
}

bool CVisitorDestroyVillage::Change()
{
  IKelmoraObjectMap* map = GetObjectMap();
  CKelVillage* village = Village();
  // The order matters: the plan and DestroyFortification still need the village object, so it is
  // erased from the object map last. Each step runs only if the one before it succeeded.
  return village != nullptr && m_plan->RemoveElement(village) && m_forts->Remove(nullptr, m_village) &&
         DestroyFortification(map, *village) && DecrementCityCount(*m_info) && map->EraseObject(m_village);
}

bool ApplyDestroyVillage(const CKelmoraID& villageId, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorDestroyVillage visitor(villageId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}

bool CanDestroyVillageWithoutStack(const CKelmoraID& villageId, IKelmoraObjectMap* objectMap)
{
  // Only the check pass runs, so nothing changes; the true lets a village pass with its stack
  // still inside.
  CVisitorDestroyVillage visitor(villageId, objectMap, true);
  return ApplyScenarioVisitor(&visitor, objectMap, CScenarioVisitor::kCheck);
}
}
