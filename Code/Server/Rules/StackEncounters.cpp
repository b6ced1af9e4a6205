/*
 * Works out which stacks and cities stand in the way of a moving stack. ClassifyStackForPlayer
 * judges a single stack, ObjectMetAt applies that judgement to one cell and falls back to a city
 * there, and the two neighbour functions ask ObjectMetAt about the eight cells around a position
 * with cities left out. One of them stops at the first hit, the other gathers them all. Nothing in
 * the scenario is changed.
 */
#include "Server/Rules/StackEncounters.h"

#include "Scenario/Cities/CFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Server/Rules/Owners.h"

namespace
{
const CKelmoraID* OwnerOf(const IKelmoraObjectMap* map, const CKelmoraID& stackId)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  return stack != nullptr ? stack->GetOwnerId() : nullptr;
}

// Two missing owners are not the same player, so an ownerless stack still counts as foreign to an
// ownerless mover.
bool IsSamePlayer(const CKelmoraID* a, const CKelmoraID* b)
{
  return a != nullptr && b != nullptr && *a == *b;
}
}

StackStanding ClassifyStackForPlayer(const IKelmoraObjectMap* map, const CKelmoraID* playerId,
                                     const CKelmoraID& stackId, bool seesInvisible)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  if (stack == nullptr || IsSamePlayer(stack->GetOwnerId(), playerId) || stack->GetInsideId() != nullptr ||
      (!seesInvisible && stack->IsInvisible()))
  {
    return {};
  }
  if (IsAlliedWithOwner(map, playerId, &stackId))
  {
    // An invisible ally gets this far only with seesInvisible, and it blocks. A visible ally gives
    // {false, true}, which ObjectMetAt passes over.
    return {stack->IsInvisible(), true};
  }
  return {true, false};
}

const CKelmoraID* ObjectMetAt(const IKelmoraObjectMap* map, const CKelmoraPlan* plan,
                              const CKelmoraID* playerId, const MapPosition& cell, bool stacksOnly,
                              bool seesInvisible, bool* allied)
{
  // Cleared first, so every early return and every city met leaves it false.
  if (allied != nullptr)
  {
    *allied = false;
  }
  if (plan == nullptr)
  {
    return nullptr;
  }
  if (const CKelmoraID* stackId = plan->FindObjectAt(cell, CKelStack::kIdType))
  {
    const StackStanding standing = ClassifyStackForPlayer(map, playerId, *stackId, seesInvisible);
    // A stack that does not block does not end the search; the city on the cell is still looked
    // at.
    if (standing.blocking)
    {
      if (allied != nullptr)
      {
        *allied = standing.allied;
      }
      return stackId;
    }
  }
  if (stacksOnly)
  {
    return nullptr;
  }
  const CKelmoraID* fortificationId = plan->FindObjectAt(cell, CFortification::kIdType);
  const CFortification* fortification = FindObjectAs<CFortification>(map, fortificationId);
  // An ownerless city is met as well, since a null owner never equals the player.
  if (fortification == nullptr || IsSamePlayer(fortification->GetOwnerId(), playerId))
  {
    return nullptr;
  }
  return fortification->GetStackId() != nullptr ? fortification->GetStackId() : fortificationId;
}

const CKelmoraID* FindNeighbourObject(const IKelmoraObjectMap* map, const CKelmoraPlan* plan,
                                      const CKelmoraID& stackId, const MapPosition& cell, bool seesInvisible,
                                      bool* allied)
{
  // A stack that is not found gives a null owner, and then no stack is skipped as the player's
  // own.
  const CKelmoraID* owner = OwnerOf(map, stackId);
  for (const MapPosition& offset : kStepNeighbourOffsets)
  {
    // Each call resets *allied, so on return it belongs to the stack met, or is false after eight
    // misses.
    if (const CKelmoraID* met =
            ObjectMetAt(map, plan, owner, Offset(cell, offset), true, seesInvisible, allied))
    {
      return met;
    }
  }
  return nullptr;
}

void CollectNeighbourObjects(const IKelmoraObjectMap* map, const CKelmoraPlan* plan,
                             const CKelmoraID& stackId, const MapPosition& cell, bool seesInvisible,
                             std::set<CKelmoraID>* objects)
{
  const CKelmoraID* owner = OwnerOf(map, stackId);
  for (const MapPosition& offset : kStepNeighbourOffsets)
  {
    if (const CKelmoraID* met =
            ObjectMetAt(map, plan, owner, Offset(cell, offset), true, seesInvisible, nullptr))
    {
      objects->insert(*met);
    }
  }
}
