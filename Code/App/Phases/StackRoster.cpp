/*
 * Keeps the player's stacks in a vector whose order decides which one Next offers. The other
 * methods look an entry up by its id through Find, and the setters do nothing for a stack that is
 * not in the roster. A destination with x = -1 means that none is set; ClearDestination and
 * AdvancePath put that mark back.
 */
#include "App/Phases/StackRoster.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"

#include <algorithm>

void StackRoster::Fill(const CKelStackList& stacks, const IKelmoraObjectMap* objectMap,
                       const CKelmoraID& player)
{
  for (const CKelmoraID& id : stacks)
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(objectMap, &id);
    // Skipping stacks already present lets Fill run again without losing their done flags and
    // paths; new ones go to the end.
    if (stack == nullptr || stack->GetOwnerId() == nullptr || !(*stack->GetOwnerId() == player) ||
        Contains(id))
      continue;
    Entry entry;
    entry.stack = id;
    m_entries.push_back(std::move(entry));
  }
}

void StackRoster::Remove(const CKelmoraID& stack)
{
  std::erase_if(m_entries, [&](const Entry& entry) { return entry.stack == stack; });
}

void StackRoster::ClearDone()
{
  for (Entry& entry : m_entries)
    entry.done = false;
}

int StackRoster::CountNotDone() const
{
  return static_cast<int>(
      std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.done; }));
}

bool StackRoster::IsDone(const CKelmoraID& stack) const
{
  const Entry* entry = Find(stack);
  return entry != nullptr && entry->done;
}

void StackRoster::SetDone(const CKelmoraID& stack, bool done)
{
  if (Entry* entry = Find(stack))
    entry->done = done;
}

std::optional<CKelmoraID> StackRoster::Next(const CKelmoraID* after) const
{
  const std::size_t count = m_entries.size();
  std::size_t start = 0;
  if (after != nullptr)
  {
    for (std::size_t i = 0; i < count; ++i)
    {
      if (m_entries[i].stack == *after)
      {
        // May equal count when the last entry matches; the remainder below brings it back to 0.
        start = i + 1;
        break;
      }
    }
  }
  // With entries A, B, C and B given, the order tried is C, A, B, so the given stack comes back if
  // it alone is not done. An empty roster never enters the loop, which also avoids a remainder by
  // zero.
  for (std::size_t step = 0; step < count; ++step)
  {
    const Entry& entry = m_entries[(start + step) % count];
    if (!entry.done)
      return entry.stack;
  }
  return std::nullopt;
}

void StackRoster::SetDestination(const CKelmoraID& stack, const MapPosition& cell,
                                 const std::vector<CPathPoint>& path)
{
  if (Entry* entry = Find(stack))
  {
    entry->destination = cell;
    entry->path = path;
  }
}

void StackRoster::ClearDestination(const CKelmoraID& stack)
{
  if (Entry* entry = Find(stack))
  {
    entry->destination = MapPosition{-1, -1};
    entry->path.clear();
  }
}

std::optional<StackRoster::Destination> StackRoster::GetDestination(const CKelmoraID& stack) const
{
  const Entry* entry = Find(stack);
  if (entry == nullptr || entry->destination.x == -1)
    return std::nullopt;
  // Returns copies, so later changes to the roster do not reach a Destination already handed out.
  return Destination{entry->destination, entry->path};
}

bool StackRoster::AdvancePath(const CKelmoraID& stack, const MapPosition& reached)
{
  Entry* entry = Find(stack);
  if (entry == nullptr)
    return false;
  const auto on =
      std::find_if(entry->path.begin(), entry->path.end(),
                   [&](const CPathPoint& point) { return point.x == reached.x && point.y == reached.y; });
  // A cell off the path leaves both the path and the destination as they were.
  if (on == entry->path.end())
    return false;
  // The reached cell goes too: with the path (3,3), (4,4), (5,5), reaching (4,4) leaves (5,5), and
  // reaching that one empties the path.
  entry->path.erase(entry->path.begin(), on + 1);
  if (entry->path.empty())
    entry->destination = MapPosition{-1, -1};
  return true;
}

// The pointer goes into the vector, so it must not be kept across Fill or Remove, which can move
// the entries.
StackRoster::Entry* StackRoster::Find(const CKelmoraID& stack)
{
  const auto it =
      std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.stack == stack; });
  return it != m_entries.end() ? &*it : nullptr;
}

const StackRoster::Entry* StackRoster::Find(const CKelmoraID& stack) const
{
  // Casting const away is harmless because the other overload changes nothing; the result is const
  // again on return.
  return const_cast<StackRoster*>(this)->Find(stack);
}
