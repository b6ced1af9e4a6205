/*
 * Keeps the stacks still to move in a list sorted by falling key and hands out the front one.
 * Build fills the list through KeyOf and Insert, and Next counts a take but leaves the entry in
 * place. The same stack therefore comes back until Remove is called for it, which the caller must
 * do to get to the others.
 */
#include "ai/Isometric/CAiStackMoveOrder.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "ai/Helpers/AiOwnObjects.h"
#include "ai/Player/CAiContext.h"

#include <algorithm>

int CAiStackMoveOrder::KeyOf(const CAiContext& context, const CKelStack& stack)
{
  const AiLeaderKind kind = StackLeaderKind(context.map, stack);
  // A noble in a city with a dead leader gets 110 + 5 + 1 = 116, still below a summoned leader's
  // 120: the bonuses add up to 6 at most, less than the gap of 10.
  int key = kind == AiLeaderKind::Summoned ? 120 : kind == AiLeaderKind::Noble ? 110 : 100;
  if (StackLeaderIsRodPlanter(context.map, stack))
  {
    key -= 10;
  }
  if (stack.GetInsideId() != nullptr)
  {
    key += 5;
  }
  if (!stack.IsLeaderAlive(context.map))
  {
    key += 1;
  }
  return key;
}

void CAiStackMoveOrder::Build(const CAiContext& context)
{
  // Also discards the take counters of the previous turn.
  m_entries.clear();
  for (const CKelStack* stack : OwnStacks(context))
  {
    if (!stack->IsAiIgnored())
    {
      Insert(*stack->GetId(), KeyOf(context, *stack));
    }
  }
}

void CAiStackMoveOrder::Insert(const CKelmoraID& stackId, int key)
{
  // Finds the first key not above the new one: 105 put into 110, 100 lands between them.
  const auto at =
      std::find_if(m_entries.begin(), m_entries.end(), [key](const Entry& e) { return e.key <= key; });
  m_entries.insert(at, Entry{stackId, key, 0});
}

CKelStack* CAiStackMoveOrder::Next(const CAiContext& context)
{
  while (!m_entries.empty())
  {
    Entry& first = m_entries.front();
    if (CKelStack* stack = FindObjectAs<CKelStack>(context.map, &first.stackId))
    {
      // Counted before the return, so the counter reads 1 during the first take.
      ++first.counter;
      return stack;
    }
    // The entry's object no longer exists, so it is dropped and the next one tried.
    m_entries.erase(m_entries.begin());
  }
  return nullptr;
}

int CAiStackMoveOrder::GetMoveCounter(const CKelmoraID& stackId) const
{
  const auto it =
      std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.stackId == stackId; });
  // An unknown or removed stack reads as 0, the same as one not yet taken.
  return it != m_entries.end() ? it->counter : 0;
}

void CAiStackMoveOrder::Remove(const CKelmoraID& stackId)
{
  std::erase_if(m_entries, [&](const Entry& e) { return e.stackId == stackId; });
}
