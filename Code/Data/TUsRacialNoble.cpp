/*
 * Builds a racial noble from its unit row, checks race, noble branch and level, and hands out five
 * views of the one object. Link covers both the soldier part and the leader part.
 */
#include "Data/TUsRacialNoble.h"

#include "Data/UnitChecks.h"

TUsRacialNoble::TUsRacialNoble(const UnitRow& row)
    : TUsUnitImpl(row), TUsSoldierImpl(row), TUsStackLeaderImpl(row), TUsLeaderImpl(row)
{
  const CKelmoraID& id = *GetId();
  CheckUnitRace(*this, id, true);
  CheckUnitBranch(*this, id, *GetBranch() == LUnitBranch::L_NOBLE);
  // The level bounds are 1 and 10 here, where the guardian has 1 and 1.
  CheckUnitLevel(*this, id, 1, 10);
}

IUsUnitExtension* TUsRacialNoble::GetExtension(UsInterface key)
{
  switch (key)
  {
  case UsInterface::Global:
    return static_cast<IUsGlobal*>(this);
  case UsInterface::Noble:
    return static_cast<IUsNoble*>(this);
  case UsInterface::Leader:
    return static_cast<IUsLeader*>(this);
  case UsInterface::Soldier:
    return static_cast<IUsSoldier*>(this);
  case UsInterface::StackLeader:
    return static_cast<IUsStackLeader*>(this);
  default:
    return nullptr;
  }
}

void TUsRacialNoble::Link(const CGlobalData& registry)
{
  LinkSoldier(registry);
  LinkLeader(registry);
}
