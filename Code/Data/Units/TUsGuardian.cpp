/*
 * Builds a guardian from its unit row, checks race, small size, hero branch and level, and leaves
 * linking to the soldier part.
 */
#include "Data/Units/TUsGuardian.h"

#include "Data/Loading/Extensions.h"
#include "Data/Units/UnitChecks.h"

TUsGuardian::TUsGuardian(const UnitRow& row) : TUsUnitImpl(row), TUsSoldierImpl(row)
{
  const CKelmoraID& id = *GetId();
  CheckUnitRace(*this, id, true);
  if (!IsSizeSmall())
  {
    ThrowUnitError("DB Unit: Error invalid size for unit '%s', table '%s'", id);
  }
  CheckUnitBranch(*this, id, *GetBranch() == LUnitBranch::L_HERO);
  CheckUnitLevel(*this, id, 1, 1);
}

IUsUnitExtension* TUsGuardian::GetExtension(UsInterface key)
{
  // An interface must be listed here to be answered; inheriting it is not enough.
  return AnswerExtension<IUsGlobal, IUsSoldier, IUsGuardian>(this, key);
}

void TUsGuardian::Link(const CGlobalData& registry)
{
  LinkSoldier(registry);
}
