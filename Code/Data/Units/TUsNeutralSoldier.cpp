/*
 * Builds a soldier without a race from its parts, throws when the row has a race or a level other
 * than 1, and links only the soldier's references.
 */
#include "Data/Units/TUsNeutralSoldier.h"

#include "Data/Loading/Extensions.h"
#include "Data/Units/UnitChecks.h"

TUsNeutralSoldier::TUsNeutralSoldier(const UnitRow& row) : TUsUnitImpl(row), TUsSoldierImpl(row)
{
  CheckUnitRace(*this, *GetId(), false);
  CheckUnitLevel(*this, *GetId(), 1, 1);
}

IUsUnitExtension* TUsNeutralSoldier::GetExtension(UsInterface key)
{
  return AnswerExtension<IUsGlobal, IUsSoldier>(this, key);
}

void TUsNeutralSoldier::Link(const CGlobalData& registry)
{
  LinkSoldier(registry);
}
