/*
 * Declares the unit type that joins the noble interface to the soldier, stack leader and leader
 * parts, each built from the same row.
 */
#pragma once

#include "Data/Units/IUsGlobal.h"
#include "Data/Units/IUsNoble.h"
#include "Data/Units/TUsLeaderImpl.h"
#include "Data/Units/TUsSoldierImpl.h"
#include "Data/Units/TUsStackLeaderImpl.h"
#include "Data/Units/TUsUnitImpl.h"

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
  // Overrides the Link of all four implementation parts at once, so a call through one of them
  // runs the noble's whole check.
  void Link(const CGlobalData& registry) override;
};
