#include "Data/UnitCasts.h"

#include "Data/Extensions.h"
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

IUsIllusion* CastToIllusion(IUsUnit* unit)
{
  return QueryExtension<IUsIllusion>(unit);
}

IUsGuardian* CastToGuardian(IUsUnit* unit)
{
  return QueryExtension<IUsGuardian>(unit);
}
