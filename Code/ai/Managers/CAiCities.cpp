/*
 * Pays for village growth out of one budget a turn. Prepare rebuilds the danger list, then Step
 * settles the percentage, turns it into a budget and walks the sorted list, charging each growth
 * to what the earlier ones left. The percentage outlives the turn: each settling starts from the
 * result of the last one.
 */
#include "ai/Managers/CAiCities.h"

#include "Data/World/CAiAttitudes.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Server/Actions/CServerActions.h"
#include "Server/Rules/Income.h"
#include "ai/Evaluation/DangerLists.h"
#include "ai/Helpers/AiBudgets.h"
#include "ai/Helpers/AiOwnObjects.h"
#include "ai/Player/CAiContext.h"

#include <algorithm>

void CAiCities::Prepare(CAiContext* context)
{
  CAiManage::Prepare(context);
  RebuildCityDangerList(context->map, context->player, &m_cities);
}

int CAiCities::SettleBudgetPercent()
{
  const CAiAttitudes* attitudes = m_context->Attitudes();
  const int start = attitudes != nullptr ? attitudes->GetBudget(AiBudget::Cities).Get() : 0;
  int latestGrowth = 0;
  // Other fortifications add nothing here; without a village latestGrowth stays 0.
  for (const CFortification* city : OwnFortifications(*m_context))
  {
    if (const auto* village = dynamic_cast<const CKelVillage*>(city))
    {
      latestGrowth = std::max(latestGrowth, village->GetGrowthTurn()->Get());
    }
  }
  m_percent = SettlePercent(m_percent, GrowPercent(start, m_context->turn, latestGrowth, 100));
  // The stored share itself is cleared, so the next call settles from 0 and not from the old
  // value.
  if (CountFieldStacks(*m_context) == 0)
  {
    m_percent = 0;
  }
  return m_percent;
}

bool CAiCities::Step()
{
  const int percent = SettleBudgetPercent();
  CCurrency budget = ComputeBudget(*m_context, percent, "Cities management budget");
  SortByDanger(&m_cities);
  for (const ObjectDanger& entry : m_cities)
  {
    // An id that finds no village gives null and is passed over, while a refused growth ends the
    // loop.
    const auto* village =
        dynamic_cast<const CKelVillage*>(FindObjectAs<CFortification>(m_context->map, &entry.id));
    if (village != nullptr && !GrowAiCity(*village, &budget))
    {
      break;
    }
  }
  return true;
}

bool CAiCities::GrowAiCity(const CKelVillage& village, CCurrency* budget)
{
  const CScenarioInfo* info = GetScenarioInfo(m_context->map);
  if (info == nullptr || village.GetVillageSize() >= info->GetMaxCity() ||
      *village.GetGrowthTurn() == info->GetCurrentTurn())
  {
    return false;
  }
  // Held by value from before the growth, so the budget and the log both use the price of the step
  // ordered.
  const CCurrency cost = GetCityGrowthCost(m_context->map, m_context->player, *village.GetId());
  if (budget->IsAnyLess(cost))
  {
    return false;
  }
  m_context->actions->VillageGrow(m_context->player, *village.GetId());
  *budget -= cost;
  char text[CCurrency::kTextSize];
  m_context->logs->Write("\tCity Growing = %s at pos %d %d", village.GetName(), village.GetPosition()->x,
                         village.GetPosition()->y);
  m_context->logs->Write("\tCost = %s", cost.ToString(text));
  return true;
}
