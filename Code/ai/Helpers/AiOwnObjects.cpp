/*
 * Filters the scenario's stack and city lists down to those of the context's player, and
 * classifies stacks by their leader's unit type. The counting and strongest-army queries both walk
 * the filtered stacks, so they share its order and its skipping of ids that do not resolve. Each
 * call builds its list anew, and the pointers in it lead to objects of the map.
 */
#include "ai/Helpers/AiOwnObjects.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsLeader.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Units/CKelUnit.h"
#include "ai/Evaluation/Strength.h"
#include "ai/Player/CAiContext.h"

namespace
{
bool IsOwnedBy(const CKelmoraID* owner, const CKelmoraID& player)
{
  return owner != nullptr && *owner == player;
}

// Null both for a stack without a leader and for a leader without a type, so callers need one
// test.
IUsUnit* LeaderType(const IKelmoraObjectMap* map, const CKelStack& stack)
{
  const CKelUnit* leader = stack.FindLeader(map);
  return leader != nullptr ? leader->GetUnitType() : nullptr;
}
}

std::vector<CKelStack*> OwnStacks(const CAiContext& context)
{
  std::vector<CKelStack*> result;
  const CKelStackList* stacks = GetStackList(context.map);
  if (stacks == nullptr)
  {
    return result;
  }
  for (const CKelmoraID& id : *stacks)
  {
    CKelStack* stack = FindObjectAs<CKelStack>(context.map, &id);
    if (stack != nullptr && IsOwnedBy(stack->GetOwnerId(), context.player))
    {
      result.push_back(stack);
    }
  }
  return result;
}

std::vector<CFortification*> OwnFortifications(const CAiContext& context)
{
  std::vector<CFortification*> result;
  const CFortificationList* cities = GetFortificationList(context.map);
  if (cities == nullptr)
  {
    return result;
  }
  for (auto it = cities->Begin(); it != cities->End(); ++it)
  {
    CFortification* city = FindObjectAs<CFortification>(context.map, &*it);
    if (city != nullptr && IsOwnedBy(city->GetOwnerId(), context.player))
    {
      result.push_back(city);
    }
  }
  return result;
}

bool StackLeaderIsRodPlanter(const IKelmoraObjectMap* map, const CKelStack& stack)
{
  const IUsStackLeader* leader = CastToStackLeader(LeaderType(map, stack));
  return leader != nullptr && leader->HasLeaderAbility(&LLeaderAbility::L_ROD);
}

AiLeaderKind StackLeaderKind(const IKelmoraObjectMap* map, const CKelStack& stack)
{
  IUsUnit* type = LeaderType(map, stack);
  if (type == nullptr)
  {
    return AiLeaderKind::None;
  }
  // The first match decides: a summoned leader that also has the rod ability counts as Summoned,
  // and a noble with it as Noble.
  if (CastToSummon(type) != nullptr)
  {
    return AiLeaderKind::Summoned;
  }
  if (CastToNoble(type) != nullptr)
  {
    return AiLeaderKind::Noble;
  }
  return StackLeaderIsRodPlanter(map, stack) ? AiLeaderKind::RodPlanter : AiLeaderKind::Fighter;
}

int CountFieldStacks(const CAiContext& context)
{
  int count = 0;
  for (const CKelStack* stack : OwnStacks(context))
  {
    const IUsLeader* leader = CastToLeader(LeaderType(context.map, *stack));
    // The category pointer is tested here because the next step dereferences it.
    if (stack->IsAiIgnored() || leader == nullptr || leader->GetCategory() == nullptr)
    {
      continue;
    }
    const LLeaderCategory& category = *leader->GetCategory();
    if (category == LLeaderCategory::L_FIGHTER || category == LLeaderCategory::L_EXPLORER ||
        category == LLeaderCategory::L_MAGE)
    {
      ++count;
    }
  }
  return count;
}

std::optional<CKelmoraID> StrongestFieldStack(const CAiContext& context)
{
  std::optional<CKelmoraID> strongest;
  double best = 0.0;
  for (const CKelStack* stack : OwnStacks(context))
  {
    // A stack whose leader is dead scores 0.0, however strong its other units are, and so cannot
    // be picked below.
    const double strength = stack->IsLeaderAlive(context.map)
                                ? FightingStrength(context.map, *stack->GetId(), stack->GetGroup(), 1.0, true)
                                : 0.0;
    // Starting from 0.0 with a strict comparison leaves the result empty when no stack has any
    // strength, and keeps the earlier of two equals: 40, 55, 55 picks the second.
    if (strength > best)
    {
      best = strength;
      strongest = *stack->GetId();
    }
  }
  return strongest;
}
