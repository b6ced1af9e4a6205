/*
 * Spends one budget on spells against enemy stacks, then on the stack that blocks the way, and
 * last on healing the player's own stacks in the field. Each target goes through
 * TryCastCategories, TryCastCategory and TryCastSpell, and the first spell cast ends the search,
 * so a target gets at most one spell per call. The budget is passed down by pointer and shrinks
 * with each cast, which makes the order of the three stages their priority.
 */
#include "ai/Managers/CAiSpellCast.h"

#include "Base/Random.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/World/CAiAttitudes.h"
#include "Data/World/SpellTraits.h"
#include "Data/World/TStrategicSpell.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Server/Actions/CServerActions.h"
#include "Server/Rules/CastCheckCodes.h"
#include "Server/Rules/Owners.h"
#include "Server/Rules/SpellChecks.h"
#include "ai/Evaluation/DangerLists.h"
#include "ai/Helpers/AiBudgets.h"
#include "ai/Helpers/AiOwnObjects.h"
#include "ai/Player/CAiContext.h"

#include <algorithm>
#include <deque>

namespace
{
// Each item goes to one end by chance. Two items come out in either order, but longer lists are
// not mixed evenly: if Random(2) is even, the last of four items comes first half of the time, and
// the first item one time in eight.
template <class T> std::vector<T> ShuffleFrontOrBack(const std::vector<T>& items)
{
  std::deque<T> shuffled;
  for (const T& item : items)
  {
    if (Random(2) != 0)
    {
      shuffled.push_front(item);
    }
    else
    {
      shuffled.push_back(item);
    }
  }
  return std::vector<T>(shuffled.begin(), shuffled.end());
}

// A spell tagged for a race is meant for the computer players of that
// race: the tag names the caster, whoever the target is.
bool RaceAllows(const LAiSpellCategory& aiCategory, const LRaceCategory* race)
{
  // An unknown race is refused, while a known race outside the four pairs below is allowed any
  // tag. The tags for none and for all are dealt with by the caller beforehand.
  if (race == nullptr)
  {
    return false;
  }
  const std::pair<const LRaceCategory*, const LAiSpellCategory*> pairs[] = {
      {&LRaceCategory::L_HUMAN, &LAiSpellCategory::L_AIS_HUMAN},
      {&LRaceCategory::L_DWARF, &LAiSpellCategory::L_AIS_DWARF},
      {&LRaceCategory::L_UNDEAD, &LAiSpellCategory::L_AIS_UNDEAD},
      {&LRaceCategory::L_HERETIC, &LAiSpellCategory::L_AIS_HERETIC}};
  for (const auto& pair : pairs)
  {
    if (*race == *pair.first)
    {
      return aiCategory == *pair.second;
    }
  }
  return true;
}

// The cell the spell goes to, or none.
std::optional<MapPosition> CastCell(CAiContext& context, const TStrategicSpell& spell,
                                    const CKelStack* ownStack, const MapPosition& target)
{
  switch (GetSpellTraits(spell.GetCategory()).aiCell)
  {
  // Collects the ring cells the spell may be cast on and takes one by chance. CheckSpellCast is
  // the sole filter: for a target at {1, 1} the first cell offered is {-1, 1}.
  case SpellAiCell::kAroundTarget:
  {
    std::vector<MapPosition> cells;
    for (const MapPosition& offset : SummonRing())
    {
      const MapPosition cell{target.x + offset.x, target.y + offset.y};
      if (CheckSpellCast(*spell.GetId(), context.player, cell, context.map) == kCastAllowed)
      {
        cells.push_back(cell);
      }
    }
    cells = ShuffleFrontOrBack(cells);
    return cells.empty() ? std::nullopt : std::optional<MapPosition>(cells.front());
  }
  case SpellAiCell::kTarget:
    return target;
  // Needs a stack of the caster; CastSpellsAt passes null, so such spells find no cell there and
  // are not cast.
  case SpellAiCell::kOwnStack:
    return ownStack != nullptr ? std::optional<MapPosition>(*ownStack->GetPosition()) : std::nullopt;
  case SpellAiCell::kNone:
    break;
  }
  return std::nullopt;
}

bool TryCastSpell(CCurrency* budget, CAiContext& context, const CKelmoraID& spellId,
                  const CKelStack* ownStack, const MapPosition& target)
{
  const TStrategicSpell* spell = GetGlobalSpell(spellId);
  const CKelPlayer* player = context.Player();
  if (spell == nullptr || player == nullptr || player->GetLordId() == nullptr ||
      spell->GetAiCategory() == LAiSpellCategory::L_AIS_NONE)
  {
    return false;
  }
  // The tag for all skips the race test, which knows nothing of that tag and would refuse it for
  // the four listed races.
  if (!(spell->GetAiCategory() == LAiSpellCategory::L_AIS_ALL) &&
      !RaceAllows(spell->GetAiCategory(), GetPlayerRaceCategory(context.player, context.map)))
  {
    return false;
  }
  const std::optional<MapPosition> cell = CastCell(context, *spell, ownStack, target);
  const CCurrency* cost = spell->GetCastingCost(*player->GetLordId());
  // The cell is checked again because the target and own stack cases return theirs untested. The
  // cost is the price for this player's lord, and a spell without one is not cast.
  if (!cell || cost == nullptr || budget->IsAnyLess(*cost) ||
      CheckSpellCast(spellId, context.player, *cell, context.map) != kCastAllowed)
  {
    return false;
  }
  context.actions->SpellCast(context.player, spellId, *cell);
  *budget -= *cost;
  char text[CCurrency::kTextSize];
  context.logs->Write("\tAi casted %s costing %s", spell->GetName(), cost->ToString(text));
  return true;
}

bool TryCastCategory(CCurrency* budget, CAiContext& context, const CKelStack* ownStack,
                     const MapPosition& target, const LSpellCategory& category, bool sortByLevel)
{
  const CPlayerKnownSpells* known = GetPlayerKnownSpells(context.Player(), context.map);
  if (known == nullptr)
  {
    return false;
  }
  std::vector<CKelmoraID> spells;
  for (const CKelmoraID& id : *known)
  {
    const TStrategicSpell* spell = GetGlobalSpell(id);
    if (spell != nullptr && spell->GetCategory() == category)
    {
      spells.push_back(id);
    }
  }
  // Swaps each place with a random one at or before it, which relies on Random(i) staying within 0
  // and i - 1.
  for (std::size_t i = spells.size(); i > 1; --i)
  {
    std::swap(spells[i - 1], spells[static_cast<std::size_t>(Random(static_cast<int>(i)))]);
  }
  // The stable sort keeps the shuffled order among equals: levels 2, 5, 5, 3 become 5, 5, 3, 2,
  // with chance deciding which 5 is tried first. The comparator needs no null check, as the ids
  // were filtered above.
  if (sortByLevel)
  {
    std::stable_sort(spells.begin(), spells.end(),
                     [](const CKelmoraID& a, const CKelmoraID& b)
                     { return GetGlobalSpell(a)->GetLevel() > GetGlobalSpell(b)->GetLevel(); });
  }
  // Stops at the first spell cast; a spell that is refused or too dear lets the next, perhaps
  // cheaper, one try.
  return std::any_of(spells.begin(), spells.end(),
                     [&](const CKelmoraID& spell)
                     { return TryCastSpell(budget, context, spell, ownStack, target); });
}

// A stack in a fortification is aimed at through the corner cell of that fortification; one inside
// anything else keeps its own position.
MapPosition StackCellForDistance(const IKelmoraObjectMap* map, const CKelStack& stack)
{
  if (stack.GetInsideId() != nullptr && FindObjectAs<CFortification>(map, stack.GetInsideId()) != nullptr)
  {
    return GetFortificationCorner(*stack.GetInsideId(), map);
  }
  return *stack.GetPosition();
}
}

