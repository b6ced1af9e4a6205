/*
 * Answers questions about a stack's leader and group, with null, false or zero standing in where
 * the leader, its type or the group is absent.
 */
#include "ai/Helpers/AiStackFacts.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsUnit.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"

const LUnitCategory* LeaderUnitCategory(const IKelmoraObjectMap* map, const CKelStack& stack)
{
  const CKelUnit* leader = stack.FindLeader(map);
  const IUsUnit* type = leader != nullptr ? leader->GetUnitType() : nullptr;
  return type != nullptr ? type->GetCategory() : nullptr;
}

bool LeaderIs(const IKelmoraObjectMap* map, const CKelStack& stack, const LUnitCategory& category)
{
  const LUnitCategory* own = LeaderUnitCategory(map, stack);
  // Compared by value, not by address; a stack without a leader matches no category.
  return own != nullptr && *own == category;
}

int FreeCapacity(const IKelmoraObjectMap* map, const CKelStack& stack)
{
  const CKelUnitGroupStack* group = stack.GetGroup();
  return group != nullptr ? group->GetFreeCapacity(map) : 0;
}
