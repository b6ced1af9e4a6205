#pragma once

#include "Base/CKelmoraID.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

// Creates a unit of a type and adds it to the group of a stack, a
// fortification or a ruin at a position; the unit enters the object map and
// the unit list.
class CVisitorAddUnitToGroup : public CScenarioVisitor
{
public:
  CVisitorAddUnitToGroup(const CKelmoraID& unitTypeId, const CKelmoraID& groupOwnerId, int position,
                         const CTurnNumber& creationTurn, IKelmoraObjectMap* objectMap);

  bool VisitUnitList(int mode, CKelUnitList* units) override;

private:
  bool Check(const CKelUnitList* units) const;

  int m_position;
  CKelmoraID m_unitTypeId;
  CKelmoraID m_groupOwnerId;
  CTurnNumber m_creationTurn;
};

bool ApplyAddUnitToGroup(const CKelmoraID& unitTypeId, const CKelmoraID& groupOwnerId, int position,
                         const CTurnNumber& creationTurn, IKelmoraObjectMap* objectMap, int mode);
