#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

// Takes a unit out of the group of a stack, a fortification or a ruin and
// destroys it: it leaves the unit list and the object map, and the effects
// that lay on it go with it.
class CVisitorRmvUnitFromGroup : public CScenarioVisitor
{
public:
  CVisitorRmvUnitFromGroup(const CKelmoraID& unitId, const CKelmoraID& groupOwnerId,
                           IKelmoraObjectMap* objectMap);

  bool VisitUnitList(int mode, CKelUnitList* units) override;
  bool VisitSpellEffects(int mode, CKelSpellEffects* effects) override;

private:
  CKelmoraID m_unitId;
  CKelmoraID m_groupOwnerId;
};

bool ApplyRmvUnitFromGroup(const CKelmoraID& unitId, const CKelmoraID& groupOwnerId,
                           IKelmoraObjectMap* objectMap, int mode);
