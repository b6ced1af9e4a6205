/*
 * Explains a refused placement by testing the possible reasons in a fixed order and giving the
 * text id of the first that holds. It does not decide whether placing is allowed: when no test
 * matches, the answer is still a refusal text, so it makes sense only after a check has failed.
 */
#include "Terramaker/Tasks/Object/PlacementRefusals.h"

#include "Data/Enums/Enumerations.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Terramaker/Helpers/CellCollections.h"

#include <vector>

namespace terramaker
{
namespace
{
constexpr const char* kOffTheMapText = "X120TA0050";
constexpr const char* kOccupiedText = "X120TA0051";
constexpr const char* kRoughGroundText = "X120TA0052";
constexpr const char* kTooCloseText = "X120TA0053";

// A 1x1 object is small; 2x1 is already large.
bool IsLarge(int width, int height)
{
  return width > 1 || height > 1;
}

bool HasObjectOn(const CKelmoraPlan& plan, const MapRect& footprint)
{
  std::vector<CKelmoraID> ids;
  for (int y = footprint.top; y < footprint.bottom; ++y)
    for (int x = footprint.left; x < footprint.right; ++x)
      if (plan.GetObjectsAt(&ids, {x, y}) && !ids.empty())
        return true;
  return false;
}

bool HasRoughGround(const CKelmoraMap& map, const IKelmoraObjectMap* objects, const MapRect& footprint,
                    bool large)
{
  for (int y = footprint.top; y < footprint.bottom; ++y)
    for (int x = footprint.left; x < footprint.right; ++x)
    {
      LGroundCategory ground;
      // A cell whose ground cannot be read is passed over and does not count as rough.
      if (!map.GetGround(&ground, {x, y}, objects))
        continue;
      if (ground == LGroundCategory::L_MOUNTAIN || (large && ground != LGroundCategory::L_PLAIN))
        return true;
    }
  return false;
}
}

const char* PlacementRefusalText(const IKelmoraObjectMap* map, const MapPosition& cell, int width, int height)
{
  const CKelmoraMap* terrain = GetKelmoraMap(map);
  const CKelmoraPlan* plan = GetKelmoraPlan(map);
  const MapRect footprint = FootprintAt(cell, width, height);
  const bool large = IsLarge(width, height);
  // The bounds come first, as the later tests read the footprint's cells. A 3x3 object at (0, 0)
  // fits the map itself, but its ring starts at (-1, -1) and is refused; a 1x1 object there
  // passes.
  if (terrain == nullptr || plan == nullptr || !terrain->IsRectInside(footprint) ||
      (large && !terrain->IsRectInside(GrownByOne(footprint))))
    return kOffTheMapText;
  if (HasObjectOn(*plan, footprint))
    return kOccupiedText;
  if (HasRoughGround(*terrain, map, footprint, large))
    return kRoughGroundText;
  return kTooCloseText;
}
}
