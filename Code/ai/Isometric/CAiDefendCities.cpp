/*
 * Pairs threatened villages with defending stacks and records each pair in the CAiIsometric
 * manager, without moving anything itself. Run walks the player's fortifications, DefendVillage
 * looks for hostile stacks near one village, and AssignNearestDefender picks the defender. The
 * manager clears its old pairs in Prepare, so this has to run after that and before the stacks are
 * evaluated.
 */
#include "ai/Isometric/CAiDefendCities.h"

#include "Data/Enums/Enumerations.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "ai/Evaluation/Chances.h"
#include "ai/Helpers/AiCells.h"
#include "ai/Helpers/AiOwnObjects.h"
#include "ai/Helpers/AiStackFacts.h"
#include "ai/Isometric/CAiIsometric.h"
#include "ai/Player/CAiContext.h"

bool CAiDefendCities::Run(CAiIsometric& manager, const CAiContext& context)
{
  for (const CFortification* city : OwnFortifications(context))
  {
    // The cast tells villages from other fortifications, which are passed over.
    if (dynamic_cast<const CKelVillage*>(city) != nullptr)
    {
      DefendVillage(manager, context, *city);
    }
  }
  return true;
}

void CAiDefendCities::DefendVillage(CAiIsometric& manager, const CAiContext& context,
                                    const CFortification& village)
{
  const CKelStackList* stacks = GetStackList(context.map);
  if (stacks == nullptr)
  {
    return;
  }
  // Both the threat and the defender are measured from this same corner, so the two distances are
  // comparable.
  const MapPosition corner = GetFortificationCorner(*village.GetId(), context.map);
  for (const CKelmoraID& id : *stacks)
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(context.map, &id);
    const CKelmoraID* owner = stack != nullptr ? stack->GetOwnerId() : nullptr;
    // A vanished stack gives a null owner here, so everything below may use the stack without
    // another test. A hostility factor of 0 counts as no threat.
    if (owner == nullptr || *owner == context.player ||
        HostilityFactor(context.map, context.player, owner) == 0)
    {
      continue;
    }
    // Strictly closer: a stack at exactly 10.0 is no threat, one at 9.9 is.
    if (AiDistance(*stack->GetPosition(), corner) < kThreatDistance)
    {
      AssignNearestDefender(manager, context, village);
    }
  }
}

void CAiDefendCities::AssignNearestDefender(CAiIsometric& manager, const CAiContext& context,
                                            const CFortification& village)
{
  const MapPosition corner = GetFortificationCorner(*village.GetId(), context.map);
  const CKelStack* nearest = nullptr;
  double best = 0.0;
  for (const CKelStack* stack : OwnStacks(context))
  {
    // Stacks led by any other category of leader are not considered as defenders.
    if (!LeaderIs(context.map, *stack, LUnitCategory::L_LEADER))
    {
      continue;
    }
    const double distance = AiDistance(*stack->GetPosition(), corner);
    // The null test lets the first candidate in, as no distance is below the initial 0.0. Of
    // equally near stacks the first found stays.
    if (nearest == nullptr || distance < best)
    {
      nearest = stack;
      best = distance;
    }
  }
  // Without a suitable leader the village gets no assignment.
  if (nearest != nullptr)
  {
    manager.AddDefenceAssignment(*nearest->GetId(), *village.GetId());
  }
}
