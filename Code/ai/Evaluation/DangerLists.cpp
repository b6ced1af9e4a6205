/*
 * Fills lists that pair an object's id with its strength, for the player's own cities and for
 * foreign stacks, and sorts either kind by that value. Each rebuild empties the list first, so a
 * scenario without the matching object list leaves it empty. The rebuilds do not sort;
 * SortByDanger is a separate step after them.
 */
#include "ai/Evaluation/DangerLists.h"

#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "ai/Evaluation/Strength.h"

#include <algorithm>

namespace
{
// An attack that reaches all units is valued as if it hit three, as no particular opponent is
// known here.
constexpr double kListMultiplier = 3.0;
}

void RebuildCityDangerList(const IKelmoraObjectMap* map, const CKelmoraID& player, CityDangerList* list)
{
  list->clear();
  const CFortificationList* cities = GetFortificationList(map);
  if (cities == nullptr)
  {
    return;
  }
  for (auto it = cities->Begin(); it != cities->End(); ++it)
  {
    const CFortification* city = FindObjectAs<CFortification>(map, &*it);
    if (city != nullptr && city->GetOwnerId() != nullptr && *city->GetOwnerId() == player)
    {
      // Only the city's own group is rated; a stack standing inside adds nothing to the value.
      const double strength = GroupStrength(map, *it, city->GetGroup(), kListMultiplier, false);
      list->emplace_back(*it, static_cast<int32_t>(strength));
    }
  }
}

void RebuildEnemyStackList(const IKelmoraObjectMap* map, const CKelmoraID& player, EnemyStackList* list)
{
  list->clear();
  const CKelStackList* stacks = GetStackList(map);
  if (stacks == nullptr)
  {
    return;
  }
  for (const CKelmoraID& id : *stacks)
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(map, &id);
    // Stacks without an owner are left out, while those of allied players are kept.
    if (stack != nullptr && stack->GetOwnerId() != nullptr && !(*stack->GetOwnerId() == player))
    {
      const double strength = GroupStrength(map, id, stack->GetGroup(), kListMultiplier, false);
      list->emplace_back(id, static_cast<int32_t>(strength));
    }
  }
}

void SortByDanger(std::vector<ObjectDanger>* list)
{
  std::stable_sort(list->begin(), list->end(),
                   [](const ObjectDanger& a, const ObjectDanger& b) { return a.value < b.value; });
}
