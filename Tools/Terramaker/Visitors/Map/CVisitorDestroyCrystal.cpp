/*
 * Removes a crystal from the scenario by id. The check visits require it to be set up, held by the
 * plan and listed. Outside the check, plan and list are gathered, and Change takes the crystal out
 * of both before it erases the object.
 */
#include "Terramaker/Visitors/Map/CVisitorDestroyCrystal.h"

#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Features/CKelCrystalList.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"

namespace terramaker
{
// The 2 matches the gathered plan and crystal list.
CVisitorDestroyCrystal::CVisitorDestroyCrystal(const CKelmoraID& crystalId, IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap, 2), m_crystal(crystalId)
{
}

bool CVisitorDestroyCrystal::VisitPlan(int mode, CKelmoraPlan* plan)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_plan, plan);
  }
  const auto* crystal = FindObjectAs<CKelCrystal>(GetObjectMap(), &m_crystal);
  return crystal != nullptr && crystal->IsSetUp() && IsInPlan(plan, *crystal, m_crystal);
}

bool CVisitorDestroyCrystal::VisitCrystalList(int mode, CKelCrystalList* crystals)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_crystals, crystals);
  }
  return FindObjectAs<CKelCrystal>(GetObjectMap(), &m_crystal) != nullptr &&
         crystals->Find(m_crystal) != crystals->End();
}

bool CVisitorDestroyCrystal::Change()
{
  IKelmoraObjectMap* map = GetObjectMap();
  // Looked up again by id, since the check keeps no pointer.
  CKelCrystal* crystal = FindObjectAs<CKelCrystal>(map, &m_crystal);
  // Erasing comes last because the plan and Clear still need the crystal. A step that fails stops
  // the ones after it.
  return crystal != nullptr && m_crystals->Remove(nullptr, m_crystal) && m_plan->RemoveElement(crystal) &&
         crystal->Clear() && map->EraseObject(m_crystal);
}

bool ApplyDestroyCrystal(const CKelmoraID& crystalId, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorDestroyCrystal visitor(crystalId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
