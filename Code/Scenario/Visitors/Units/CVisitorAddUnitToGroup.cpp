#include "Scenario/Visitors/Units/CVisitorAddUnitToGroup.h"

#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/CKelUnitList.h"
#include "Scenario/Units/CUnitPosValidator.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Units/UnitPlaces.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/Stacks/StackCreation.h"

CVisitorAddUnitToGroup::CVisitorAddUnitToGroup(const CKelmoraID& unitTypeId, const CKelmoraID& groupOwnerId,
                                               int position, const CTurnNumber& creationTurn,
                                               IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_position(position), m_unitTypeId(unitTypeId),
      m_groupOwnerId(groupOwnerId), m_creationTurn(creationTurn)
{
}

bool CVisitorAddUnitToGroup::Check(const CKelUnitList* units) const
{
  const IKelmoraObjectMap* map = GetObjectMap();
  const CKelUnitGroup* group = GetUnitGroup(map, m_groupOwnerId);
  // Only soldiers stand in groups; the new unit needs a type, a valid
  // creation turn and a free identifier.
  if (group == nullptr || GetPlacesOfType(&m_unitTypeId) == 0 ||
      !CanCreateListedUnit(map, units, m_unitTypeId, m_creationTurn) ||
      !group->CheckPlaces(map, &m_unitTypeId, nullptr, nullptr, nullptr))
  {
    return false;
  }
  CUnitPosValidator validator;
  CUnitPosValidator::Records records;
  group->ExportPositions(&records, map);
  validator.CopyFrom(records);
  return validator.CheckPlace(&m_unitTypeId, m_position) == CUnitPosValidator::kUsable &&
         group->CanAddUnitType(map, m_unitTypeId);
}

bool CVisitorAddUnitToGroup::VisitUnitList(int mode, CKelUnitList* units)
{
  if (mode == kCheck)
  {
    return Check(units);
  }
  IKelmoraObjectMap* map = GetObjectMap();
  const CKelUnit* unit = CreateListedUnit(map, units, m_unitTypeId, m_creationTurn);
  CKelUnitGroup* group = GetUnitGroup(map, m_groupOwnerId);
  return unit != nullptr && group->AddUnit(this, *unit->GetId(), m_position, map);
}

bool ApplyAddUnitToGroup(const CKelmoraID& unitTypeId, const CKelmoraID& groupOwnerId, int position,
                         const CTurnNumber& creationTurn, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorAddUnitToGroup visitor(unitTypeId, groupOwnerId, position, creationTurn, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
