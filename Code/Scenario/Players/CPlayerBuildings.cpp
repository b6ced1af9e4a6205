/*
 * Holds the buildings a player has built, together with the identifier of that player. The owner
 * is set once, either by InitNew for a new player or by reading, and it also keys the stored
 * building list. Queries work on the held identifiers and ask the building data for categories and
 * alternatives. The container is reached from a player through the identifier that the player
 * stores, not by a search.
 */
#include "Scenario/Players/CPlayerBuildings.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/BuildingChoices.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Storage/CStreamKey.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/StreamErrors.h"
#include "Scenario/Storage/StreamLists.h"
#include "Scenario/Storage/StreamOwnId.h"
#include "Scenario/Storage/StreamRecord.h"

#include <algorithm>

CPlayerBuildings::CPlayerBuildings(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid())
{
}

CPlayerBuildings::~CPlayerBuildings() = default;

CPlayerBuildings::const_iterator CPlayerBuildings::Find(const CKelmoraID& buildingId) const
{
  return std::find(m_buildings.begin(), m_buildings.end(), buildingId);
}

CPlayerBuildings::const_iterator CPlayerBuildings::FindByCategory(const LBuildingCategory& category) const
{
  return std::find_if(m_buildings.begin(), m_buildings.end(),
                      [&](const CKelmoraID& id) { return IsBuildingOfCategory(id, category); });
}

const CKelmoraID* CPlayerBuildings::FindConflicting(const CKelmoraID& buildingId) const
{
  // An identifier without a building type conflicts with nothing, and the held entries are not
  // compared.
  if (FindBuildingType(buildingId) == nullptr)
  {
    return nullptr;
  }
  auto found =
      std::find_if(m_buildings.begin(), m_buildings.end(),
                   [&](const CKelmoraID& held) { return AreAlternativeBuildings(held, buildingId); });
  // The result points at the held entry, not at a copy, so don't keep it across a change of the
  // list.
  return found != m_buildings.end() ? &*found : nullptr;
}

bool CPlayerBuildings::Add(CScenarioVisitor* /*visitor*/, const CKelmoraID& buildingId)
{
  // Only the same building is refused. An alternative to a held one is accepted here, so a caller
  // that cares must ask FindConflicting first.
  if (Contains(buildingId))
  {
    return false;
  }
  m_buildings.push_back(buildingId);
  return true;
}

bool CPlayerBuildings::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  if (env != nullptr && env->IsReading())
  {
    // StreamFields writes through m_player when reading, so the object must exist before the
    // record is streamed. It also replaces an earlier owner, and it stays set if reading fails.
    m_player.Reset(new CKelmoraID());
  }
  return StreamRecord(env, kStreamName, nullptr,
                      [this, env](IKelmoraStream* stream) { return StreamFields(env, stream); });
}

bool CPlayerBuildings::StreamFields(IKelmoraStreamEnv* /*env*/, IKelmoraStream* stream)
{
  // Works on a local copy, so writing without an owner stores the invalid identifier instead of
  // following a null pointer.
  CKelmoraID player = m_player ? *m_player : CKelmoraID::Invalid();
  if (!StreamOwnId(stream, "BUILD_LST", m_id) || !stream->StreamId("PLAYER_ID", &player))
  {
    return false;
  }
  if (stream->IsReading())
  {
    *m_player = player;
  }
  // The key can be built only now: when reading, the player is known only after PLAYER_ID has been
  // streamed.
  CStreamKey key;
  key.AddId("PLAYER_ID", &player);
  bool duplicate = false;
  if (!StreamSortedIds(stream, "QTY", kListStreamName, &key, "BUILD_ID", &m_buildings, &duplicate))
  {
    return false;
  }
  // A repeated building makes the whole read fail with an error naming this container, although
  // the list call itself succeeded.
  if (duplicate)
  {
    char text[11];
    RecordStreamError(stream, "Buildings: Duplicate entries, buildings '%s'", m_id.ToString(text));
    return false;
  }
  return true;
}

CPlayerBuildings* GetPlayerBuildings(const IKelmoraObjectMap* map, const CKelmoraID& playerId)
{
  const CKelPlayer* player = FindObjectAs<CKelPlayer>(map, &playerId);
  return player != nullptr ? FindObjectAs<CPlayerBuildings>(map, player->GetBuildingsId()) : nullptr;
}

bool CPlayerBuildings::InitNew(const CKelmoraID& playerId)
{
  // An owner can't be replaced this way; a second call, or a call after reading, answers false and
  // keeps the first.
  if (m_player)
  {
    return false;
  }
  m_player.Reset(new CKelmoraID(playerId));
  return true;
}
