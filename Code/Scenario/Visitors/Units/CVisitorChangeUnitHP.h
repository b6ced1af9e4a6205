#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

class CKelUnit;

// Moves a live unit's hit points by an amount, kept within 0 and its
// maximum; a dead unit stays dead.
class CVisitorChangeUnitHP : public CScenarioVisitor
{
public:
  CVisitorChangeUnitHP(const CKelmoraID& unitId, int amount, IKelmoraObjectMap* objectMap);

  bool VisitUnitList(int mode, CKelUnitList* units) override;

private:
  CKelmoraID m_unitId;
  // Found by the check pass, changed by the change pass.
  CKelUnit* m_unit = nullptr;
  int m_amount;
};

bool ApplyChangeUnitHP(const CKelmoraID& unitId, int amount, IKelmoraObjectMap* objectMap, int mode);
