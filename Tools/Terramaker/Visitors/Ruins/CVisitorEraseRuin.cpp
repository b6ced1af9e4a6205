#include "Terramaker/Visitors/Ruins/CVisitorEraseRuin.h"

#include "Scenario/Features/CKelMission.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"
#include "Terramaker/Model/RuinEdits.h"

namespace terramaker
{
CVisitorEraseRuin::CVisitorEraseRuin(const CKelmoraID& ruinId, IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap, 2), m_ruin(ruinId)
{
}

bool CVisitorEraseRuin::VisitMission(int mode, CKelMission* mission)
{
  // Asked in the check pass, so that a check-only call already tells that
  // the ruin cannot go.
  if (!IsCheck(mode))
  {
    return PassOutsideCheck(mode);
  }
  return !IsMissionTarget(mission, m_ruin);
}

bool CVisitorEraseRuin::VisitPlan(int mode, CKelmoraPlan* plan)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_plan, plan);
  }
  const auto* ruin = FindObjectAs<CKelRuin>(GetObjectMap(), &m_ruin);
  return ruin != nullptr && IsInPlan(plan, *ruin, m_ruin);
}

bool CVisitorEraseRuin::VisitRuinList(int mode, CKelRuinList* ruins)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_ruins, ruins);
  }
  const auto* ruin = FindObjectAs<CKelRuin>(GetObjectMap(), &m_ruin);
  return ruin != nullptr && ruins->Find(m_ruin) != ruins->End() && CanDestroyRuin(GetObjectMap(), *ruin);
}

bool CVisitorEraseRuin::Change()
{
  IKelmoraObjectMap* map = GetObjectMap();
  CKelRuin* ruin = FindObjectAs<CKelRuin>(map, &m_ruin);
  return ruin != nullptr && m_plan->RemoveElement(ruin) && DestroyRuin(map, *ruin) &&
         m_ruins->Remove(nullptr, m_ruin) && map->EraseObject(m_ruin);
}

bool ApplyEraseRuin(const CKelmoraID& ruinId, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorEraseRuin visitor(ruinId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
