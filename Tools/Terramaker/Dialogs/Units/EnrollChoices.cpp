/*
 * Answers the enrolment dialogs' questions about unit types, players and leader names from the
 * game's loaded tables and the scenario. The race questions rest on SoldierRaceId, so a type that
 * is no soldier and a soldier without a valid race id both count as raceless. Nothing is cached:
 * each list is built by a new walk through the unit table.
 */
#include "Terramaker/Dialogs/Units/EnrollChoices.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TRaceType.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CTurnNumber.h"
#include "Popups/Stacks/Hire/LeaderNaming.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Server/Rules/UnitLookups.h"

namespace terramaker
{
IUsSoldier* FindSoldierType(const CKelmoraID& typeId)
{
  return CastToSoldier(FindGameUnitType(typeId));
}

const CKelmoraID* SoldierRaceId(const CKelmoraID& typeId)
{
  const IUsSoldier* soldier = FindSoldierType(typeId);
  const CKelmoraID* raceId = soldier ? soldier->GetRaceId() : nullptr;
  // An invalid id is turned into null here, so callers need to test for null only.
  return raceId && raceId->IsValid() ? raceId : nullptr;
}

const LRaceCategory* SoldierRaceCategory(const CKelmoraID& typeId)
{
  const CKelmoraID* raceId = SoldierRaceId(typeId);
  const TRaceType* race =
      raceId ? FindRecord<TRaceType>(LoadedTable(&CGlobalData::GetRaces), *raceId) : nullptr;
  return race ? &race->GetCategory() : nullptr;
}

std::vector<CKelmoraID> ListEnrollTypes(EnrollKind kind, const std::function<bool(const CKelmoraID&)>& keep)
{
  std::vector<CKelmoraID> list;
  const TGlobalTable* units = LoadedTable(&CGlobalData::GetUnitTypes);
  if (units == nullptr)
    return list;
  for (const TGlobalTable::Entry& entry : *units)
  {
    auto* type = dynamic_cast<IUsUnit*>(entry.second);
    if (CastToSoldier(type) == nullptr || CastToGuardian(type) != nullptr)
      continue;
    const bool leads = CastToStackLeader(type) != nullptr;
    // For Soldiers the right side is false, so a type that leads is skipped; for Leaders it is
    // true, so one that doesn't lead is. AllSoldiers skips this test.
    if (kind != EnrollKind::AllSoldiers && leads != (kind == EnrollKind::Leaders))
      continue;
    if (!keep || keep(entry.first))
      list.push_back(entry.first);
  }
  return list;
}

bool IsOfRace(const CKelmoraID& typeId, const CKelmoraID* raceId)
{
  const CKelmoraID* own = SoldierRaceId(typeId);
  // An invalid id asks for raceless types just as null does.
  if (raceId == nullptr || !raceId->IsValid())
    return own == nullptr;
  return own != nullptr && *own == *raceId;
}

CKelmoraID FindPlayerOfRace(const IKelmoraObjectMap* map, const CKelmoraID& typeId)
{
  const CKelmoraID* raceId = SoldierRaceId(typeId);
  const CKelPlayerList* players = GetPlayerList(map);
  if (raceId == nullptr || players == nullptr)
    return CKelmoraID::Invalid();
  for (const CKelmoraID& playerId : *players)
  {
    const CKelPlayer* player = FindObjectAs<CKelPlayer>(map, &playerId);
    // With two players of the same race, the one earlier in the player list wins.
    if (player && player->GetRaceId() && *player->GetRaceId() == *raceId)
      return playerId;
  }
  return CKelmoraID::Invalid();
}

std::string ProposeEditorLeaderName(const CKelmoraID& typeId, const char* fallback)
{
  if (SoldierRaceId(typeId) == nullptr)
    return fallback ? fallback : "";
  std::string name = ProposeLeaderName(typeId);
  // A race that yields no name also gets the fallback; if that is null, the name stays empty.
  return name.empty() && fallback ? fallback : name;
}

CTurnNumber EditorCreationTurn(const IKelmoraObjectMap* map)
{
  const CScenarioInfo* info = GetScenarioInfo(map);
  // Missing scenario info or an invalid current turn gives turn 0.
  return info && info->GetCurrentTurn().IsValid() ? info->GetCurrentTurn() : CTurnNumber(0);
}
}
