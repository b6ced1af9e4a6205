/*
 * Computes the numbers and yes-or-no facts by which stacks and the player's spells are judged. The
 * group measures walk the units by index, resolve each id and take the maximum from the unit's
 * soldier data. A null group ends these loops before they start, giving zero or false.
 */
#include "ai/Helpers/AiStackMeasures.h"

#include "Data/Units/IUsSoldier.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Server/Rules/UnitLookups.h"
#include "ai/Helpers/AiScenarioObjects.h"
#include "ai/Player/CAiContext.h"

#include <algorithm>
#include <cstdlib>

namespace
{
const CKelUnit* UnitAt(const IKelmoraObjectMap* map, const CKelUnitGroup* group, int index)
{
  return FindObjectAs<CKelUnit>(map, group->GetUnitId(index));
}

int MaxHitPoints(const CKelUnit* unit)
{
  const IUsSoldier* soldier = GetUnitSoldier(unit);
  return soldier != nullptr ? soldier->GetHitPoints() : 0;
}

int KnownSpellCount(const IKelmoraObjectMap* map, const CKelPlayer& player)
{
  const CPlayerKnownSpells* known = FindObjectAs<CPlayerKnownSpells>(map, player.GetKnownSpellsId());
  return known != nullptr ? static_cast<int>(known->Size()) : 0;
}
}

double HealingNeed(const IKelmoraObjectMap* map, const CKelUnitGroup* group)
{
  double need = 0.0;
  for (int i = 0; group != nullptr && i < group->GetUnitCount(map); ++i)
  {
    const CKelUnit* unit = UnitAt(map, group, i);
    const int most = MaxHitPoints(unit);
    // Also keeps the division below from a zero maximum, which MaxHitPoints gives when there is no
    // soldier data.
    if (unit == nullptr || most <= 0)
    {
      continue;
    }
    double lost = 1.0 - static_cast<double>(unit->GetHp()) / most;
    // A unit at 30 of 120 has lost 0.75, raised to 0.99 if it stands alone in front; at exactly
    // half it keeps 0.5.
    if (lost > 0.5 && IsSoleFrontUnit(map, i, group))
    {
      lost = 0.99;
    }
    need = std::max(need, lost);
  }
  return need;
}

bool IsSoleFrontUnit(const IKelmoraObjectMap* /*map*/, int index, const CKelUnitGroup* group)
{
  const CKelmoraID* unit = group != nullptr ? group->GetUnitId(index) : nullptr;
  if (unit == nullptr)
  {
    return false;
  }
  const int position = group->GetPosition(*unit);
  if (position != 0 && position != 2 && position != 4)
  {
    return false;
  }
  for (int other : {0, 2, 4})
  {
    const CKelmoraID* there = group->GetUnitIdAt(other);
    // The same id at a second front position is still the one unit, so it does not count as
    // company.
    if (other != position && there != nullptr && !(*there == *unit))
    {
      return false;
    }
  }
  return true;
}

int MissingHitPoints(const IKelmoraObjectMap* map, const CKelUnitGroup* group)
{
  int missing = 0;
  for (int i = 0; group != nullptr && i < group->GetUnitCount(map); ++i)
  {
    if (const CKelUnit* unit = UnitAt(map, group, i))
    {
      // Dead units count too, unlike in HasWoundedUnit.
      missing += MaxHitPoints(unit) - unit->GetHp();
    }
  }
  return missing;
}

int SpareItemSlots(const CKelStack& stack, const IKelmoraObjectMap* map)
{
  const CKelUnitGroupStack* group = stack.GetGroup();
  const CKelInventoryStack* inventory = stack.GetInventory();
  // Negative when the stack carries more items than it has units: 4 units with 6 items give -2.
  return (group != nullptr ? group->GetUnitCount(map) : 0) -
         (inventory != nullptr ? inventory->GetItemCount() : 0);
}

int SpellGap(const CAiContext& context)
{
  const CKelPlayerList* players = GetPlayerList(context.map);
  const CKelPlayer* own = context.Player();
  if (players == nullptr || own == nullptr)
  {
    return 0;
  }
  int total = 0;
  int count = 0;
  for (const CKelmoraID& id : *players)
  {
    if (const CKelPlayer* player = FindObjectAs<CKelPlayer>(context.map, &id))
    {
      total += KnownSpellCount(context.map, *player);
    }
    ++count;
  }
  // The average includes the player itself and drops its fraction: known counts of 5, 3 and 3 give
  // 3, so the player with 5 has a gap of -2.
  return (count > 0 ? total / count : 0) - KnownSpellCount(context.map, *own);
}

bool HasBagNear(const IKelmoraObjectMap* map, const GridPos& cell)
{
  for (const CKelBag* bag : AllBags(map))
  {
    // Each axis is tested on its own, so a bag 4 cells off both ways still counts: a square of 9
    // by 9 cells.
    if (std::abs(bag->GetPosition()->x - cell.x) <= 4 && std::abs(bag->GetPosition()->y - cell.y) <= 4)
    {
      return true;
    }
  }
  return false;
}

bool HasDeadUnit(const IKelmoraObjectMap* map, const CKelUnitGroup* group)
{
  for (int i = 0; group != nullptr && i < group->GetUnitCount(map); ++i)
  {
    const CKelUnit* unit = UnitAt(map, group, i);
    if (unit != nullptr && !unit->IsAlive())
    {
      return true;
    }
  }
  return false;
}

bool HasWoundedUnit(const IKelmoraObjectMap* map, const CKelUnitGroup* group)
{
  for (int i = 0; group != nullptr && i < group->GetUnitCount(map); ++i)
  {
    const CKelUnit* unit = UnitAt(map, group, i);
    // A dead unit is left to HasDeadUnit, so a group whose losses are all deaths is not wounded.
    if (unit != nullptr && unit->IsAlive() && unit->GetHp() < MaxHitPoints(unit))
    {
      return true;
    }
  }
  return false;
}
