/*
 * Keeps the players of a scenario as an ordered list of identifiers, streams that list, and
 * resolves its entries to player objects. The list holds identifiers only, so a lookup needs both
 * the list and the object map that holds the players. Streaming goes through a plain vector:
 * writing fills it from the list, reading appends it to the list afterwards. The free functions
 * differ in what they match, the identifier, the player's own race field or the race of its lord
 * type, and in how they treat an entry the map can't resolve.
 */
#include "Scenario/Players/CKelPlayerList.h"

#include "Data/Enums/Enumerations.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"
#include "Scenario/Storage/StreamCountTypes.h"
#include "Scenario/Storage/StreamLists.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

#include <algorithm>
#include <vector>

CKelPlayerList::CKelPlayerList(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid()) {}

CKelPlayerList::~CKelPlayerList() = default;

bool CKelPlayerList::Accept(CScenarioVisitor* visitor, int mode)
{
  return visitor != nullptr && visitor->VisitPlayerList(mode, this);
}

CKelPlayerList::const_iterator CKelPlayerList::Find(const CKelmoraID& id) const
{
  return std::find(m_players.begin(), m_players.end(), id);
}

bool CKelPlayerList::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  if (env == nullptr || env->HasError())
  {
    return false;
  }
  std::vector<CKelmoraID> ids;
  if (env->IsWriting())
  {
    ids.assign(m_players.begin(), m_players.end());
  }
  // Writing starts from the real size; reading starts from 0 and takes the stored count through
  // the pointer.
  int count = static_cast<int>(ids.size());
  if (!StreamElementCount(env, StreamCountTypes::PLAYERS, m_id, &count))
  {
    return false;
  }
  // Reading an empty list ends here with success, before the player records are touched; writing
  // goes on even with a count of 0.
  if (env->IsReading() && count == 0)
  {
    return true;
  }
  if (!StreamIdRecords(env, kStreamName, nullptr, "PLAYER_ID", &ids, count))
  {
    return false;
  }
  if (env->IsReading())
  {
    // Entries already held stay in front and repeats are not filtered, so reading into a list of 2
    // with 3 stored entries gives 5.
    for (const CKelmoraID& id : ids)
    {
      m_players.push_back(id);
    }
  }
  return true;
}

CKelPlayerList* GetPlayerList(const IKelmoraObjectMap* map)
{
  return FindScenarioContainer<CKelPlayerList>(map, CKelmoraScenario::PLAYERS);
}

CKelPlayer* FindPlayer(const CKelmoraID& playerId, const CKelPlayerList* list, const IKelmoraObjectMap* map)
{
  // Membership in the list is required: a player that the map has but the list lacks gives null.
  if (list == nullptr || list->Find(playerId) == list->End())
  {
    return nullptr;
  }
  return FindObjectAs<CKelPlayer>(map, &playerId);
}

CKelPlayer* FindPlayerByRaceId(const CKelmoraID& raceId, const CKelPlayerList* list,
                               const IKelmoraObjectMap* map)
{
  if (list == nullptr)
  {
    return nullptr;
  }
  for (const CKelmoraID& id : *list)
  {
    CKelPlayer* player = FindObjectAs<CKelPlayer>(map, &id);
    // An entry that is no player of the map ends the search, so a match further down is not
    // reached. FindPlayerByRace passes over such an entry instead.
    if (player == nullptr)
    {
      return nullptr;
    }
    if (player->GetRaceId() != nullptr && *player->GetRaceId() == raceId)
    {
      return player;
    }
  }
  return nullptr;
}

CKelPlayer* FindPlayerByRace(const LRaceCategory& race, const IKelmoraObjectMap* map)
{
  const CKelPlayerList* list = GetPlayerList(map);
  if (list == nullptr || !race.IsBound())
  {
    return nullptr;
  }
  for (const CKelmoraID& id : *list)
  {
    CKelPlayer* player = FindObjectAs<CKelPlayer>(map, &id);
    // This category comes from the race of the player's lord type, while FindPlayerByRaceId
    // compares the race field. The two searches can therefore differ for a player whose lord is of
    // another race.
    const LRaceCategory* category = player != nullptr ? player->GetRaceCategory() : nullptr;
    if (category != nullptr && *category == race)
    {
      return player;
    }
  }
  return nullptr;
}

bool CKelPlayerList::Add(const CKelmoraID& id)
{
  if (!id.IsValid())
  {
    return false;
  }
  m_players.push_back(id);
  return true;
}
