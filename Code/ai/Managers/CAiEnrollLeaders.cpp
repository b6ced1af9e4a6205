/*
 * Brings at most one new leader a Step into a city that has no stack. Step counts the leading
 * stacks by kind, and that one count decides both the budget share and the kind to hire, so the
 * two must test the same shortages. The cities are then tried in a random order until one hire
 * succeeds. The turn of the last noble hire is kept between turns and holds back the next one.
 */
#include "ai/Managers/CAiEnrollLeaders.h"

#include "Base/Random.h"
#include "Data/Races/CRaceLeaderNames.h"
#include "Data/Races/TRaceType.h"
#include "Data/Units/IUsLeader.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CAiAttitudes.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/Stacks/CVisitorCreateStackInside.h"
#include "Server/Actions/CServerActions.h"
#include "Server/Rules/Hiring.h"
#include "Server/Rules/UnitLookups.h"
#include "ai/Evaluation/DangerLists.h"
#include "ai/Helpers/AiBudgets.h"
#include "ai/Helpers/AiGameData.h"
#include "ai/Player/CAiContext.h"

#include <algorithm>
#include <deque>
#include <string>

namespace
{
// The order of the tests decides: a summoned type is never taken for a noble, nor a noble for a
// rod planter. A type that leads no stack falls through to Fighter.
AiLeaderKind KindOfType(IUsUnit* type)
{
  if (CastToSummon(type) != nullptr)
  {
    return AiLeaderKind::Summoned;
  }
  if (CastToNoble(type) != nullptr)
  {
    return AiLeaderKind::Noble;
  }
  const IUsStackLeader* leader = CastToStackLeader(type);
  return leader != nullptr && leader->HasLeaderAbility(&LLeaderAbility::L_ROD) ? AiLeaderKind::RodPlanter
                                                                               : AiLeaderKind::Fighter;
}
}

void CAiEnrollLeaders::Prepare(CAiContext* context)
{
  CAiManage::Prepare(context);
  RebuildCityDangerList(context->map, context->player, &m_cities);
}

CAiEnrollLeaders::LeaderCounts CAiEnrollLeaders::CountLeaderStacksByKind() const
{
  LeaderCounts counts;
  for (const CKelStack* stack : OwnStacks(*m_context))
  {
    if (stack->IsAiIgnored())
    {
      continue;
    }
    // Summoned leaders reach the default branch and fill no quota, so a summoned stack does not
    // delay the hiring of a real leader.
    switch (StackLeaderKind(m_context->map, *stack))
    {
    case AiLeaderKind::Fighter:
      ++counts.fighters;
      break;
    case AiLeaderKind::Noble:
      ++counts.nobles;
      break;
    case AiLeaderKind::RodPlanter:
      ++counts.rodPlanters;
      break;
    default:
      break;
    }
  }
  return counts;
}

// A noble hired on turn 12 blocks the next until turn 22, as 22 - 12 reaches kNobleRespite. The
// hireable test comes last and matters: without it a player who can hire no noble would keep
// choosing that kind, find no candidate and never get to the extra fighters.
bool CAiEnrollLeaders::NeedsNoble(const LeaderCounts& counts) const
{
  const CAiAttitudes* attitudes = m_context->Attitudes();
  return attitudes != nullptr && counts.nobles < attitudes->GetTMin() &&
         (m_nobleHired < 0 || m_context->turn - m_nobleHired >= kNobleRespite) && IsNobleHireable();
}

bool CAiEnrollLeaders::IsNobleHireable() const
{
  std::vector<CKelmoraID> leaders;
  GetHireableLeaders(m_context->map, m_context->player, &leaders);
  return std::any_of(leaders.begin(), leaders.end(),
                     [](const CKelmoraID& type) { return CastToNoble(FindGameUnitType(type)) != nullptr; });
}

// Answers 0 when no stack has a leader that counts. Summoned leaders are left out because they
// were not hired and must not restart the growth of the budget.
int CAiEnrollLeaders::GetLatestLeaderCreation() const
{
  int latest = 0;
  for (const CKelStack* stack : OwnStacks(*m_context))
  {
    const CKelUnit* leader = stack->FindLeader(m_context->map);
    if (leader != nullptr && CastToSummon(leader->GetUnitType()) == nullptr &&
        leader->GetCreationTurn() != nullptr)
    {
      latest = std::max(latest, leader->GetCreationTurn()->Get());
    }
  }
  return latest;
}

