/*
 * Builds the leader of a neutral stack from one unit row and throws when its race, branch or level
 * breaks the rules. Leadership is compared with size only at link, after the soldier's references.
 */
#include "Data/Units/TUsNeutralLeader.h"

#include "Data/Loading/Extensions.h"
#include "Data/Units/UnitChecks.h"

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
  return AnswerExtension<IUsGlobal, IUsSoldier, IUsStackLeader>(this, key);
}

void TUsNeutralLeader::Link(const CGlobalData& registry)
{
  LinkSoldier(registry);
  // The object is passed twice, as soldier and as stack leader; a big one with leadership 1
  // throws.
  CheckUnitLeadership(*this, *this, *GetId());
}
