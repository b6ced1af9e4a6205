/*
 * Decides which cells the stack panel's orders accept for the selected stack. Each check first
 * turns down a stack that still has commands to come, then tests the distance where the order has
 * a limit, then asks the plan or the server's rules about the cell. The checks change no
 * selection.
 */
#include "Strategic/Tasks/MapOrderTargets.h"

#include "Scenario/Features/CKelRoad.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/Bags/CVisitorCreateBag.h"
#include "Server/Rules/CastCheckCodes.h"
#include "Server/Rules/RodChecks.h"

#include <cstdlib>
#include <vector>

namespace
{
constexpr const char* kMapOrderCheckedBagImage = "GITN0018";

bool MapOrderIsBusy(const MapTargetView& view, const CKelmoraID& id)
{
  return view.isBusy && view.isBusy(id);
}

bool MapOrderWithinOne(const MapPosition& a, const MapPosition& b)
{
  // Diagonals count as near: from (5,5), the cell (6,6) passes and (7,5) does not, as its x
  // differs by 2.
  return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
}
}

std::optional<CKelmoraID> FindExchangePartner(const MapTargetView& view, const CKelStack& stack,
                                              const MapPosition& cell)
{
  const MapPosition& at = *stack.GetPosition();
  if (MapOrderIsBusy(view, *stack.GetId()) || cell == at || !MapOrderWithinOne(cell, at))
    return std::nullopt;
  const CKelmoraPlan* plan = GetKelmoraPlan(view.map);
  const CKelmoraID* id = plan != nullptr ? plan->FindObjectAt(cell, CKelStack::kIdType) : nullptr;
  const CKelStack* partner = id != nullptr ? FindObjectAs<CKelStack>(view.map, id) : nullptr;
  if (partner == nullptr || !CKelmoraID::Equal(partner->GetOwnerId(), view.player) ||
      MapOrderIsBusy(view, *id))
    return std::nullopt;
  return *id;
}

bool IsBagSpot(const MapTargetView& view, const CKelStack& stack, bool hasItems, const MapPosition& cell)
{
  const CKelmoraPlan* plan = GetKelmoraPlan(view.map);
  if (plan == nullptr || MapOrderIsBusy(view, *stack.GetId()) ||
      !MapOrderWithinOne(cell, *stack.GetPosition()))
    return false;
  std::vector<CKelmoraID> ids;
  plan->GetObjectsAt(&ids, cell);
  // The first object that is not a road settles the answer. A bag is accepted even when the stack
  // has nothing to drop, while any other object blocks the cell. With only roads or nothing there,
  // the loop runs out and the items decide.
  for (const CKelmoraID& id : ids)
  {
    if (id.GetType() == CKelBag::kIdType)
      return !MapOrderIsBusy(view, id);
    if (id.GetType() != CKelRoad::kIdType)
      return false;
  }
  // The check asks only whether a bag may lie there; its picture is the
  // server's choice (drawn at random, which the client must not draw on).
  return hasItems && ApplyCreateBag(cell, kMapOrderCheckedBagImage, view.map, 0);
}

int CheckRodSpotFor(const MapTargetView& view, const CKelStack& stack, const MapPosition& cell)
{
  // The busy test comes before the rod rules, which are asked about the cell with no distance
  // limit added here.
  if (MapOrderIsBusy(view, *stack.GetId()))
    return kCastInvalid;
  return CheckLeaderDropRod(*stack.GetId(), cell, view.map, false);
}
