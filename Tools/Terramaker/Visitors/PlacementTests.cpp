/*
 * Decides whether a fortification, site, ruin or crystal may stand at a cell, without changing
 * anything. The questions come in pairs: one half reads the ground from the map through HasGround,
 * the other reads from the plan what covers the footprint and the cells around it, through
 * IsCoveredOnlyBy and IsCoveredBy. Neither half looks at what the other reads, so a full answer
 * needs both. Rectangles are half-open: right and bottom lie one past the last cell.
 */
#include "Terramaker/Visitors/PlacementTests.h"

#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Map/IMapElement.h"
#include "Terramaker/Helpers/CellCollections.h"

#include <vector>

namespace terramaker
{
namespace
{
constexpr int kSiteSide = 3;

// A null pointer matches no id, so with both null every id is refused.
bool IsOneOf(const CKelmoraID& id, const CKelmoraID* a, const CKelmoraID* b)
{
  return (a != nullptr && id == *a) || (b != nullptr && id == *b);
}

std::vector<MapPosition> RingOf(const MapRect& rect)
{
  std::vector<MapPosition> ring;
  CollectRingCells(&ring, rect);
  return ring;
}
}

bool HasGround(const CKelmoraMap& map, const IKelmoraObjectMap* objects, const MapPosition& cell,
               std::initializer_list<LGroundCategory> grounds)
{
  LGroundCategory ground;
  // The bounds test comes first, so GetGround is asked only about cells on the map. A failed
  // lookup counts as wrong ground.
  if (!map.IsInside(cell) || !map.GetGround(&ground, cell, objects))
  {
    return false;
  }
  for (const LGroundCategory& allowed : grounds)
  {
    if (ground == allowed)
    {
      return true;
    }
  }
  return false;
}

bool HasGroundEverywhere(const CKelmoraMap& map, const IKelmoraObjectMap* objects, const MapRect& rect,
                         std::initializer_list<LGroundCategory> grounds)
{
  for (int y = rect.top; y < rect.bottom; ++y)
  {
    for (int x = rect.left; x < rect.right; ++x)
    {
      if (!HasGround(map, objects, {x, y}, grounds))
      {
        return false;
      }
    }
  }
  return true;
}

bool IsCoveredBy(const CKelmoraPlan& plan, const MapPosition& cell, int type, const CKelmoraID* except)
{
  const CKelmoraID* found = plan.FindObjectAt(cell, type);
  // The ids are compared by value, so except may point to the caller's own copy.
  return found != nullptr && (except == nullptr || *found != *except);
}

bool IsCoveredOnlyBy(const CKelmoraPlan& plan, const MapRect& rect, const CKelmoraID* allowed,
                     const CKelmoraID* alsoAllowed)
{
  if (!plan.IsRectInside(rect))
  {
    return false;
  }
  std::vector<CKelmoraID> ids;
  for (int y = rect.top; y < rect.bottom; ++y)
  {
    for (int x = rect.left; x < rect.right; ++x)
    {
      // A failed lookup refuses the place instead of passing for an empty cell.
      if (!plan.GetObjectsAt(&ids, {x, y}))
      {
        return false;
      }
      for (const CKelmoraID& id : ids)
      {
        if (!IsOneOf(id, allowed, alsoAllowed))
        {
          return false;
        }
      }
    }
  }
  return true;
}

bool IsWhollyInPlan(const CKelmoraPlan& plan, const IMapElement& element, const CKelmoraID& id)
{
  const MapPosition* cell = element.GetPosition();
  const MapSize* size = element.GetSize();
  // A size below one must be refused here: the loops would visit no cell and the element would
  // pass untested.
  if (cell == nullptr || size == nullptr || size->width < 1 || size->height < 1)
  {
    return false;
  }
  for (int y = cell->y; y < cell->y + size->height; ++y)
  {
    for (int x = cell->x; x < cell->x + size->width; ++x)
    {
      if (!plan.ContainsElementAt({x, y}, id))
      {
        return false;
      }
    }
  }
  return true;
}

bool IsFortificationSite(const CKelmoraMap& map, const IKelmoraObjectMap* objects, const MapPosition& cell,
                         int size)
{
  const MapRect footprint = FootprintAt(cell, size, size);
  // The margin only has to exist, its ground is not tested here. For a size of 5 at (10, 10) the
  // footprint spans 10 to 14 and the grown rectangle 9 to 15 on both axes.
  if (!map.IsRectInside(GrownByOne(footprint)) ||
      !HasGroundEverywhere(map, objects, footprint, {LGroundCategory::L_PLAIN}))
  {
    return false;
  }
  std::vector<MapPosition> corner;
  AddCornerNeighbourCells(&corner, GetFarCorner(cell, {size, size}));
  for (const MapPosition& near : corner)
  {
    if (!HasGround(map, objects, near, {LGroundCategory::L_PLAIN}))
    {
      return false;
    }
  }
  return true;
}

bool IsFortificationPlace(const CKelmoraPlan& plan, const MapPosition& cell, int size, const CKelmoraID* own,
                          const CKelmoraID* ownStack)
{
  const MapRect footprint = FootprintAt(cell, size, size);
  if (!IsCoveredOnlyBy(plan, footprint, own, ownStack))
  {
    return false;
  }
  for (const MapPosition& near : RingOf(footprint))
  {
    // Only the fortification test spares the own id. A village moved from (10, 10) to (11, 10)
    // still covers ring cells at x = 10 in the plan and would otherwise block itself. Stacks,
    // roads and landmarks on the ring do not matter.
    if (IsCoveredBy(plan, near, ElementType::kFortification, own) ||
        IsCoveredBy(plan, near, ElementType::kCrystal) || IsCoveredBy(plan, near, ElementType::kRod) ||
        IsCoveredBy(plan, near, ElementType::kSite) || IsCoveredBy(plan, near, ElementType::kRuin))
    {
      return false;
    }
  }
  return true;
}

bool IsSiteOrRuinSite(const CKelmoraMap& map, const IKelmoraObjectMap* objects, const MapPosition& cell)
{
  const MapRect footprint = FootprintAt(cell, kSiteSide, kSiteSide);
  // These two cells are opposite corners of the ring: (9, 9) and (13, 13) for a site at (10, 10).
  return map.IsRectInside(footprint) && map.IsInside({cell.x - 1, cell.y - 1}) &&
         map.IsInside({cell.x + kSiteSide, cell.y + kSiteSide}) &&
         HasGroundEverywhere(map, objects, footprint, {LGroundCategory::L_PLAIN});
}

bool IsSiteOrRuinPlace(const CKelmoraPlan& plan, const MapPosition& cell, int ownType, const CKelmoraID* own)
{
  const MapRect footprint = FootprintAt(cell, kSiteSide, kSiteSide);
  if (!IsCoveredOnlyBy(plan, footprint, own))
  {
    return false;
  }
  // Any ownType other than kSite makes kSite the other type, so callers must pass kSite or kRuin.
  const int otherType = ownType == ElementType::kSite ? ElementType::kRuin : ElementType::kSite;
  for (const MapPosition& near : RingOf(footprint))
  {
    if (IsCoveredBy(plan, near, ownType, own) || IsCoveredBy(plan, near, otherType) ||
        IsCoveredBy(plan, near, ElementType::kFortification))
    {
      return false;
    }
  }
  return true;
}

bool IsCrystalGround(const CKelmoraMap& map, const IKelmoraObjectMap* objects, const MapPosition& cell)
{
  if (!HasGround(map, objects, cell, {LGroundCategory::L_PLAIN}))
  {
    return false;
  }
  for (const MapPosition& offset : kNeighbourOffsets)
  {
    const MapPosition near = Offset(cell, offset);
    // Neighbours off the map are skipped, so a crystal may stand at the map's edge, where a
    // fortification may not.
    if (map.IsInside(near) &&
        !HasGround(map, objects, near, {LGroundCategory::L_PLAIN, LGroundCategory::L_FOREST}))
    {
      return false;
    }
  }
  return true;
}

bool IsCrystalPlace(const CKelmoraPlan& plan, const MapPosition& cell, const CKelmoraID* own)
{
  // The own crystal is not spared here: its present cell counts as occupied.
  if (!plan.IsInside(cell) || plan.IsOccupied(cell))
  {
    return false;
  }
  for (const MapPosition& near : RingOf(FootprintAt(cell, 1, 1)))
  {
    if (IsCoveredBy(plan, near, ElementType::kFortification) || IsCoveredBy(plan, near, ElementType::kRod) ||
        IsCoveredBy(plan, near, ElementType::kCrystal, own))
    {
      return false;
    }
  }
  // The ring of the 3 x 3 block around the cell is the set of cells at distance two. For (10, 10)
  // the block spans 9 to 11, so the ring has x or y at 8 or 12. No exception is passed, so the own
  // crystal counts too.
  for (const MapPosition& far : RingOf({cell.x - 1, cell.y - 1, cell.x + 2, cell.y + 2}))
  {
    if (IsCoveredBy(plan, far, ElementType::kCrystal))
    {
      return false;
    }
  }
  return true;
}
}
