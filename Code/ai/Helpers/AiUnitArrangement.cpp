/*
 * Arranges units in the front and back positions of a group and trades a stack's units for better
 * ones of a garrison. Units are first ranked by strength and sorted into three kinds, which decide
 * the row they try first. Reordering then plans positions in a placement object and sends them to
 * the server actions as one request. The exchange reorders the stack, walks the ranking from the
 * top, swaps where a target is found and reorders the stack again after each swap, ending with the
 * garrison.
 */
#include "ai/Helpers/AiUnitArrangement.h"

#include "Data/Attacks/IAttack.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsSoldier.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/CUnitPosValidator.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Visitors/CScenarioVisitor.h"
#include "Scenario/Visitors/Units/CVisitorSwapUnitPosition.h"
#include "Server/Actions/CServerActions.h"
#include "Server/Rules/UnitLookups.h"
#include "ai/Evaluation/Strength.h"
#include "ai/Player/CAiContext.h"

#include <algorithm>
#include <array>

namespace
{
constexpr std::array<int, 3> kFrontPositions = {0, 2, 4};
constexpr std::array<int, 3> kBackPositions = {1, 3, 5};

// 0 is a unit that is not small, 1 a small hand-to-hand fighter, 2 any other small unit, including
// one without soldier data. Kinds 0 and 1 want the front, kind 2 the back.
int RankKind(const CKelUnit& unit)
{
  if (!unit.IsSmall())
  {
    return 0;
  }
  const IUsSoldier* soldier = GetUnitSoldier(&unit);
  return soldier != nullptr && FightsHandToHand(*soldier) ? 1 : 2;
}

void SortByValue(std::vector<AiRankedUnit>* ranked)
{
  std::stable_sort(ranked->begin(), ranked->end(),
                   [](const AiRankedUnit& a, const AiRankedUnit& b) { return a.value > b.value; });
}

template <std::size_t N>
bool PlaceFirstFitting(CUnitPosValidator* placement, const AiRankedUnit& unit,
                       const std::array<int, N>& positions, const IKelmoraObjectMap* map)
{
  for (int position : positions)
  {
    if (placement->PlaceUnit(unit.unitId, position, map) == CUnitPosValidator::kUsable)
    {
      return true;
    }
  }
  return false;
}

bool IsRanked(const std::vector<AiRankedUnit>& ranked, const CKelmoraID* unitId)
{
  return unitId != nullptr && std::any_of(ranked.begin(), ranked.end(),
                                          [&](const AiRankedUnit& unit) { return unit.unitId == *unitId; });
}

double RankedValue(const std::vector<AiRankedUnit>& ranked, const CKelmoraID& unitId)
{
  for (const AiRankedUnit& unit : ranked)
  {
    if (unit.unitId == unitId)
    {
      return unit.value;
    }
  }
  return 0.0;
}

// The stack's position the garrison unit may swap into, or -1.
int SwapTarget(const CAiContext& context, const std::vector<AiRankedUnit>& ranked, const AiRankedUnit& unit,
               int from, const CKelmoraID& fortificationId, const CKelmoraID& stackId,
               const CKelUnitGroup& stackGroup)
{
  const std::array<int, 3>& positions = unit.kind == 2 ? kBackPositions : kFrontPositions;
  auto swaps = [&](int to) {
    // Check mode only asks whether the swap would be accepted; ExchangeWithGarrison requests it.
    return ApplySwapUnitPosition(from, fortificationId, to, stackId, context.map, CScenarioVisitor::kCheck);
  };
  // An empty place of the preferred row is tried before any unit is displaced.
  for (int to : positions)
  {
    if (stackGroup.GetUnitIdAt(to) == nullptr && swaps(to))
    {
      return to;
    }
  }
  for (int to : positions)
  {
    // The stack's leader is not in the ranking, so this test keeps it from being swapped out.
    if (IsRanked(ranked, stackGroup.GetUnitIdAt(to)) && swaps(to))
    {
      return to;
    }
  }
  if (unit.kind == 2)
  {
    for (int to : kFrontPositions)
    {
      const CKelmoraID* there = stackGroup.GetUnitIdAt(to);
      // A back-row unit takes a front place only from a unit worth less than half of it: at value
      // 100 it replaces one of 49 but not one of 50.
      if (IsRanked(ranked, there) && RankedValue(ranked, *there) < 0.5 * unit.value && swaps(to))
      {
        return to;
      }
    }
  }
  return -1;
}
}

bool FightsHandToHand(const IUsSoldier& soldier)
{
  const IAttack* attack = soldier.GetAttack();
  const LAttackClass* attackClass = attack != nullptr ? attack->GetAttackClass() : nullptr;
  return attack != nullptr && attack->GetAttackReach() != nullptr && attackClass != nullptr &&
         *attack->GetAttackReach() == LAttackReach::L_ADJACENT &&
         (*attackClass == LAttackClass::L_DAMAGE || *attackClass == LAttackClass::L_DRAIN);
}

