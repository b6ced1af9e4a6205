#include "Strategic/Tasks/MapObjectInfo.h"

#include "Scenario/Cities/CFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Server/Rules/Directions.h"

#include <algorithm>
#include <array>
#include <vector>

namespace
{
// The id types a right click tells about.
constexpr std::array<int, 10> kMapObjectInfoTypes{23, 32, 34, 38, 40, 42, 44, 46, 48, 50};

bool IsMapObjectInfoType(int type)
{
  return std::find(kMapObjectInfoTypes.begin(), kMapObjectInfoTypes.end(), type) != kMapObjectInfoTypes.end();
}

// A fortification over the fogged cell of which the player sees another
// cell: the map draws it, so a click anywhere on it tells about it (its page
// itself tells no more than the player may know). None else: what stands
// under fog stays unknown.
std::optional<CKelmoraID> SeenFortificationAt(const IKelmoraObjectMap* map, const CKelmoraPlan& plan,
                                              const CKelmoraID& player, const MapPosition& cell)
{
  std::vector<CKelmoraID> ids;
  if (!plan.GetObjectsAt(&ids, cell))
    return std::nullopt;
  for (const CKelmoraID& id : ids)
  {
    const CFortification* fortification =
        id.GetType() == CFortification::kIdType ? FindObjectAs<CFortification>(map, &id) : nullptr;
    if (fortification == nullptr || fortification->GetPosition() == nullptr ||
        fortification->GetSize() == nullptr)
      continue;
    const MapRect rect = MakeRect(*fortification->GetPosition(), *fortification->GetSize());
    for (int y = rect.top; y < rect.bottom; ++y)
      for (int x = rect.left; x < rect.right; ++x)
        if (!GetPlayerCellFog(map, player, MapPosition{x, y}))
          return id;
  }
  return std::nullopt;
}
}

std::optional<CKelmoraID> PickInfoObject(const IKelmoraObjectMap* map, const CKelmoraID* player,
                                         const MapPosition& cell)
{
  const CKelmoraPlan* plan = GetKelmoraPlan(map);
  if (plan == nullptr || !plan->IsInside(cell))
    return std::nullopt;
  if (player != nullptr && GetPlayerCellFog(map, *player, cell))
    return SeenFortificationAt(map, *plan, *player, cell);
  std::vector<CKelmoraID> ids;
  if (!plan->GetObjectsAt(&ids, cell))
    return std::nullopt;
  std::optional<CKelmoraID> first;
  std::optional<CKelmoraID> stack;
  for (const CKelmoraID& id : ids)
  {
    if (!IsMapObjectInfoType(id.GetType()))
      continue;
    if (!first)
      first = id;
    if (id.GetType() == CKelStack::kIdType)
      stack = id;
  }
  if (!stack)
    return first;
  const CKelStack* found = FindObjectAs<CKelStack>(map, &*stack);
  if (found != nullptr && found->IsInvisible() && !CKelmoraID::Equal(found->GetOwnerId(), player))
    return std::nullopt;
  return stack;
}
