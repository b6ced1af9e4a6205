/*
 * The check pass tests what the removal relies on; the change pass then takes the unit out of its
 * group, the unit list and the object map, in that order. The effects on the unit are dropped in a
 * visit of their own, which has no objection in the check pass.
 */
#include "Scenario/Visitors/Units/CVisitorRmvUnitFromGroup.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelSpellEffects.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/CKelUnitList.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorRmvUnitFromGroup::CVisitorRmvUnitFromGroup(const CKelmoraID& unitId, const CKelmoraID& groupOwnerId,
                                                   IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_unitId(unitId), m_groupOwnerId(groupOwnerId)
{
}

bool CVisitorRmvUnitFromGroup::VisitUnitList(int mode, CKelUnitList* units)
{
  IKelmoraObjectMap* map = GetObjectMap();
  CKelUnit* unit = FindObjectAs<CKelUnit>(map, &m_unitId);
  CKelUnitGroup* group = GetUnitGroup(map, m_groupOwnerId);
  if (mode == kCheck)
  {
    // The group must hold the unit and the list must name it, or the change
    // would stop half way.
    return unit != nullptr && group != nullptr && group->GetPosition(m_unitId) != -1 &&
           units->Find(m_unitId) != units->End() && group->CanRemoveUnitId(map, m_unitId);
  }
  // Group and unit are used without a null test, so a successful check pass must come first. The
  // chain stops at the first step that fails. Erasing from the map comes last, because Clear still
  // needs the unit object.
  return group->RemoveUnit(this, m_unitId, map) && units->Remove(m_unitId) && unit->Clear(map) &&
         map->EraseObject(m_unitId);
}

bool CVisitorRmvUnitFromGroup::VisitSpellEffects(int mode, CKelSpellEffects* effects)
{
  return mode == kCheck || effects->RemoveUnitEffects(this, m_unitId);
}

bool ApplyRmvUnitFromGroup(const CKelmoraID& unitId, const CKelmoraID& groupOwnerId,
                           IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorRmvUnitFromGroup visitor(unitId, groupOwnerId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
