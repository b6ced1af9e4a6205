/*
 * Holds one player's set of known spells and moves it between memory and the scenario's records.
 * Streaming handles the set's own record first, then the spell rows selected by its identifier,
 * and afterwards validates the result, in both directions. Changes made in between go through the
 * same vector: additions land at the end, so the sorted order holds only from one stream to the
 * next addition.
 */
#include "Scenario/Players/CPlayerKnownSpells.h"

#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/World/TStrategicSpell.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Storage/CStreamKey.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/StreamErrors.h"
#include "Scenario/Storage/StreamLists.h"
#include "Scenario/Storage/StreamRecord.h"

#include <algorithm>

CPlayerKnownSpells::CPlayerKnownSpells(const CKelmoraID* id)
    : m_id(id != nullptr ? *id : CKelmoraID::Invalid())
{
}

CPlayerKnownSpells::~CPlayerKnownSpells() = default;

CPlayerKnownSpells::const_iterator CPlayerKnownSpells::Find(const CKelmoraID& spellId) const
{
  // A linear search, because the list is unsorted once a spell has been added; a binary search
  // could miss the newest entries.
  return std::find(m_spells.begin(), m_spells.end(), spellId);
}

bool CPlayerKnownSpells::Add(CScenarioVisitor* /*visitor*/, const CKelmoraID& spellId)
{
  if (Contains(spellId))
  {
    return false;
  }
  m_spells.push_back(spellId);
  return true;
}

bool CPlayerKnownSpells::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  return StreamRecord(env, kStreamName, nullptr,
                      [this, env](IKelmoraStream* stream) { return StreamFields(env, stream); });
}

bool CPlayerKnownSpells::StreamFields(IKelmoraStreamEnv* /*env*/, IKelmoraStream* stream)
{
  // The identifier read selects the list's rows; the object keeps its own.
  CKelmoraID id = m_id;
  // When writing, this points at the owner held by the object. When reading, the stream leaves its
  // result in the local pointer, and m_player takes ownership of it below.
  CKelmoraID* player = m_player.Get();
  if (!stream->StreamId("KSPELLS_ID", &id) || !stream->StreamOptionalId("PLAYER_ID", &player))
  {
    return false;
  }
  if (stream->IsReading())
  {
    m_player.Reset(player);
  }
  CStreamKey key;
  // Built after the identifier has been streamed, since the rows are selected by the value in the
  // record and not by m_id.
  key.AddId("KSPELLS_ID", &id);
  bool duplicate = false;
  if (!StreamSortedIds(stream, "QTY", kListStreamName, &key, "SPELL_ID", &m_spells, &duplicate))
  {
    return false;
  }
  // Duplicates are reported through a flag separate from the return value, so a list that streamed
  // without error can still be rejected here.
  if (duplicate)
  {
    RecordStreamError(stream, "KnownSpell: Duplicate entries");
    return false;
  }
  if (!CheckSpells(stream))
  {
    return false;
  }
  if (!HasPlayerId())
  {
    char text[11];
    RecordStreamError(stream, "KnownSpell: No player, known spells '%s'", m_id.ToString(text));
    return false;
  }
  return true;
}

// Looks up each held spell in the loaded game data and stops at the first one missing, so one
// error is recorded however many are invalid.
bool CPlayerKnownSpells::CheckSpells(IKelmoraStream* stream)
{
  const TGlobalTable* spells = LoadedTable(&CGlobalData::GetSpells);
  for (const CKelmoraID& spellId : m_spells)
  {
    if (FindRecord<TStrategicSpell>(spells, spellId) == nullptr)
    {
      char text[11];
      RecordStreamError(stream, "KnownSpell: invalid spell '%s'", spellId.ToString(text));
      return false;
    }
  }
  return true;
}

CPlayerKnownSpells* GetPlayerKnownSpells(const CKelPlayer* player, const IKelmoraObjectMap* map)
{
  return player != nullptr ? FindObjectAs<CPlayerKnownSpells>(map, player->GetKnownSpellsId()) : nullptr;
}

bool CPlayerKnownSpells::InitNew(const CKelmoraID& playerId)
{
  if (m_player)
  {
    return false;
  }
  m_player.Reset(new CKelmoraID(playerId));
  return true;
}

bool CPlayerKnownSpells::RemoveSpell(CScenarioVisitor* /*visitor*/, const CKelmoraID& spellId)
{
  const auto it = std::find(m_spells.begin(), m_spells.end(), spellId);
  if (it == m_spells.end())
  {
    return false;
  }
  // Erasing closes the gap and keeps the order of the rest, but iterators at or after this spell
  // become invalid.
  m_spells.erase(it);
  return true;
}
