/*
 * Fills garrisons in three passes that share one budget, so an early pass can leave nothing for a
 * later one. Each pass hands a city to HireIntoGarrison, which gathers the types that can be paid
 * and placed, picks one by role and passes it to HireUnitAt. That method places the order, charges
 * the budget and notes the turn, from which the next Step grows its percentage. The garrisons are
 * reordered once all hiring is over.
 */
#include "ai/Managers/CAiHireUnits.h"

#include "Base/Random.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CAiAttitudes.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/Units/CVisitorAddUnitToGroup.h"
#include "Server/Actions/CServerActions.h"
#include "Server/Rules/Hiring.h"
#include "Server/Rules/UnitLookups.h"
#include "ai/Evaluation/DangerLists.h"
#include "ai/Helpers/AiBudgets.h"
#include "ai/Helpers/AiGameData.h"
#include "ai/Helpers/AiOwnObjects.h"
#include "ai/Helpers/AiUnitArrangement.h"
#include "ai/Player/CAiContext.h"

#include <functional>

namespace
{
using Selector = std::function<bool(const IUsSoldier&)>;

bool IsSmallMeleeFighter(const IUsSoldier& type)
{
  return type.IsSizeSmall() && FightsHandToHand(type);
}

bool IsBig(const IUsSoldier& type)
{
  return !type.IsSizeSmall();
}

// A null group or a unit without soldier data counts as not having the role, so the caller then
// tries to fill it.
bool GarrisonHas(const IKelmoraObjectMap* map, const CKelUnitGroup* group, const Selector& test)
{
  for (int i = 0; group != nullptr && i < group->GetUnitCount(map); ++i)
  {
    const IUsSoldier* soldier = GetUnitSoldier(FindObjectAs<CKelUnit>(map, group->GetUnitId(i)));
    if (soldier != nullptr && test(*soldier))
    {
      return true;
    }
  }
  return false;
}
}

// Asks the placement rule for each position in turn, so the answer depends on the unit type as
// well as on the garrison. Callers must treat 6 as no place and not pass it on as a position.
int FindFreeGarrisonPosition(CAiContext& context, const CKelmoraID& fortification, const CKelmoraID& type)
{
  const CTurnNumber turn = CurrentScenarioTurn(context.map);
  for (int position = 0; position < 6; ++position)
  {
    if (ApplyAddUnitToGroup(type, fortification, position, turn, context.map, 0))
    {
      return position;
    }
  }
  return 6;
}

void CAiHireUnits::Prepare(CAiContext* context)
{
  CAiManage::Prepare(context);
  RebuildCityDangerList(context->map, context->player, &m_cities);
}

bool CAiHireUnits::Step()
{
  const CAiAttitudes* attitudes = m_context->Attitudes();
  // The first turn starts from the full share whatever the attitudes say; later, missing attitudes
  // start from 0.
  const int start =
      m_context->turn == 1 ? 100 : (attitudes ? attitudes->GetBudget(AiBudget::Units).Get() : 0);
  m_percent = SettlePercent(m_percent, GrowPercent(start, m_context->turn, m_lastHireTurn, 100));
  CCurrency budget = ComputeHiringBudget(*m_context, m_percent, "Hire units budget");
  const std::vector<CFortification*> cities = OwnFortifications(*m_context);
  for (const CFortification* city : cities)
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(m_context->map, city->GetStackId());
    if (stack != nullptr && stack->GetGroup() != nullptr &&
        stack->GetGroup()->GetFreeCapacity(m_context->map) > 0)
    {
      HireIntoGarrison(*city, &budget);
    }
  }
  // The unit count is read again here, so a city that gained a unit in the first pass is no longer
  // empty and is skipped.
  for (const CFortification* city : cities)
  {
    if (city->GetGroup() != nullptr && city->GetGroup()->GetUnitCount(m_context->map) == 0)
    {
      HireIntoGarrison(*city, &budget);
    }
  }
  SortByDanger(&m_cities);
  // Covers the listed cities whether or not they were served before. A city with an empty garrison
  // and a stack with room can thus gain one unit in the first pass and another here.
  for (const ObjectDanger& entry : m_cities)
  {
    if (const CFortification* city = FindObjectAs<CFortification>(m_context->map, &entry.id))
    {
      HireIntoGarrison(*city, &budget);
    }
  }
  for (const CFortification* city : OwnFortifications(*m_context))
  {
    ReorderStack(*m_context, *city->GetId());
  }
  return true;
}

