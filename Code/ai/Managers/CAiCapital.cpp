/*
 * Chooses and orders at most one building for the capital per Step. SettleBudgetPercent decides
 * which part of the player's means may be spent, and ChooseBuilding picks a candidate either by
 * category or by the upgrades that the soldiers in the player's stacks and garrisons lead to. Step
 * then checks the price and the building rules before it sends the order and logs it. The
 * percentage is kept in m_percent and feeds into the next call.
 */
#include "ai/Managers/CAiCapital.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Races/TRaceType.h"
#include "Data/Units/IUsRacialSoldier.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CAiAttitudes.h"
#include "Data/World/CTurnNumber.h"
#include "Data/World/TBuildingType.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/BuildingChoices.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitList.h"
#include "Server/Actions/CServerActions.h"
#include "Server/Rules/Construction.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/UnitLookups.h"
#include "ai/Helpers/AiBudgets.h"
#include "ai/Helpers/AiGameData.h"
#include "ai/Helpers/AiOwnObjects.h"
#include "ai/Player/CAiContext.h"

#include <algorithm>
#include <set>

namespace
{
bool Contains(const std::vector<CKelmoraID>& list, const CKelmoraID& id)
{
  return std::find(list.begin(), list.end(), id) != list.end();
}

int TypeLevel(const CKelmoraID& type)
{
  const IUsSoldier* soldier = CastToSoldier(FindGameUnitType(type));
  // A type that is not a soldier ranks as level 0, below those of a higher level.
  return soldier != nullptr ? soldier->GetLevel() : 0;
}

// Whether `ancestor` is reached from `type` along the previous types.
bool IsAncestorOf(const CKelmoraID& ancestor, const CKelmoraID& type)
{
  const IUsRacialSoldier* racial = CastToRacialSoldier(FindGameUnitType(type));
  // Follows at most 16 links, so a loop in the previous types cannot hang the search. The type
  // itself is not tested, only those before it.
  for (int guard = 0; racial != nullptr && racial->GetPrevId() != nullptr && guard < 16; ++guard)
  {
    if (*racial->GetPrevId() == ancestor)
    {
      return true;
    }
    racial = CastToRacialSoldier(FindGameUnitType(*racial->GetPrevId()));
  }
  return false;
}

// Gathers the types into a set, so a type held by many units appears once. A null group adds
// nothing, and a null leader means no unit is left out as one.
void AddSoldierTypes(const IKelmoraObjectMap* map, const CKelUnitGroup* group, const CKelmoraID* leader,
                     std::set<CKelmoraID>* types)
{
  for (int i = 0; group != nullptr && i < group->GetUnitCount(map); ++i)
  {
    const CKelmoraID* unitId = group->GetUnitId(i);
    const CKelUnit* unit = FindObjectAs<CKelUnit>(map, unitId);
    if (unit == nullptr || (leader != nullptr && *leader == *unitId))
    {
      continue;
    }
    IUsUnit* type = unit->GetUnitType();
    // Leaders and guardians are left out, so only ordinary racial soldiers steer the choice of
    // upgrades.
    if (type != nullptr && CastToRacialSoldier(type) != nullptr && CastToStackLeader(type) == nullptr &&
        CastToGuardian(type) == nullptr)
    {
      types->insert(*type->GetId());
    }
  }
}
}

int CAiCapital::SettleBudgetPercent()
{
  const CAiAttitudes* attitudes = m_context->Attitudes();
  const CKelPlayer* player = m_context->Player();
  const int start = attitudes != nullptr ? attitudes->GetBudget(AiBudget::Capital).Get() : 0;
  // Before the first construction the current turn stands in for the construction turn.
  const int built = player != nullptr && player->GetConstructionTurn() != nullptr
                        ? player->GetConstructionTurn()->Get()
                        : m_context->turn;
  // The earlier percentage takes part in the new one, so the value must survive between calls.
  m_percent = SettlePercent(m_percent, GrowPercent(start, m_context->turn, built, 90));
  // The two overrides below replace the settled value, and their order matters: without field
  // stacks the result is 0 even when the healing building is missing.
  if (!PlayerOwnsBuildingOf(m_context->map, m_context->player, LBuildingCategory::L_HEAL))
  {
    m_percent = 90;
  }
  if (CountFieldStacks(*m_context) == 0)
  {
    m_percent = 0;
  }
  return m_percent;
}

