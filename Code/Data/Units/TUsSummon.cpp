/*
 * Builds a summoned creature and throws unless it has a race, the branch L_SUMMON and level 1. Its
 * lifetime has a lower bound of 1.
 */
#include "Data/Units/TUsSummon.h"

#include "Data/Loading/DbReaders.h"
#include "Data/Loading/Extensions.h"
#include "Data/Units/UnitChecks.h"
#include "Data/Units/UnitRow.h"

#include <climits>

TUsSummon::TUsSummon(const UnitRow& row)
    : TUsUnitImpl(row), TUsSoldierImpl(row), TUsStackLeaderImpl(row),
      m_lifeTime(new int32_t(ReadValidInt(row.table, "LIFE_TIME", 1, INT_MAX)))
{
  const CKelmoraID& id = *GetId();
  CheckUnitRace(*this, id, true);
  CheckUnitBranch(*this, id, *GetBranch() == LUnitBranch::L_SUMMON);
  CheckUnitLevel(*this, id, 1, 1);
}

IUsUnitExtension* TUsSummon::GetExtension(UsInterface key)
{
  return AnswerExtension<IUsGlobal, IUsSoldier, IUsSummon, IUsStackLeader>(this, key);
}

void TUsSummon::Link(const CGlobalData& registry)
{
  // Leadership needs no check, since it follows from size: a big summon answers 2, the least
  // CheckUnitLeadership accepts.
  LinkSoldier(registry);
}
