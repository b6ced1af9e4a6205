#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

class CKelUnit;

// Brings a dead unit back with 1 hit point.
class CVisitorReviveUnit : public CScenarioVisitor
{
public:
  CVisitorReviveUnit(const CKelmoraID& unitId, IKelmoraObjectMap* objectMap);

  bool VisitUnitList(int mode, CKelUnitList* units) override;

private:
  CKelmoraID m_unitId;
  // Found by the check pass, revived by the change pass.
  CKelUnit* m_unit = nullptr;
};

bool ApplyReviveUnit(const CKelmoraID& unitId, IKelmoraObjectMap* objectMap, int mode);