// The 16 cells on the edge of the 5 by 5 square around a target, so a summoned stack leaves the
// adjacent cells free. The list is built once and the reference stays valid.
const std::vector<MapPosition>& SummonRing()
{
  static const std::vector<MapPosition> ring = {{-2, 0}, {-2, 1},  {-2, 2},  {-1, 2}, {0, 2},  {1, 2},
                                                {2, 2},  {2, 1},   {2, 0},   {2, -1}, {2, -2}, {1, -2},
                                                {0, -2}, {-1, -2}, {-2, -2}, {-2, -1}};
  return ring;
}

// A later category is tried only when the earlier ones cast nothing, so the order given is the
// order of preference.
bool TryCastCategories(CCurrency* budget, CAiContext& context, const CKelStack* ownStack,
                       const MapPosition& target, const std::vector<const LSpellCategory*>& categories,
                       bool sortByLevel)
{
  return std::any_of(categories.begin(), categories.end(),
                     [&](const LSpellCategory* category)
                     { return TryCastCategory(budget, context, ownStack, target, *category, sortByLevel); });
}

void CAiSpellCast::Prepare(CAiContext* context)
{
  CAiManage::Prepare(context);
  RebuildEnemyStackList(context->map, context->player, &m_enemies);
}

bool CAiSpellCast::IsNearOwnObject(const CKelStack& stack) const
{
  const CKelmoraPlan* plan = GetKelmoraPlan(m_context->map);
  const CScenarioInfo* info = GetScenarioInfo(m_context->map);
  if (plan == nullptr || info == nullptr)
  {
    return false;
  }
  // Rolled anew for each call, from 5 to 8 cells, so the same stack may count as near at one call
  // and not at another.
  const int reach = Random(4) + 5;
  const int last = info->GetMapSize() - 1;
  const MapPosition centre = *stack.GetPosition();
  // The square is cut at the map's edges: on a map of 48, a centre at x 3 with reach 6 scans x
  // from 0 to 9.
  for (int y = std::max(centre.y - reach, 0); y <= std::min(centre.y + reach, last); ++y)
  {
    for (int x = std::max(centre.x - reach, 0); x <= std::min(centre.x + reach, last); ++x)
    {
      const CKelmoraID* city = plan->FindObjectAt({x, y}, CFortification::kIdType);
      const CFortification* fortification = FindObjectAs<CFortification>(m_context->map, city);
      if (fortification != nullptr && fortification->GetOwnerId() != nullptr &&
          *fortification->GetOwnerId() == m_context->player)
      {
        return true;
      }
      const CKelStack* own =
          FindObjectAs<CKelStack>(m_context->map, plan->FindObjectAt({x, y}, CKelStack::kIdType));
      // Own stacks that the computer player ignores draw no protection, unlike a city, which
      // counts whenever its owner matches.
      if (own != nullptr && own->GetOwnerId() != nullptr && *own->GetOwnerId() == m_context->player &&
          !own->IsAiIgnored())
      {
        return true;
      }
    }
  }
  return false;
}

