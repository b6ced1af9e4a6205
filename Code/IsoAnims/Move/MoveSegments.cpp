/*
 * Cuts a path of cells into straight pieces, then reworks that list in place for fog, water and
 * the first sound. The fog and water steps both expand a piece with SegmentCells and ask
 * FirstChange where the answer first flips. StartFirstSound has to follow SplitAtWater, because
 * the split turns a piece that starts on water into a sailing one only while its kind is still
 * plain land.
 */
#include "IsoAnims/Move/MoveSegments.h"

#include "IsoAnims/Base/LinePoints.h"
#include "Server/Rules/Directions.h"

std::vector<SMoveSegment> SegmentsByDirection(const std::vector<MapPosition>& path)
{
  std::vector<SMoveSegment> segments;
  // Each cell is paired with the one before it, so a path of no cells or one cell gives no pieces.
  for (size_t i = 1; i < path.size(); ++i)
  {
    const int direction = DirectionBetween(path[i - 1], path[i]);
    if (segments.empty() || segments.back().direction != direction)
      segments.push_back(SMoveSegment{path[i - 1], path[i], direction, SMoveSegment::kLand});
    else
      segments.back().to = path[i];
  }
  return segments;
}

std::vector<MapPosition> SegmentCells(const SMoveSegment& segment)
{
  std::vector<MapPosition> cells;
  for (const POINT& p : LinePoints(POINT{segment.from.x, segment.from.y}, POINT{segment.to.x, segment.to.y}))
    cells.push_back(MapPosition{p.x, p.y});
  return cells;
}

namespace
{
// The index of the first cell after the start whose answer differs from the
// start's; 0 when there is none.
size_t FirstChange(const std::vector<MapPosition>& cells, const CellTest& test)
{
  // The list must hold at least one cell, since front() is undefined on an empty vector.
  const bool start = test(cells.front());
  for (size_t i = 1; i < cells.size(); ++i)
    if (test(cells[i]) != start)
      return i;
  // 0 is free to mean "no change" because the search starts at index 1.
  return 0;
}
}

void TrimByFog(std::vector<SMoveSegment>& segments, const CellTest& isFogged)
{
  std::vector<SMoveSegment> kept;
  for (SMoveSegment segment : segments)
  {
    const std::vector<MapPosition> cells = SegmentCells(segment);
    const bool fogged = isFogged(cells.front());
    const size_t i = FirstChange(cells, isFogged);
    // With cells fogged, fogged, clear, the change is at 2 and the piece starts at cell 1. With
    // clear, clear, fogged it ends at cell 2. A piece that is clear throughout is kept as it is.
    if (i == 0 && fogged)
      continue;
    if (i != 0 && fogged)
      segment.from = cells[i - 1];
    else if (i != 0)
      segment.to = cells[i];
    kept.push_back(segment);
  }
  segments = std::move(kept);
}

void SplitAtWater(std::vector<SMoveSegment>& segments, const CellTest& isWater)
{
  std::vector<SMoveSegment> split;
  for (SMoveSegment segment : segments)
  {
    // Each pass cuts off the part up to the first shore and goes on with the rest. For land, land,
    // water, water the change is at 2: cells 0 to 1 stay land, 1 to 2 is a water start, and the
    // next pass adds 2 to 3 as water.
    for (;;)
    {
      const std::vector<MapPosition> cells = SegmentCells(segment);
      const bool fromWater = isWater(cells.front());
      if (fromWater && segment.kind == SMoveSegment::kLand)
        segment.kind = SMoveSegment::kWater;
      const size_t i = FirstChange(cells, isWater);
      if (i == 0)
      {
        split.push_back(segment);
        break;
      }
      const int d = segment.direction;
      // A change on the very first step leaves no piece before the crossing, only a single cell,
      // so none is added.
      if (i - 1 != 0)
        split.push_back(SMoveSegment{segment.from, cells[i - 1], d, segment.kind});
      split.push_back(SMoveSegment{cells[i - 1], cells[i], d,
                                   fromWater ? SMoveSegment::kLandStart : SMoveSegment::kWaterStart});
      // The crossing already reached the last cell, so nothing remains for another pass.
      if (i == cells.size() - 1)
        break;
      segment = SMoveSegment{cells[i], segment.to, d, fromWater ? SMoveSegment::kLand : SMoveSegment::kWater};
    }
  }
  segments = std::move(split);
}

void StartFirstSound(std::vector<SMoveSegment>& segments)
{
  if (segments.empty())
    return;
  int& kind = segments.front().kind;
  if (kind == SMoveSegment::kLand)
    kind = SMoveSegment::kLandStart;
  else if (kind == SMoveSegment::kWater)
    kind = SMoveSegment::kWaterStart;
}
