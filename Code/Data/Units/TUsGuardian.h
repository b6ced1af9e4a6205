#pragma once

#include "Data/Units/IUsGlobal.h"
#include "Data/Units/IUsGuardian.h"
#include "Data/Units/TUsSoldierImpl.h"
#include "Data/Units/TUsUnitImpl.h"

// The guardian of a race's capital: small, level 1, branch L_HERO.
class TUsGuardian : public IUsGlobal, public IUsGuardian, public TUsUnitImpl, public TUsSoldierImpl
{
public:
  explicit TUsGuardian(const UnitRow& row);

  IUsUnitExtension* GetExtension(UsInterface key) override;
  void Link(const CGlobalData& registry) override;
};
