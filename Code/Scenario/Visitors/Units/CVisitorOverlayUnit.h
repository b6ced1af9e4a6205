#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

class CKelUnit;

// Makes a unit a copy of another: its names, hit points, experience, base
// type and modifiers. The copy keeps the unit's size and its leading of a
// stack, so that the group it stands in stays as it is, and the equipment
// of the unit's stack stays laid on it.
class CVisitorOverlayUnit : public CScenarioVisitor
{
public:
  CVisitorOverlayUnit(const CKelmoraID& unitId, const CKelUnit& sourceUnit, IKelmoraObjectMap* objectMap);

  bool VisitUnitList(int mode, CKelUnitList* units) override;

private:
  bool Check(const CKelUnit* unit) const;

  CKelmoraID m_unitId;
  const CKelUnit& m_source;
};

bool ApplyOverlayUnit(const CKelmoraID& unitId, const CKelUnit& sourceUnit, IKelmoraObjectMap* objectMap,
                      int mode);
