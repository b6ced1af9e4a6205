#include "Server/Rules/CSpreadQueue.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Each entry's cell x names it; the distances decide the order, and equal
// distances come out in the order the classic heap algorithms give.
std::vector<int> DrainNames(const std::vector<int>& distances)
{
  CSpreadQueue queue(distances.size());
  for (int name = 0; name < static_cast<int>(distances.size()); ++name)
  {
    queue.Push({distances[static_cast<std::size_t>(name)], {name, 0}});
  }
  std::vector<int> names;
  while (!queue.IsEmpty())
  {
    names.push_back(queue.Pop().cell.x);
  }
  return names;
}

TEST(SpreadQueue, NearestFirstAndTiesInTheHeapsOwnOrder)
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
}
