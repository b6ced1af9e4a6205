#pragma once

#include "Data/IUsGlobal.h"
#include "Data/IUsGuardian.h"
#include "Data/TUsSoldierImpl.h"
#include "Data/TUsUnitImpl.h"

// The guardian of a race's capital: small, level 1, branch L_HERO.
class TUsGuardian : public IUsGlobal, public IUsGuardian, public TUsUnitImpl, public TUsSoldierImpl
{
public:
  explicit TUsGuardian(const UnitRow& row);

  IUsUnitExtension* GetExtension(UsInterface key) override;
  void Link(const CGlobalData& registry) override;
};
