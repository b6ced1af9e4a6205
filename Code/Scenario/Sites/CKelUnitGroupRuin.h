#pragma once

#include "Scenario/Units/CKelUnitGroup.h"

class CKelRuin;

// The guards of a ruin: neither stack leaders nor guardians.
class CKelUnitGroupRuin : public CKelUnitGroup
{
public:
  explicit CKelUnitGroupRuin(const CKelRuin* ruin);
  ~CKelUnitGroupRuin() override;

  bool CanAddUnitType(const IKelmoraObjectMap* map, const CKelmoraID& typeId) const override;
  // False when the flag is set; otherwise whether the group holds no unit.
  bool IsEmptyGarrison(bool flag, const IKelmoraObjectMap* map) const;
  const CKelRuin* GetRuin() const { return m_ruin; }

private:
  const CKelRuin* m_ruin;
};
