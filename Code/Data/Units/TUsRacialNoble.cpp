/*
 * Builds a noble from the soldier, stack leader and leader parts and throws unless it has a race,
 * the branch L_NOBLE and a level from 1 to 10. Linking checks the soldier's references before the
 * previous leader.
 */
#include "Data/Units/TUsRacialNoble.h"

#include "Data/Loading/Extensions.h"
#include "Data/Units/UnitChecks.h"

TUsRacialNoble::TUsRacialNoble(const UnitRow& row)
    : TUsUnitImpl(row), TUsSoldierImpl(row), TUsStackLeaderImpl(row), TUsLeaderImpl(row)
{
  const CKelmoraID& id = *GetId();
  CheckUnitRace(*this, id, true);
  CheckUnitBranch(*this, id, *GetBranch() == LUnitBranch::L_NOBLE);
  CheckUnitLevel(*this, id, 1, 10);
}

IUsUnitExtension* TUsRacialNoble::GetExtension(UsInterface key)
{
  return AnswerExtension<IUsGlobal, IUsNoble, IUsLeader, IUsSoldier, IUsStackLeader>(this, key);
}

void TUsRacialNoble::Link(const CGlobalData& registry)
{
  LinkSoldier(registry);
  LinkLeader(registry);
}
