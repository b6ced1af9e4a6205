#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Units/CUnitPosValidator.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

// Rearranges the six positions of the group of a stack, a fortification or
// a ruin. The new arrangement must place exactly the group's own units, each
// once, a big one on an even position and the place after it.
class CVisitorReOrderGroup : public CScenarioVisitor
{
public:
  CVisitorReOrderGroup(const CKelmoraID& groupOwnerId, const CUnitPosValidator::Records& positions,
                       IKelmoraObjectMap* objectMap);

  bool VisitUnitList(int mode, CKelUnitList* units) override;

private:
  bool Check(const CKelUnitList* units) const;

  CKelmoraID m_groupOwnerId;
  CUnitPosValidator::Records m_positions;
};

bool ApplyReOrderGroup(const CKelmoraID& groupOwnerId, const CUnitPosValidator::Records& positions,
                       IKelmoraObjectMap* objectMap, int mode);
