/*
 * Builds a guardian from its unit row, checks the guardian's rules and hands out its extension
 * views. The base parts read the row before the constructor body runs, so the checks work on
 * values already stored.
 */
#include "Data/TUsGuardian.h"

#include "Data/UnitChecks.h"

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
  switch (key)
  {
  case UsInterface::Global:
    // The cast chooses which extension base is returned; CastToGlobal later casts back from
    // exactly that base.
    return static_cast<IUsGlobal*>(this);
  case UsInterface::Soldier:
    return static_cast<IUsSoldier*>(this);
  case UsInterface::Guardian:
    return static_cast<IUsGuardian*>(this);
  default:
    return nullptr;
  }
}

void TUsGuardian::Link(const CGlobalData& registry)
{
  LinkSoldier(registry);
}
