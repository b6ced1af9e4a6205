#include "ClassicSpreadHeap.h"
#include "Server/Rules/CSpreadQueue.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace
{
using zvtest::ClassicSpreadHeap;

// Each entry's cell x names it; the distances decide the order, and equal
// distances come out in the order the classic heap algorithms give.
std::vector<int> DrainNames(const std::vector<int>& distances)
{
  ClassicSpreadHeap heap;
  for (int name = 0; name < static_cast<int>(distances.size()); ++name)
  {
    heap.Push({distances[static_cast<std::size_t>(name)], {name, 0}});
  }
  std::vector<int> names;
  while (!heap.IsEmpty())
  {
    names.push_back(heap.Pop().cell.x);
  }
  return names;
}

TEST(SpreadQueue, TheClassicHeapGivesNearestFirstAndTiesInItsOwnOrder)
{
  const struct
  {
    std::vector<int> distances;
    std::vector<int> names;
  } cases[] = {
      {{}, {}},
      {{5}, {0}},
      {{3, 1, 2}, {1, 2, 0}},
      // Equal entries: the root first, then the right child's before the left's.
      {{2, 2, 2, 2}, {0, 2, 1, 3}},
      {{2, 2, 2, 2, 3, 3, 3}, {0, 2, 1, 3, 5, 6, 4}},
      {{4, 3, 2, 1, 1, 2, 3, 4}, {3, 4, 5, 2, 1, 6, 0, 7}},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(DrainNames(c.distances), c.names) << ::testing::PrintToString(c.distances);
  }
}

std::string Text(const CSpreadQueue::Entry& entry)
{
  return std::to_string(entry.distance) + ":" + std::to_string(entry.cell.x) + "," +
         std::to_string(entry.cell.y);
}

// Runs of pushes one step beyond the entry popped last and runs of pops, as
// a spread makes them (a spread pushes up to four cells after a pop, and
// pops many where cells were seen or refused), given to the queue and to
// the classic heap: every pop gives the same entry. Small starting room
// makes the queue grow; long pop runs empty the far entries at the end of
// the heap before the near ones, and the queue itself.
TEST(SpreadQueue, PopsWhatTheClassicHeapPops)
{
  std::mt19937 random(11);
  for (int run = 0; run < 400; ++run)
  {
    const int centre = 1 + run % 5;
    CSpreadQueue queue(centre, 1 + run % 7);
    ClassicSpreadHeap heap;
    int lastPopped = centre;
    const int maxPushes = 1 + run % 6;
    const int maxPops = 1 + run % 9;
    const int rounds = 20 + static_cast<int>(random() % 400);
    for (int round = 0; round < rounds; ++round)
    {
      const int pushes = static_cast<int>(random() % static_cast<unsigned>(maxPushes + 1));
      for (int i = 0; i < pushes; ++i)
      {
        const MapPosition cell{static_cast<int>(random() % 256), static_cast<int>(random() % 256)};
        queue.Push(cell);
        heap.Push({lastPopped + 1, cell});
      }
      const int pops = 1 + static_cast<int>(random() % static_cast<unsigned>(maxPops));
      for (int i = 0; i < pops && !heap.IsEmpty(); ++i)
      {
        ASSERT_FALSE(queue.IsEmpty()) << "run " << run << " round " << round;
        const CSpreadQueue::Entry expected = heap.Pop();
        const CSpreadQueue::Entry popped = queue.Pop();
        ASSERT_EQ(Text(popped), Text(expected)) << "run " << run << " round " << round;
        lastPopped = popped.distance;
      }
      ASSERT_EQ(queue.IsEmpty(), heap.IsEmpty()) << "run " << run << " round " << round;
    }
  }
}
}
