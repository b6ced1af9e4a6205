#pragma once

#include "Data/IUsGlobal.h"
#include "Data/TUsSoldierImpl.h"
#include "Data/TUsStackLeaderImpl.h"
#include "Data/TUsUnitImpl.h"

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
