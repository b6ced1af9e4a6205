/*
 * Fills a byte grid with overlapping cones, one around each of the player's fortifications, and
 * answers how high the sum is at a cell or over a building. Build clears the grid and then adds
 * every cone through AddRise, so the queries reflect the fortifications as they stood at the last
 * Build.
 */
#include "ai/Isometric/CAiInfluenceMap.h"

#include "Base/FastSqrt.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "ai/Helpers/AiOwnObjects.h"
#include "ai/Player/CAiContext.h"

#include <algorithm>

void CAiInfluenceMap::Clear(int mapSide)
{
  // Limits the used side to 96, the size of the array; a side of 0 makes every query return 0.
  m_side = std::clamp(mapSide, 0, kSide);
  m_cells.fill(0);
}

void CAiInfluenceMap::Build(const CAiContext& context)
{
  const CKelmoraMap* map = GetKelmoraMap(context.map);
  Clear(map != nullptr ? map->GetSide() : 0);
  for (const CFortification* city : OwnFortifications(context))
  {
    const MapSize* size = city->GetSize();
    // A 4 by 4 fortification at (10, 10) has its centre at (13, 13), its far corner.
    const MapPosition centre = Offset(*city->GetPosition(), {size->width - 1, size->height - 1});
    int radius = kBaseRadius;
    if (dynamic_cast<const CKelVillage*>(city) != nullptr)
    {
      // A village of tier 2 reaches 15 cells instead of 13.
      radius += city->GetTier(context.map);
    }
    AddRise(centre, radius);
  }
}

void CAiInfluenceMap::AddRise(const MapPosition& centre, int radius)
{
  for (int y = std::max(centre.y - radius, 0); y < std::min(centre.y + radius, m_side); ++y)
  {
    for (int x = std::max(centre.x - radius, 0); x < std::min(centre.x + radius, m_side); ++x)
    {
      const float dx = static_cast<float>(centre.x - x);
      const float dy = static_cast<float>(centre.y - y);
      // The distance is cut to a whole number: one cell diagonally away is 1.41, so 1, and a
      // radius of 13 adds 12 there.
      const int d = static_cast<int>(FastSqrt(dx * dx + dy * dy));
      uint8_t& cell = m_cells[static_cast<std::size_t>(y * kSide + x)];
      // The corners of the square lie beyond the radius and would add negative values without the
      // inner max. The sum is an int and is capped before the cast, so it cannot wrap past 255.
      cell = static_cast<uint8_t>(std::min(cell + std::max(radius - d, 0), 255));
    }
  }
}

int CAiInfluenceMap::GetInfluence(const MapPosition& cell) const
{
  if (!IsInsideSquare(m_side, cell))
  {
    return 0;
  }
  // Rows are always 96 cells apart, whatever the map's side. The result runs from 0 to 1020.
  return m_cells[static_cast<std::size_t>(cell.y * kSide + cell.x)] * 4;
}

int CAiInfluenceMap::MaxInfluenceOver(const CFortification& fortification) const
{
  const MapPosition& at = *fortification.GetPosition();
  const MapSize* size = fortification.GetSize();
  int best = 0;
  // A null size ends the loop before it is read, and the answer is then 0.
  for (int y = at.y; size != nullptr && y < at.y + size->height; ++y)
  {
    for (int x = at.x; x < at.x + size->width; ++x)
    {
      best = std::max(best, GetInfluence({x, y}));
    }
  }
  return best;
}
