#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

class CKelUnit;

// Moves a live unit's experience by an amount, kept within 0 and what
// its next level needs; a dead unit's stays as it is.
class CVisitorChangeUnitXP : public CScenarioVisitor
{
public:
  CVisitorChangeUnitXP(const CKelmoraID& unitId, int amount, IKelmoraObjectMap* objectMap);

  bool VisitUnitList(int mode, CKelUnitList* units) override;

private:
  CKelmoraID m_unitId;
  // Found by the check pass, changed by the change pass.
  CKelUnit* m_unit = nullptr;
  int m_amount;
};

bool ApplyChangeUnitXP(const CKelmoraID& unitId, int amount, IKelmoraObjectMap* objectMap, int mode);
