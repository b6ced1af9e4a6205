/*
 * Builds a neutral soldier from its unit row, checking race and level but neither branch nor size.
 */
#include "Data/TUsNeutralSoldier.h"

#include "Data/UnitChecks.h"

TUsNeutralSoldier::TUsNeutralSoldier(const UnitRow& row) : TUsUnitImpl(row), TUsSoldierImpl(row)
{
  CheckUnitRace(*this, *GetId(), false);
  CheckUnitLevel(*this, *GetId(), 1, 1);
}

IUsUnitExtension* TUsNeutralSoldier::GetExtension(UsInterface key)
{
  switch (key)
  {
  case UsInterface::Global:
    return static_cast<IUsGlobal*>(this);
  case UsInterface::Soldier:
    return static_cast<IUsSoldier*>(this);
  // RacialSoldier ends here as well, so callers get no upgrade line for this type.
  default:
    return nullptr;
  }
}

void TUsNeutralSoldier::Link(const CGlobalData& registry)
{
  LinkSoldier(registry);
}
