/*
 * Follows the chain from a stack to its leader and unit type, or to its owner's race, checking
 * each link so that a null stack or a missing link gives null or a default identifier.
 */
#include "IsoAnims/Base/LeaderFacts.h"

#include "Data/Races/TRaceType.h"
#include "Data/Units/IUsUnit.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"

IUsUnit* LeaderType(const CKelStack* stack, const IKelmoraObjectMap* objectMap)
{
  const CKelUnit* leader = stack != nullptr ? stack->FindLeader(objectMap) : nullptr;
  return leader != nullptr ? leader->GetUnitType() : nullptr;
}

CKelmoraID LeaderTypeId(const CKelStack* stack, const IKelmoraObjectMap* objectMap)
{
  const IUsUnit* type = LeaderType(stack, objectMap);
  return type != nullptr && type->GetId() != nullptr ? *type->GetId() : CKelmoraID();
}

const LRaceCategory* OwnerRace(const CKelStack* stack, const IKelmoraObjectMap* objectMap)
{
  // The owner is checked before the race is looked up; the result points into the race type and is
  // no copy.
  const TRaceType* race =
      stack != nullptr && stack->GetOwnerId() != nullptr ? GetStackRaceType(stack, objectMap) : nullptr;
  return race != nullptr ? &race->GetCategory() : nullptr;
}
