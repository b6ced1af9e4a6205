#pragma once

#include "Data/Enums/Enumerations.h"
#include "IsoAnims/Base/CKelAnim.h"

#include <deque>
#include <vector>

// Terrain changes under a spell or an occupation: on every fifth engine
// tick a batch of cells takes the new terrain in the client's copy of the
// scenario and on the map, with the effect "OCCUPY"; the end comes on the
// first tick that finds no cell left.
class CKelAnimTerrain : public CKelAnim
{
public:
  CKelAnimTerrain(const SAnimContext& context, const LTerrainCategory& terrain,
                  const std::vector<MapPosition>& cells, const MapPosition& position, bool centre,
                  IIsoAnimNotify* notify);
  ~CKelAnimTerrain() override;

  // Each tick of the ticker (image null, frame the tick's number).
  void OnAnimFrame(C2DImage* image, int frame) override;

  // The cells a batch changes: all of 3 or fewer, 4 of fewer than 21, else a
  // fifth.
  static int BatchSize(int cells);
  int GetBatchSize() const { return m_batch; }
  size_t GetCellsLeft() const { return m_cells.size(); }

protected:
  void Play() override;
  MapPosition GetMapPos() const override { return m_position; }
  bool NeedsCentering() const override { return m_centre && !m_fogged; }

private:
  void ChangeBatch();
  void End();

  LTerrainCategory m_terrain;
  std::deque<MapPosition> m_cells;
  int m_batch;
  MapPosition m_position;
  bool m_centre;
  bool m_fogged = false;
  bool m_ticking = false;
};
