#pragma once

#include "Data/Units/IUsGlobal.h"
#include "Data/Units/TUsLeaderImpl.h"
#include "Data/Units/TUsSoldierImpl.h"
#include "Data/Units/TUsStackLeaderImpl.h"
#include "Data/Units/TUsUnitImpl.h"

// A leader of a race, level 1 to 10; above level 1 it grows from the leader
// one level below and keeps its abilities.
class TUsRacialLeader : public IUsGlobal,
                        public TUsUnitImpl,
                        public TUsSoldierImpl,
                        public TUsStackLeaderImpl,
                        public TUsLeaderImpl
{
public:
  explicit TUsRacialLeader(const UnitRow& row);

  IUsUnitExtension* GetExtension(UsInterface key) override;
  void Link(const CGlobalData& registry) override;

private:
  void LinkPrevious(const CGlobalData& registry) const;
};
