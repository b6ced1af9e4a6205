/*
 * Turns a unit into one of its extension interfaces, or null when the unit is null or lacks that
 * interface. Each function passes Query a pair, the interface type and its key, and the unit's
 * GetExtension decides.
 */
#include "Data/UnitCasts.h"

#include "Data/IUsGlobal.h"
#include "Data/IUsGuardian.h"
#include "Data/IUsIllusion.h"
#include "Data/IUsLeader.h"
#include "Data/IUsNoble.h"
#include "Data/IUsRacialSoldier.h"
#include "Data/IUsSoldier.h"
#include "Data/IUsStackLeader.h"
#include "Data/IUsSummon.h"
#include "Data/IUsUnit.h"

namespace
{
// A unit hands out each extension as the base of exactly that interface.
template <class I> I* Query(IUsUnit* unit, UsInterface key)
{
  // The cast is unchecked, so the type and the key must name the same interface; a wrong pair
  // would compile and give a bad pointer. A null answer stays null through the cast.
  return unit != nullptr ? static_cast<I*>(unit->GetExtension(key)) : nullptr;
}
}

IUsGlobal* CastToGlobal(IUsUnit* unit)
{
  return Query<IUsGlobal>(unit, UsInterface::Global);
}

IUsSoldier* CastToSoldier(IUsUnit* unit)
{
  return Query<IUsSoldier>(unit, UsInterface::Soldier);
}

IUsRacialSoldier* CastToRacialSoldier(IUsUnit* unit)
{
  return Query<IUsRacialSoldier>(unit, UsInterface::RacialSoldier);
}

IUsStackLeader* CastToStackLeader(IUsUnit* unit)
{
  return Query<IUsStackLeader>(unit, UsInterface::StackLeader);
}

IUsLeader* CastToLeader(IUsUnit* unit)
{
  // Null for a TUsNeutralLeader, which answers StackLeader but not Leader.
  return Query<IUsLeader>(unit, UsInterface::Leader);
}

IUsNoble* CastToNoble(IUsUnit* unit)
{
  return Query<IUsNoble>(unit, UsInterface::Noble);
}

IUsSummon* CastToSummon(IUsUnit* unit)
{
  return Query<IUsSummon>(unit, UsInterface::Summon);
}

IUsIllusion* CastToIllusion(IUsUnit* unit)
{
  return Query<IUsIllusion>(unit, UsInterface::Illusion);
}

IUsGuardian* CastToGuardian(IUsUnit* unit)
{
  return Query<IUsGuardian>(unit, UsInterface::Guardian);
}
