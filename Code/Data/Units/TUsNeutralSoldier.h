#pragma once

#include "Data/Units/IUsGlobal.h"
#include "Data/Units/TUsSoldierImpl.h"
#include "Data/Units/TUsUnitImpl.h"

// A soldier of no race (the monsters of the map): level 1, any branch.
class TUsNeutralSoldier : public IUsGlobal, public TUsUnitImpl, public TUsSoldierImpl
{
public:
  explicit TUsNeutralSoldier(const UnitRow& row);

  IUsUnitExtension* GetExtension(UsInterface key) override;
  void Link(const CGlobalData& registry) override;
};