std::optional<CKelmoraID> CAiCapital::ChooseBuilding() const
{
  std::vector<CKelmoraID> buildable;
  GetBuildableBuildings(&buildable, m_context->map, m_context->player);
  std::optional<CKelmoraID> choice;
  // Until a healing building is owned the categories go before the upgrades; afterwards they are
  // only the fallback.
  if (!PlayerOwnsBuildingOf(m_context->map, m_context->player, LBuildingCategory::L_HEAL))
  {
    choice = ChooseBuildingByCategory(buildable);
  }
  if (!choice)
  {
    choice = ChooseUpgradeBuilding(buildable);
  }
  // Comes into play when no upgrade building has a unit ready for it.
  if (!choice)
  {
    choice = ChooseBuildingByCategory(buildable);
  }
  return choice;
}

std::optional<CKelmoraID> CAiCapital::ChooseBuildingByCategory(const std::vector<CKelmoraID>& buildable) const
{
  // The categories form the outer loop, so a healing building at the end of the list still wins
  // over a magic one at its start. Within a category the first in the list is taken.
  for (const LBuildingCategory* category :
       {&LBuildingCategory::L_HEAL, &LBuildingCategory::L_MAGIC, &LBuildingCategory::L_GUILD})
  {
    for (const CKelmoraID& id : buildable)
    {
      const TBuildingType* building = FindBuildingType(id);
      if (building != nullptr && building->GetCategory() == *category)
      {
        return id;
      }
    }
  }
  const TRaceType* race = GetPlayerRaceType(m_context->Player());
  if (race == nullptr)
  {
    return std::nullopt;
  }
  // The last resort is the building that enrols the race's sideshow soldier, provided it can be
  // built now.
  const IUsRacialSoldier* sideshow =
      CastToRacialSoldier(FindGameUnitType(race->FindSoldierByBranch(LUnitBranch::L_SIDESHOW)));
  if (sideshow != nullptr && sideshow->GetEnrollBuildingId() != nullptr &&
      Contains(buildable, *sideshow->GetEnrollBuildingId()))
  {
    return *sideshow->GetEnrollBuildingId();
  }
  return std::nullopt;
}

std::vector<CKelmoraID> CAiCapital::CollectOwnSoldierTypes() const
{
  std::set<CKelmoraID> types;
  for (const CKelStack* stack : OwnStacks(*m_context))
  {
    // The stack's leader is passed so that its own type is skipped; the garrisons below have no
    // leader to skip.
    AddSoldierTypes(m_context->map, stack->GetGroup(), stack->GetLeaderId(), &types);
  }
  for (const CFortification* city : OwnFortifications(*m_context))
  {
    AddSoldierTypes(m_context->map, city->GetGroup(), nullptr, &types);
  }
  return std::vector<CKelmoraID>(types.begin(), types.end());
}

