#pragma once

#include "Data/IUsGlobal.h"
#include "Data/IUsNoble.h"
#include "Data/TUsLeaderImpl.h"
#include "Data/TUsSoldierImpl.h"
#include "Data/TUsStackLeaderImpl.h"
#include "Data/TUsUnitImpl.h"

// The noble of a race: a leader sent on special missions, branch L_NOBLE.
class TUsRacialNoble : public IUsNoble,
                       public IUsGlobal,
                       public TUsUnitImpl,
                       public TUsSoldierImpl,
                       public TUsStackLeaderImpl,
                       public TUsLeaderImpl
{
public:
  explicit TUsRacialNoble(const UnitRow& row);

  IUsUnitExtension* GetExtension(UsInterface key) override;
  void Link(const CGlobalData& registry) override;
};