void CAiSpellCast::CastSpellsAt(const CKelStack& stack, CCurrency* budget)
{
  // The order of summoning and attacking is left to chance, and the second is a fallback for when
  // the first casts nothing.
  const std::vector<const LSpellCategory*> categories = ShuffleFrontOrBack(
      std::vector<const LSpellCategory*>{&LSpellCategory::L_SUMMON, &LSpellCategory::L_ATTACK});
  TryCastCategories(budget, *m_context, nullptr, StackCellForDistance(m_context->map, stack), categories,
                    true);
}

void CAiSpellCast::HealFieldStacks(CCurrency* budget)
{
  for (const CKelStack* stack : OwnStacks(*m_context))
  {
    // Stacks inside a city are left to CAiHealRevive. The stack is passed both as own stack and
    // through its position as target, so either kind of healing spell finds its cell.
    if (stack->GetInsideId() == nullptr && !stack->IsAiIgnored() && stack->IsLeaderAlive(m_context->map) &&
        CountMissingHitPoints(m_context->map, *stack) > 0)
    {
      TryCastCategories(budget, *m_context, stack, *stack->GetPosition(), {&LSpellCategory::L_HEAL}, true);
    }
  }
}

bool CAiSpellCast::Step()
{
  const CAiAttitudes* attitudes = m_context->Attitudes();
  CCurrency budget = ComputeBudget(
      *m_context, attitudes ? attitudes->GetBudget(AiBudget::SpellCast).Get() : 0, "Spell casting budget");
  SortByDanger(&m_enemies);
  // Walks the sorted list from the back, the opposite end from the one the city managers start at.
  for (auto entry = m_enemies.rbegin(); entry != m_enemies.rend(); ++entry)
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(m_context->map, &entry->id);
    // The list dates from Prepare, so a stack may be gone by now and its id then finds nothing.
    if (stack == nullptr || stack->IsInvisible())
    {
      continue;
    }
    const CKelUnit* leader = stack->FindLeader(m_context->map);
    const IUsUnit* type = leader != nullptr ? leader->GetUnitType() : nullptr;
    const bool summoned =
        type != nullptr && type->GetCategory() != nullptr && *type->GetCategory() == LUnitCategory::L_SUMMON;
    // The cheap summon test comes first and spares the scan of the map. Allied stacks are never
    // targeted here.
    if (!summoned && IsNearOwnObject(*stack) &&
        !ArePlayersAllied(m_context->map, &m_context->player, stack->GetOwnerId()))
    {
      CastSpellsAt(*stack, &budget);
    }
  }
  // The blocking stack needs to exist and be visible, but neither its distance nor its leader
  // matters, so it may receive a second spell after the loop above.
  if (const std::optional<CKelmoraID> first = m_context->blocking.First())
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(m_context->map, &*first);
    if (stack != nullptr && !stack->IsInvisible())
    {
      CastSpellsAt(*stack, &budget);
    }
  }
  HealFieldStacks(&budget);
  return true;
}