// Works in three stages: reduce the soldier types to the highest of each upgrade line, collect the
// buildings these want next without mutual exclusions, then pick the buildable one with the most
// units ready.
std::optional<CKelmoraID> CAiCapital::ChooseUpgradeBuilding(const std::vector<CKelmoraID>& buildable) const
{
  std::vector<CKelmoraID> types = CollectOwnSoldierTypes();
  std::vector<CKelmoraID> top;
  // Each round removes at least the chosen type, so the loop ends. If types of levels 1, 2 and 3
  // form one line, level 3 is chosen and the other two go with it.
  while (!types.empty())
  {
    auto highest = std::max_element(types.begin(), types.end(),
                                    [](const CKelmoraID& a, const CKelmoraID& b)
                                    { return TypeLevel(a) < TypeLevel(b); });
    const CKelmoraID chosen = *highest;
    top.push_back(chosen);
    types.erase(std::remove_if(types.begin(), types.end(),
                               [&chosen](const CKelmoraID& type)
                               { return type == chosen || IsAncestorOf(type, chosen); }),
                types.end());
  }
  std::vector<CKelmoraID> wanted;
  for (const CKelmoraID& type : top)
  {
    const IUsRacialSoldier* racial = CastToRacialSoldier(FindGameUnitType(type));
    // A type without a further upgrade asks for no building.
    if (racial != nullptr && racial->GetUpgradeBuildingId() != nullptr)
    {
      wanted.push_back(*racial->GetUpgradeBuildingId());
    }
  }
  // The wanted buildings come in falling order of soldier level, so when two exclude each other,
  // the one for the higher soldier is kept.
  std::vector<CKelmoraID> kept;
  for (const CKelmoraID& building : wanted)
  {
    if (std::none_of(kept.begin(), kept.end(),
                     [&building](const CKelmoraID& earlier)
                     { return AreExclusiveBuildings(earlier, building); }))
    {
      kept.push_back(building);
    }
  }
  std::optional<CKelmoraID> best;
  int bestCount = 0;
  for (const CKelmoraID& building : buildable)
  {
    // A building that would shut out a kept one is passed over, even if more units are ready for
    // it. Kept buildings are exempt from this test.
    const bool excludesWanted =
        !Contains(kept, building) &&
        std::any_of(kept.begin(), kept.end(),
                    [&building](const CKelmoraID& want) { return AreExclusiveBuildings(building, want); });
    if (excludesWanted)
    {
      continue;
    }
    const int count = CountUnitsReadyForBuilding(building);
    // Starting from 0 with a strict comparison means a building with no unit ready is never
    // chosen, and the first of equals wins.
    if (count > bestCount)
    {
      best = building;
      bestCount = count;
    }
  }
  return best;
}

int CAiCapital::CountUnitsReadyForBuilding(const CKelmoraID& buildingId) const
{
  const TBuildingType* building = FindBuildingType(buildingId);
  const IUsRacialSoldier* upgraded =
      building != nullptr ? CastToRacialSoldier(building->FindUpgradedUnit()) : nullptr;
  // A building that upgrades no racial soldier, or one without a previous type, counts 0 and so is
  // left to the choice by category.
  if (upgraded == nullptr || upgraded->GetPrevId() == nullptr)
  {
    return 0;
  }
  const CKelmoraID previous = *upgraded->GetPrevId();
  const IUsSoldier* previousType = CastToSoldier(FindGameUnitType(previous));
  const CKelUnitList* units = GetUnitList(m_context->map);
  if (previousType == nullptr || units == nullptr)
  {
    return 0;
  }
  int count = 0;
  for (const CKelmoraID& id : *units)
  {
    const CKelUnit* unit = FindObjectAs<CKelUnit>(m_context->map, &id);
    const IUsUnit* base = unit != nullptr ? unit->GetUnitType() : nullptr;
    // Units count shortly before they reach the threshold: if the next level needs 100 experience,
    // 96 is enough and 95 is not.
    if (base != nullptr && *base->GetId() == previous && unit->GetXp() > previousType->GetXpNext() - 5)
    {
      ++count;
    }
  }
  return count;
}

bool CAiCapital::Step()
{
  const int percent = SettleBudgetPercent();
  const std::optional<CKelmoraID> choice = ChooseBuilding();
  const CCurrency budget = ComputeBudget(*m_context, percent, "Capital management budget");
  const TBuildingType* building = choice ? FindBuildingType(*choice) : nullptr;
  // The order of the tests matters: a building is found only if there is a choice, so the last
  // test can read the choice without checking it. Falling short in a single currency is enough to
  // give up.
  if (building == nullptr || budget.IsAnyLess(building->GetCost()) ||
      !CanBuildStructure(m_context->map, m_context->player, *choice))
  {
    // True here as well: when nothing can be built the work is finished, and no cheaper building
    // is tried.
    return true;
  }
  m_context->actions->CapitalBuildStruct(m_context->player, *choice);
  // The buffer receives the text of the cost and has to live until the log line is written.
  char cost[CCurrency::kTextSize];
  m_context->logs->Write("\tBuilding added = %s\n\t\tCost = %s", building->GetName(),
                         building->GetCost().ToString(cost));
  return true;
}
