/*
 * Proposes a name for a new leader and screens the one typed; both functions answer with an empty
 * string when there is no name to use.
 */
#include "Popups/Stacks/Hire/LeaderNaming.h"

#include "Base/CKelmoraID.h"
#include "Base/Random.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/CRaceLeaderNames.h"
#include "Data/Races/TRaceType.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/UnitCasts.h"
#include "Server/Rules/UnitLookups.h"

#include <cctype>

std::string ProposeLeaderName(const CKelmoraID& unitType)
{
  const IUsSoldier* soldier = CastToSoldier(FindGameUnitType(unitType));
  const CKelmoraID* raceId = soldier ? soldier->GetRaceId() : nullptr;
  const TRaceType* race =
      raceId ? FindRecord<TRaceType>(LoadedTable(&CGlobalData::GetRaces), *raceId) : nullptr;
  if (race == nullptr || race->GetLeaderNames().GetCount() <= 0)
    return "";
  const CRaceLeaderNames& names = race->GetLeaderNames();
  // The count was found to be above 0, so the range given to RandomCrt is not empty. The soldier
  // is not null either, since the race was found through it.
  const int start = static_cast<int>(RandomCrt(static_cast<unsigned>(names.GetCount())));
  const char* name = names.FindName(start, soldier->IsMale());
  return name ? name : "";
}

std::string CheckedLeaderName(const char* typed)
{
  const std::string text = typed ? typed : "";
  // The cast matters: isspace is undefined for negative values, which accented letters can have as
  // plain char.
  for (const char c : text)
    if (!std::isspace(static_cast<unsigned char>(c)))
      return text;
  return "";
}