int CAiEnrollLeaders::LeaderBudgetPercent(const LeaderCounts& counts) const
{
  const CAiAttitudes* attitudes = m_context->Attitudes();
  if (attitudes == nullptr)
  {
    return 0;
  }
  // Any shortage takes the fixed high share. With a minimum of 2 fighters and a maximum of 4, one
  // fighter gives 90, three give the growing share, and four give 0 unless a noble or a rod
  // planter is short.
  if (counts.fighters < attitudes->GetLMin() || NeedsNoble(counts) ||
      counts.rodPlanters < attitudes->GetRMin())
  {
    return 90;
  }
  if (counts.fighters < attitudes->GetLMax())
  {
    const int start = attitudes->GetBudget(AiBudget::Leaders).Get();
    // Settles from the attitudes' start value each time; unlike the city and unit managers, this
    // one stores no percentage.
    return SettlePercent(start, GrowPercent(start, m_context->turn, GetLatestLeaderCreation(), 100));
  }
  return 0;
}

// Keep these tests in step with LeaderBudgetPercent. The last return serves the case where no
// minimum is short and the growing share pays for one more fighter.
AiLeaderKind CAiEnrollLeaders::ChooseLeaderKind(const LeaderCounts& counts) const
{
  const CAiAttitudes* attitudes = m_context->Attitudes();
  if (attitudes == nullptr || counts.fighters < attitudes->GetLMin())
  {
    return AiLeaderKind::Fighter;
  }
  if (counts.rodPlanters < attitudes->GetRMin())
  {
    return AiLeaderKind::RodPlanter;
  }
  if (NeedsNoble(counts))
  {
    return AiLeaderKind::Noble;
  }
  return AiLeaderKind::Fighter;
}

bool CAiEnrollLeaders::Step()
{
  const LeaderCounts counts = CountLeaderStacksByKind();
  const int percent = LeaderBudgetPercent(counts);
  if (percent == 0)
  {
    return true;
  }
  CCurrency budget = ComputeHiringBudget(*m_context, percent, "Enroll leaders budget");
  const AiLeaderKind kind = ChooseLeaderKind(counts);
  std::deque<ObjectDanger> shuffled;
  for (const ObjectDanger& entry : m_cities)
  {
    // Each city goes to one end by chance: A, B, C with front, back, front become C, A, B. The
    // danger order is thereby given up on purpose of variety only within this copy; m_cities stays
    // as it was.
    if (Random(2) != 0)
    {
      shuffled.push_front(entry);
    }
    else
    {
      shuffled.push_back(entry);
    }
  }
  for (const ObjectDanger& entry : shuffled)
  {
    const CFortification* city = FindObjectAs<CFortification>(m_context->map, &entry.id);
    // A city where no candidate fits answers false and the next is tried; the first success ends
    // the hiring.
    if (city != nullptr && city->GetStackId() == nullptr && EnrollAiLeader(*city, kind, &budget))
    {
      break;
    }
  }
  return true;
}

bool CAiEnrollLeaders::EnrollAiLeader(const CFortification& city, AiLeaderKind kind, CCurrency* budget)
{
  std::vector<CKelmoraID> hireable;
  GetHireableLeaders(m_context->map, m_context->player, &hireable);
  std::vector<CKelmoraID> candidates;
  for (const CKelmoraID& type : hireable)
  {
    IUsUnit* unit = FindGameUnitType(type);
    const IUsSoldier* soldier = CastToSoldier(unit);
    // A type must match the kind, be affordable and be accepted for a new stack in this very city,
    // so the random pick below needs no second check.
    if (KindOfType(unit) == kind && soldier != nullptr && soldier->GetEnrollCost() != nullptr &&
        !budget->IsAnyLess(*soldier->GetEnrollCost()) &&
        ApplyCreateStackInside(type, *city.GetId(), CurrentScenarioTurn(m_context->map), m_context->map, 0))
    {
      candidates.push_back(type);
    }
  }
  if (candidates.empty())
  {
    return false;
  }
  const CKelmoraID type = candidates[Random(static_cast<int>(candidates.size()))];
  // Neither the soldier nor its cost can be null here, since the filter above let no such type
  // through.
  const IUsSoldier* soldier = CastToSoldier(FindGameUnitType(type));
  *budget -= *soldier->GetEnrollCost();
  std::string name;
  const TRaceType* race = GetPlayerRaceType(m_context->Player());
  // Without a race, a name list or a match the leader is enrolled with an empty name.
  if (race != nullptr && race->GetLeaderNames().GetCount() > 0)
  {
    const char* found = race->GetLeaderNames().FindName(
        static_cast<int>(RandomCrt(static_cast<unsigned>(race->GetLeaderNames().GetCount()))),
        soldier->IsMale());
    name = found != nullptr ? found : "";
  }
  m_context->actions->StackEnrollLeader(m_context->player, type, name.c_str(), *city.GetId());
  if (kind == AiLeaderKind::Noble)
  {
    // Starts the respite that NeedsNoble measures.
    m_nobleHired = m_context->turn;
  }
  char cost[CCurrency::kTextSize];
  m_context->logs->Write("\tEnrolling Leader %s in city %s at pos %d %d", soldier->GetName(), city.GetName(),
                         city.GetPosition()->x, city.GetPosition()->y);
  m_context->logs->Write("\t\tCost = %s", soldier->GetEnrollCost()->ToString(cost));
  return true;
}
