/*
 * Keeps a player's covered cells as packed bits, changes them and streams them. The side governs
 * the rest: it sets the row length and the size of the bit array, so until one is set or read no
 * cell can be changed. A single-cell change runs through the area change, which can also gather
 * flipped cells and their neighbours for the caller. Streaming goes header, side, rows, since the
 * rows land in the array that the side has sized. The free functions reach a fog through its
 * player.
 */
#include "Scenario/Map/CKelmoraMapFog.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/MapSides.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Storage/CScenarioStreamHolder.h"
#include "Scenario/Storage/CStreamKey.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"
#include "Scenario/Storage/StreamCountTypes.h"
#include "Scenario/Storage/StreamErrors.h"
#include "Scenario/Storage/StreamLists.h"
#include "Scenario/Storage/StreamRecord.h"

#include <algorithm>

namespace
{
// The sides a fog may have: none yet, or a map's.
bool IsFogSide(int side)
{
  // Zero lets a fog that was never given a side stream too, with no row records.
  return side == 0 || IsAllowedMapSide(side);
}
}

CKelmoraMapFog::CKelmoraMapFog(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid()) {}

CKelmoraMapFog::~CKelmoraMapFog() = default;

void CKelmoraMapFog::SetPlayerId(const CKelmoraID* player)
{
  m_player.Reset(player != nullptr ? new CKelmoraID(*player) : nullptr);
}

bool CKelmoraMapFog::SetSide(int side)
{
  if (!IsAllowedMapSide(side))
  {
    return false;
  }
  m_side = side;
  // RowBytes() reads m_side, so the new side must be stored first. A side of 48 gives 6 bytes a
  // row and 288 in all.
  m_bits.assign(static_cast<std::size_t>(side * RowBytes()), 0);
  return true;
}

// With a side of 48, cell (10, 1) is bit 2 of byte 1 * 6 + 1 = 7.
bool CKelmoraMapFog::GetFog(bool* fog, const MapPosition& position) const
{
  if (fog == nullptr || !IsInside(position))
  {
    return false;
  }
  *fog = (m_bits[position.y * RowBytes() + position.x / 8] >> (position.x % 8)) & 1;
  return true;
}

bool CKelmoraMapFog::SetFogCell(bool fog, const MapPosition& position, FogChanges* changes)
{
  return SetFogArea(fog, {position.x, position.y, position.x + 1, position.y + 1}, changes);
}

bool CKelmoraMapFog::SetFogArea(bool fog, const MapRect& rect, FogChanges* changes)
{
  if (rect.left < 0 || rect.top < 0 || rect.bottom > m_side || rect.right > m_side)
  {
    return false;
  }
  if (rect.left == 0 && rect.top == 0 && rect.right == m_side && rect.bottom == m_side)
  {
    std::fill(m_bits.begin(), m_bits.end(), fog ? 0xFF : 0x00);
    return true;
  }
  for (int y = rect.top; y < rect.bottom; ++y)
  {
    for (int x = rect.left; x < rect.right; ++x)
    {
      uint8_t& byte = m_bits[y * RowBytes() + x / 8];
      const uint8_t mask = static_cast<uint8_t>(1u << (x % 8));
      const uint8_t before = byte;
      byte = fog ? (byte | mask) : (byte & ~mask);
      // The mask touches one bit, so a differing byte means that this very cell flipped; cells
      // already in the wanted state are not entered.
      if (changes != nullptr && byte != before)
      {
        changes->emplace(MapPosition{x, y}, fog);
      }
    }
  }
  if (changes != nullptr)
  {
    // Runs after the loop so that neighbours inside the rectangle are read with their final bits.
    AddNeighbours(*this, changes);
  }
  return true;
}