void RankUnits(const IKelmoraObjectMap* map, const CKelUnitGroup* group, std::vector<AiRankedUnit>* ranked,
               const CKelmoraID* skip)
{
  // Adds to what the vector already holds, and the sort at the end then covers old and new entries
  // together.
  for (int i = 0; group != nullptr && i < group->GetUnitCount(map); ++i)
  {
    const CKelmoraID* id = group->GetUnitId(i);
    const CKelUnit* unit = FindObjectAs<CKelUnit>(map, id);
    if (unit != nullptr && (skip == nullptr || !(*id == *skip)))
    {
      ranked->push_back({*id, UnitStrength(unit, 0, 3), RankKind(*unit)});
    }
  }
  SortByValue(ranked);
}

void ReorderStack(CAiContext& context, const CKelmoraID& containerId)
{
  const CKelUnitGroup* group = GetUnitGroup(context.map, containerId);
  if (group == nullptr || group->GetUnitCount(context.map) <= 1)
  {
    return;
  }
  std::vector<AiRankedUnit> ranked;
  RankUnits(context.map, group, &ranked);
  CUnitPosValidator placement;
  std::vector<AiRankedUnit> rest;
  for (const AiRankedUnit& unit : ranked)
  {
    if (unit.kind == 0)
    {
      // Units that are not small choose before all others, whatever their value, while the front
      // is still free.
      PlaceFirstFitting(&placement, unit, kFrontPositions, context.map);
    }
    else
    {
      rest.push_back(unit);
    }
  }
  std::vector<AiRankedUnit> others;
  bool frontOpen = true;
  for (const AiRankedUnit& unit : rest)
  {
    // With four melee units and an open front, the three strongest take 0, 2 and 4 if the
    // validator accepts them; the fourth is left for the back pass.
    if (unit.kind == 1 && frontOpen && PlaceFirstFitting(&placement, unit, kFrontPositions, context.map))
    {
      continue;
    }
    // A melee unit that finds the front full ends the melee pass.
    frontOpen = frontOpen && unit.kind != 1;
    others.push_back(unit);
  }
  for (const AiRankedUnit& unit : others)
  {
    if (!PlaceFirstFitting(&placement, unit, kBackPositions, context.map))
    {
      PlaceFirstFitting(&placement, unit, kFrontPositions, context.map);
    }
  }
  context.actions->StackReorder(context.player, containerId, placement.GetRecords());
}

void ExchangeWithGarrison(CAiContext& context, const CKelmoraID& stackId, const CKelmoraID& fortificationId)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(context.map, &stackId);
  const CFortification* city = FindObjectAs<CFortification>(context.map, &fortificationId);
  if (stack == nullptr || city == nullptr || stack->GetGroup() == nullptr || city->GetGroup() == nullptr)
  {
    return;
  }
  std::vector<AiRankedUnit> ranked;
  RankUnits(context.map, stack->GetGroup(), &ranked, stack->GetLeaderId());
  const CKelUnitGroupFortification* garrison = city->GetGroup();
  for (int i = 0; i < garrison->GetUnitCount(context.map); ++i)
  {
    const CKelmoraID* id = garrison->GetUnitId(i);
    const CKelUnit* unit = FindObjectAs<CKelUnit>(context.map, id);
    // A unit the garrison may not release stays out of the ranking and so is never offered for a
    // swap.
    if (unit != nullptr && garrison->CanRemoveUnitId(context.map, *id))
    {
      ranked.push_back({*id, UnitStrength(unit, 0, 3), RankKind(*unit)});
    }
  }
  SortByValue(&ranked);
  const auto first =
      std::find_if(ranked.begin(), ranked.end(), [](const AiRankedUnit& u) { return u.kind != 2; });
  if (first != ranked.end() && !ranked.empty())
  {
    // Lifts the strongest unit meant for the front above all others so that it is tried first:
    // with a back-row unit at 90 and a fighter at 60, the fighter becomes 91.
    first->value = ranked.front().value + 1;
    SortByValue(&ranked);
  }
  ReorderStack(context, stackId);
  for (const AiRankedUnit& unit : ranked)
  {
    // Read anew for each unit because earlier swaps move units; a negative position means the unit
    // is not in the garrison, as with those already in the stack.
    const int from = garrison->GetPosition(unit.unitId);
    if (from < 0)
    {
      continue;
    }
    const int to = SwapTarget(context, ranked, unit, from, fortificationId, stackId, *stack->GetGroup());
    if (to >= 0)
    {
      context.actions->StackSwapUnit(context.player, fortificationId, stackId, from, to);
      ReorderStack(context, stackId);
    }
  }
  ReorderStack(context, fortificationId);
}

int GarrisonCountForHire(const CAiContext& context, const CFortification& fortification)
{
  const CKelUnitGroupFortification* garrison = fortification.GetGroup();
  const int count = garrison != nullptr ? garrison->GetUnitCount(context.map) : 0;
  // A capital reports one unit fewer than it holds, so three units count as two.
  return dynamic_cast<const CCapital*>(&fortification) != nullptr ? count - 1 : count;
}
