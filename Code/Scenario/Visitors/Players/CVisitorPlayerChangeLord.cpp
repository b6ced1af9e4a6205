#include "Scenario/Visitors/Players/CVisitorPlayerChangeLord.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TLordType.h"
#include "Data/Races/TRaceType.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorPlayerChangeLord::CVisitorPlayerChangeLord(const CKelmoraID& playerId,
                                                   const LLordCategory& lordCategory,
                                                   IKelmoraObjectMap* objectMap)
    : CPlayerVisitor(playerId, objectMap), m_lordCategory(lordCategory)
{
}

bool CVisitorPlayerChangeLord::Check(const CKelPlayer& player, const CKelPlayerList& /*players*/) const
{
  return FindNewLord(player) != nullptr;
}

bool CVisitorPlayerChangeLord::Change(CKelPlayer* player)
{
  const TLordType* lord = FindNewLord(*player);
  return lord != nullptr && player->SetLord(this, *lord->GetId());
}

const TLordType* CVisitorPlayerChangeLord::FindNewLord(const CKelPlayer& player) const
{
  const TGlobalTable* races = LoadedTable(&CGlobalData::GetRaces);
  const TGlobalTable* lords = LoadedTable(&CGlobalData::GetLords);
  const CKelmoraID* raceId = player.GetRaceId();
  const TRaceType* race = raceId != nullptr ? FindRecord<TRaceType>(races, *raceId) : nullptr;
  if (!player.IsComplete() || race == nullptr || lords == nullptr || !m_lordCategory.IsBound())
  {
    return nullptr;
  }
  const TLordType* lord = lords->FindLord(races, race->GetCategory(), m_lordCategory);
  // The player takes only a lord of its own race record.
  return lord != nullptr && lord->GetRace() != nullptr && *lord->GetRace() == *raceId ? lord : nullptr;
}

bool ApplyPlayerChangeLord(const CKelmoraID& playerId, const LLordCategory& lordCategory,
                           IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorPlayerChangeLord visitor(playerId, lordCategory, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