void CKelmoraMapFog::AddNeighbours(const CKelmoraMapFog& fog, FogChanges* changes)
{
  // The loop walks a copy, because neighbours added to the map being walked would get neighbours
  // of their own. A lone change at (0, 0) ends as four entries: (0, 0), (1, 0), (0, 1) and (1, 1).
  const FogChanges cells = *changes;
  for (const auto& entry : cells)
  {
    for (const MapPosition& offset : kNeighbourOffsets)
    {
      const MapPosition neighbour = Offset(entry.first, offset);
      bool bit = false;
      if (fog.GetFog(&bit, neighbour))
      {
        changes->emplace(neighbour, bit);
      }
    }
  }
}

bool CKelmoraMapFog::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  if (env == nullptr || env->HasError())
  {
    return false;
  }
  if (!StreamRecord(env, kHeaderStreamName, nullptr,
                    [this](IKelmoraStream* stream) { return StreamHeader(stream); }))
  {
    return false;
  }
  // The side passes through a local, so a refused value never reaches m_side.
  int side = m_side;
  if (!StreamElementCount(env, StreamCountTypes::FOG, m_id, &side))
  {
    return false;
  }
  if (!IsFogSide(side))
  {
    RecordStreamError(env, "FOGMAP: Invalid side '%d'", side);
    return false;
  }
  if (env->IsReading())
  {
    m_side = side;
    m_bits.assign(static_cast<std::size_t>(side * RowBytes()), 0);
  }
  return StreamRows(env);
}

bool CKelmoraMapFog::StreamHeader(IKelmoraStream* stream)
{
  // The identifier read does not change the fog's own.
  CKelmoraID id = m_id;
  if (!stream->StreamId("FOG_ID", &id))
  {
    return false;
  }
  CKelmoraID* player = m_player.Get();
  if (!stream->StreamOptionalId("PLAYER_ID", &player))
  {
    return false;
  }
  if (stream->IsReading())
  {
    m_player.Reset(player);
  }
  return true;
}

bool CKelmoraMapFog::StreamRows(IKelmoraStreamEnv* env)
{
  CStreamKey key;
  key.AddId("FOG_ID", &m_id);
  CScenarioStreamHolder holder(env, kRowStreamName, &key);
  if (holder.Failed())
  {
    EnsureStreamError(env, "FOGMAP: Error opening '%s'", kRowStreamName);
    return false;
  }
  for (int row = 0; row < m_side; ++row)
  {
    if (!holder->EnterRecord())
    {
      return false;
    }
    const bool streamed = StreamRow(holder.Get(), row);
    // The record is left even when its row failed, which keeps enter and leave paired.
    const bool left = holder->LeaveRecord();
    if (!streamed || !left)
    {
      return false;
    }
  }
  return true;
}

bool CKelmoraMapFog::StreamRow(IKelmoraStream* stream, int row)
{
  uint8_t y = static_cast<uint8_t>(row);
  if (!stream->StreamByte("POS_Y", &y))
  {
    return false;
  }
  // When reading, the record's own POS_Y picks the target row, not the loop index, so it must be
  // checked before it is used to address m_bits.
  if (y >= m_side)
  {
    RecordStreamError(stream, "FOGMAP: Invalid row '%d'", y);
    return false;
  }
  int length = RowBytes();
  return stream->StreamBinary("FOG", m_bits.data() + y * RowBytes(), &length, RowBytes()) &&
         length == RowBytes();
}

CKelmoraMapFog* GetPlayerFog(const IKelmoraObjectMap* objectMap, const CKelmoraID& player)
{
  const CKelPlayer* owner = FindObjectAs<CKelPlayer>(objectMap, &player);
  return owner != nullptr ? FindObjectAs<CKelmoraMapFog>(objectMap, owner->GetFogId()) : nullptr;
}

bool GetPlayerCellFog(const IKelmoraObjectMap* objectMap, const CKelmoraID& player,
                      const MapPosition& position)
{
  // False can mean uncovered, outside the map or no fog at all; a caller that must tell these
  // apart needs GetFog.
  const CKelmoraMapFog* fog = GetPlayerFog(objectMap, player);
  bool bit = false;
  return fog != nullptr && fog->GetFog(&bit, position) && bit;
}
