#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

// Raises a unit of a group to the next level of its type: the new type goes
// under its modifiers with full hit points and no experience. A stack's
// leader counts one upgrade more. The new type takes as many places as the
// old one, so that the group stays as it is.
class CVisitorUpgradeUnit : public CScenarioVisitor
{
public:
  CVisitorUpgradeUnit(const CKelmoraID& unitId, const CKelmoraID& newTypeId, const CKelmoraID& groupOwnerId,
                      IKelmoraObjectMap* objectMap);

  bool VisitUnitList(int mode, CKelUnitList* units) override;

private:
  bool Check(const CKelUnitList* units) const;

  CKelmoraID m_unitId;
  CKelmoraID m_newTypeId;
  CKelmoraID m_groupOwnerId;
};

bool ApplyUpgradeUnit(const CKelmoraID& unitId, const CKelmoraID& newTypeId, const CKelmoraID& groupOwnerId,
                      IKelmoraObjectMap* objectMap, int mode);
