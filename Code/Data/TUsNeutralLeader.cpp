/*
 * Builds a neutral leader from its unit row, checks race, hero branch and level, and hands out its
 * views. Link handles the soldier part first and checks leadership after it.
 */
#include "Data/TUsNeutralLeader.h"

#include "Data/UnitChecks.h"

TUsNeutralLeader::TUsNeutralLeader(const UnitRow& row)
    : TUsUnitImpl(row), TUsSoldierImpl(row), TUsStackLeaderImpl(row)
{
  const CKelmoraID& id = *GetId();
  CheckUnitRace(*this, id, false);
  CheckUnitBranch(*this, id, *GetBranch() == LUnitBranch::L_HERO);
  CheckUnitLevel(*this, id, 1, 1);
}

IUsUnitExtension* TUsNeutralLeader::GetExtension(UsInterface key)
{
  switch (key)
  {
  case UsInterface::Global:
    return static_cast<IUsGlobal*>(this);
  case UsInterface::Soldier:
    return static_cast<IUsSoldier*>(this);
  case UsInterface::StackLeader:
    return static_cast<IUsStackLeader*>(this);
  // The Leader key ends here too: this type leads a stack but has no hiring view.
  default:
    return nullptr;
  }
}

void TUsNeutralLeader::Link(const CGlobalData& registry)
{
  LinkSoldier(registry);
  CheckUnitLeadership(*this, *this, *GetId());
}
