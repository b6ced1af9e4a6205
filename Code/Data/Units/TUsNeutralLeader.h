#pragma once

#include "Data/Units/IUsGlobal.h"
#include "Data/Units/TUsSoldierImpl.h"
#include "Data/Units/TUsStackLeaderImpl.h"
#include "Data/Units/TUsUnitImpl.h"

// The leader of a neutral stack: no race, level 1, branch L_HERO.
class TUsNeutralLeader : public TUsUnitImpl,
                         public TUsSoldierImpl,
                         public TUsStackLeaderImpl,
                         public IUsGlobal
{
public:
  explicit TUsNeutralLeader(const UnitRow& row);

  IUsUnitExtension* GetExtension(UsInterface key) override;
  void Link(const CGlobalData& registry) override;
};
