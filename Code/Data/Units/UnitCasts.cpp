/*
 * Turns a unit pointer into one of its other interfaces by asking the unit itself. Each function
 * names an interface, and the GetExtension of the unit's class decides whether to answer, so an
 * interface left out of that class's list yields null even if the class inherits it.
 */
#include "Data/Units/UnitCasts.h"

#include "Data/Loading/Extensions.h"
#include "Data/Units/IUsGlobal.h"
#include "Data/Units/IUsGuardian.h"
#include "Data/Units/IUsIllusion.h"
#include "Data/Units/IUsLeader.h"
#include "Data/Units/IUsNoble.h"
#include "Data/Units/IUsRacialSoldier.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/IUsSummon.h"
#include "Data/Units/IUsUnit.h"

IUsGlobal* CastToGlobal(IUsUnit* unit)
{
  return QueryExtension<IUsGlobal>(unit);
}

IUsSoldier* CastToSoldier(IUsUnit* unit)
{
  return QueryExtension<IUsSoldier>(unit);
}

IUsRacialSoldier* CastToRacialSoldier(IUsUnit* unit)
{
  return QueryExtension<IUsRacialSoldier>(unit);
}

IUsStackLeader* CastToStackLeader(IUsUnit* unit)
{
  return QueryExtension<IUsStackLeader>(unit);
}

IUsLeader* CastToLeader(IUsUnit* unit)
{
  return QueryExtension<IUsLeader>(unit);
}

IUsNoble* CastToNoble(IUsUnit* unit)
{
  return QueryExtension<IUsNoble>(unit);
}

IUsSummon* CastToSummon(IUsUnit* unit)
{
  return QueryExtension<IUsSummon>(unit);
}

// An illusion also answers CastToSummon, because its look-up falls back to the summon's; a plain
// summon answers null here.
IUsIllusion* CastToIllusion(IUsUnit* unit)
{
  return QueryExtension<IUsIllusion>(unit);
}

IUsGuardian* CastToGuardian(IUsUnit* unit)
{
  return QueryExtension<IUsGuardian>(unit);
}
