#pragma once

#include "Scenario/Units/CKelUnitGroup.h"

class CFortification;

// A city's garrison: as many places as the city's tier, no stack leaders and
// at most one guardian, which never leaves.
class CKelUnitGroupFortification : public CKelUnitGroup
{
public:
  explicit CKelUnitGroupFortification(const CFortification* fortification);
  ~CKelUnitGroupFortification() override;

  int GetCapacity(const IKelmoraObjectMap* map) const override;
  bool CanAddUnitType(const IKelmoraObjectMap* map, const CKelmoraID& typeId) const override;
  bool CanRemoveUnitId(const IKelmoraObjectMap* map, const CKelmoraID& unitId) const override;
  // False when the flag is set; otherwise whether the group holds no unit.
  bool IsEmptyGarrison(bool flag, const IKelmoraObjectMap* map) const;

  // The first unit of the list whose modified type is a guardian, or null.
  const CKelmoraID* FindGuardianUnit(const IKelmoraObjectMap* map) const;

private:
  const CFortification* m_fortification;
};
