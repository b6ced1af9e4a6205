#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Scenario/IKelScenarioObject.h"
#include "Scenario/Map/MapGeometry.h"

#include <cstdint>
#include <map>
#include <vector>

class IKelmoraStream;

// Cells whose fog changed, with their fog bit, in row order; an entry that
// is present is not replaced.
using FogChanges = std::map<MapPosition, bool, MapRowOrder>;

// One player's fog: a bit per cell, set where the cell is still covered (the
// player has not seen it), side / 8 bytes a row, the cell of x in bit x % 8
// of byte x / 8.
class CKelmoraMapFog : public IKelScenarioObject
{
public:
  static constexpr const char* kHeaderStreamName = "SFogL.dbf";
  static constexpr const char* kRowStreamName = "SFog.dbf";
  static constexpr const char* kClassName = ".?AVCKelmoraMapFog@@";
  // The identifier type of fogs ("FG").
  static constexpr int kIdType = 27;

  explicit CKelmoraMapFog(const CKelmoraID* id);
  CKelmoraMapFog(const CKelmoraMapFog&) = delete;
  CKelmoraMapFog& operator=(const CKelmoraMapFog&) = delete;
  ~CKelmoraMapFog() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // FOG_ID and PLAYER_ID in "SFogL.dbf", the side through the counter "FOG",
  // then one record per row (POS_Y and FOG) in "SFog.dbf" under the key
  // FOG_ID. A side other than 0, 48, 72 or 96 is refused before anything is
  // allocated from it.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;

  // The player whose fog this is, or null.
  const CKelmoraID* GetPlayerId() const { return m_player.Get(); }
  void SetPlayerId(const CKelmoraID* player);

  int GetSide() const { return m_side; }
  // Set-up: a side of 48, 72 or 96 with every cell clear; false, nothing
  // changed, for another side.
  bool SetSide(int side);
  // The rows, side / 8 bytes each.
  const std::vector<uint8_t>& GetBits() const { return m_bits; }

  bool IsInside(const MapPosition& position) const { return IsInsideSquare(m_side, position); }
  // The cell's bit; false outside, *fog untouched.
  bool GetFog(bool* fog, const MapPosition& position) const;
  // Covers (fog) or uncovers every cell of the rectangle. With changes, the
  // cells whose bit changed enter it, and then every neighbour on the map of
  // an entry with its current bit. False, nothing changed, for a rectangle
  // that leaves the map.
  bool SetFogArea(bool fog, const MapRect& rect, FogChanges* changes);
  bool SetFogCell(bool fog, const MapPosition& position, FogChanges* changes);

private:
  int RowBytes() const { return m_side / 8; }
  bool StreamHeader(IKelmoraStream* stream);
  bool StreamRows(IKelmoraStreamEnv* env);
  bool StreamRow(IKelmoraStream* stream, int row);
  static void AddNeighbours(const CKelmoraMapFog& fog, FogChanges* changes);

  CKelmoraID m_id;
  OwnerPtr<CKelmoraID> m_player;
  int m_side = 0;
  std::vector<uint8_t> m_bits;
};

// The fog of the player (the object of its FOG_ID), or null when the
// identifier names no player or the player has no fog in the map.
CKelmoraMapFog* GetPlayerFog(const IKelmoraObjectMap* objectMap, const CKelmoraID& player);
// The fog bit of the cell in the player's fog; false outside the map and
// without a fog.
bool GetPlayerCellFog(const IKelmoraObjectMap* objectMap, const CKelmoraID& player,
                      const MapPosition& position);
