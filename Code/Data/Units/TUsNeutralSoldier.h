#pragma once

#include "Data/IUsGlobal.h"
#include "Data/TUsSoldierImpl.h"
#include "Data/TUsUnitImpl.h"

// A soldier of no race (the monsters of the map): level 1, any branch.
class TUsNeutralSoldier : public IUsGlobal, public TUsUnitImpl, public TUsSoldierImpl
{
public:
  explicit TUsNeutralSoldier(const UnitRow& row);

  IUsUnitExtension* GetExtension(UsInterface key) override;
  void Link(const CGlobalData& registry) override;
};
