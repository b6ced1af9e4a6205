#include "Strategic/Tasks/MapObjectInfo.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelStack.h"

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
}

std::optional<CKelmoraID> PickInfoObject(const IKelmoraObjectMap* map, const CKelmoraID* player,
                                         const MapPosition& cell)
{
  const CKelmoraPlan* plan = GetKelmoraPlan(map);
  if (plan == nullptr || !plan->IsInside(cell) || (player != nullptr && GetPlayerCellFog(map, *player, cell)))
    return std::nullopt;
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