void CAiHireUnits::HireIntoGarrison(const CFortification& city, CCurrency* budget)
{
  const CKelUnitGroup* garrison = city.GetGroup();
  if (garrison == nullptr || garrison->GetFreeCapacity(m_context->map) <= 0)
  {
    return;
  }
  std::vector<CKelmoraID> hireable;
  GetHireableUnits(m_context->map, m_context->player, *city.GetId(), &hireable);
  std::vector<std::pair<CKelmoraID, const IUsSoldier*>> candidates;
  for (const CKelmoraID& type : hireable)
  {
    const IUsSoldier* soldier = CastToSoldier(FindGameUnitType(type));
    // The place is tested per type, because a garrison with free capacity may still refuse a given
    // unit.
    if (soldier != nullptr && soldier->GetEnrollCost() != nullptr &&
        !budget->IsAnyLess(*soldier->GetEnrollCost()) &&
        FindFreeGarrisonPosition(*m_context, *city.GetId(), type) < 6)
    {
      candidates.emplace_back(type, soldier);
    }
  }
  // Picks at random among the candidates that pass, or gives null. The pointer leads into
  // candidates, so that vector must not change before HireUnitAt has used it.
  auto pick = [&](const Selector& selector) -> const CKelmoraID*
  {
    std::vector<const CKelmoraID*> passing;
    for (const auto& candidate : candidates)
    {
      if (selector(*candidate.second))
      {
        passing.push_back(&candidate.first);
      }
    }
    return passing.empty() ? nullptr : passing[RandomCrt(static_cast<unsigned>(passing.size()))];
  };
  const CKelmoraID* chosen = nullptr;
  // A role already present is skipped, and one that no candidate can fill falls through. If the
  // garrison has a small melee fighter but nothing big, and just small archers are on offer, the
  // big pick gives null and the last pick takes an archer.
  if (!GarrisonHas(m_context->map, garrison, IsSmallMeleeFighter))
  {
    chosen = pick(IsSmallMeleeFighter);
  }
  if (chosen == nullptr && !GarrisonHas(m_context->map, garrison, IsBig))
  {
    chosen = pick(IsBig);
  }
  if (chosen == nullptr)
  {
    chosen = pick([](const IUsSoldier&) { return true; });
  }
  if (chosen != nullptr)
  {
    HireUnitAt(city, *chosen, budget);
  }
}

bool CAiHireUnits::HireUnitAt(const CFortification& city, const CKelmoraID& type, CCurrency* budget)
{
  const IUsSoldier* soldier = CastToSoldier(FindGameUnitType(type));
  // The position is looked up again because the candidate list keeps types, not places.
  const int position = FindFreeGarrisonPosition(*m_context, *city.GetId(), type);
  if (soldier == nullptr || soldier->GetEnrollCost() == nullptr ||
      budget->IsAnyLess(*soldier->GetEnrollCost()) || position >= 6)
  {
    return false;
  }
  m_context->actions->StackEnrollUnit(m_context->player, type, "", *city.GetId(), position);
  *budget -= *soldier->GetEnrollCost();
  // Feeds GrowPercent at the next Step, so the share grows from the latest hire.
  m_lastHireTurn = m_context->turn;
  char cost[CCurrency::kTextSize];
  m_context->logs->Write("\tHiring Unit %s in city %s at pos %d %d", soldier->GetName(), city.GetName(),
                         city.GetPosition()->x, city.GetPosition()->y);
  m_context->logs->Write("\t\tCost = %s", soldier->GetEnrollCost()->ToString(cost));
  return true;
}
