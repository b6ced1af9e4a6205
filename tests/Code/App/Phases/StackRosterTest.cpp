/*
 * Checks the stack roster against a real scenario: how it is filled for one player, how Next walks
 * the stacks not yet done, and how a stored path shrinks as its stack moves. The fixture fills
 * m_roster and copies its ids into m_ids, and the tests then name stacks by their index in that
 * copy.
 */
#include "SampleScenario.h"

#include "App/Phases/StackRoster.h"
#include "Scenario/Stacks/CKelStackList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace
{
// The human lord's stacks of the sample, with two more handed over, in a
// roster: at least three entries.
class StackRosterTest : public testing::Test
{
protected:
  // Each ASSERT stops the set-up at the first failure, and the test body is then skipped, so the
  // tests may use m_map and the first three ids unchecked.
  void SetUp() override
  {
    m_map = zvtest::LoadSampleSkirmish();
    ASSERT_NE(m_map, nullptr);
    m_player = zvtest::PlayerOfRace(*m_map, true);
    ASSERT_EQ(zvtest::HandOverStacks(*m_map, m_player, 2).size(), 2u);
    m_roster.Fill(*GetStackList(m_map.get()), m_map.get(), m_player);
    for (const StackRoster::Entry& entry : m_roster.GetEntries())
      m_ids.push_back(entry.stack);
    ASSERT_GE(m_ids.size(), 3u);
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
  CKelmoraID m_player;
  StackRoster m_roster;
  // A copy taken once in SetUp, so its indexes stay valid after a test removes an entry from the
  // roster.
  std::vector<CKelmoraID> m_ids;
};

TEST_F(StackRosterTest, FillTakesOnlyThePlayersStacksOnceInListOrder)
{
  const CKelmoraID other = zvtest::PlayerOfRace(*m_map, false);
  // Filling the same roster a second time must leave the count unchanged: entries are replaced,
  // not appended.
  m_roster.Fill(*GetStackList(m_map.get()), m_map.get(), m_player);
  EXPECT_EQ(m_roster.GetEntries().size(), m_ids.size());
  // List order is ascending id order here.
  EXPECT_TRUE(std::is_sorted(m_ids.begin(), m_ids.end()));
  StackRoster others;
  others.Fill(*GetStackList(m_map.get()), m_map.get(), other);
  for (const StackRoster::Entry& entry : others.GetEntries())
    EXPECT_FALSE(m_roster.Contains(entry.stack));
  m_roster.Remove(m_ids[1]);
  EXPECT_FALSE(m_roster.Contains(m_ids[1]));
  // Removing one stack that was not done lowers the count by exactly one.
  EXPECT_EQ(m_roster.CountNotDone(), static_cast<int>(m_ids.size()) - 1);
}

// Next searches after the given stack to the end, then from the start.
TEST_F(StackRosterTest, NextSkipsDoneStacksAndWraps)
{
  const int last = static_cast<int>(m_ids.size()) - 1;
  struct Case
  {
    const char* what;
    std::vector<int> done;
    int after;    // -1: none, -2: a stack outside the roster
    int expected; // -1: none
  };
  // The numbers index m_ids. For example, with stack 0 done and the search starting after the
  // last, Next wraps to 0, skips it and answers 1.
  const Case cases[] = {
      {"from nothing, the first", {}, -1, 0},
      {"after the first, the second", {}, 0, 1},
      {"after the last, wraps to the first", {}, last, 0},
      {"a done stack is skipped", {1}, 0, 2},
      {"wrapping skips the done first stack", {0}, last, 1},
      {"an unknown stack starts from the first", {0}, -2, 1},
      {"the only stack not done is found after itself", {0, 2}, 1, 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    // The roster is shared by all rows, so the marks of the previous row must go first.
    m_roster.ClearDone();
    for (int index : c.done)
      m_roster.SetDone(m_ids[static_cast<std::size_t>(index)], true);
    // The roster may hold more than three stacks. Marking those from index 3 on leaves stack 1 as
    // the only one not done, so the search has to come round to its own starting point.
    if (c.done == std::vector<int>{0, 2})
      for (std::size_t i = 3; i < m_ids.size(); ++i)
        m_roster.SetDone(m_ids[i], true);
    // Makes an id outside the roster from a real one by overwriting the four characters from index
    // 6, as X005TA0088 would become X005TAfffe. The terminator behind them stays in place.
    char text[16] = {};
    m_ids[0].ToString(text);
    std::memcpy(text + 6, "fffe", 4);
    const CKelmoraID outside(text);
    const CKelmoraID* after = c.after == -1   ? nullptr
                              : c.after == -2 ? &outside
                                              : &m_ids[static_cast<std::size_t>(c.after)];
    const std::optional<CKelmoraID> next = m_roster.Next(after);
    // Stops here on an empty answer, since the next line dereferences it.
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(*next, m_ids[static_cast<std::size_t>(c.expected)]);
  }
}

TEST_F(StackRosterTest, NextAnswersNoneWhenEveryStackIsDoneAndClearDoneResets)
{
  for (const CKelmoraID& id : m_ids)
    m_roster.SetDone(id, true);
  EXPECT_EQ(m_roster.CountNotDone(), 0);
  // The search ends without an answer both from a given stack and from none, rather than circling
  // or returning its starting point.
  EXPECT_FALSE(m_roster.Next(&m_ids[0]).has_value());
  EXPECT_FALSE(m_roster.Next(nullptr).has_value());
  m_roster.ClearDone();
  EXPECT_EQ(m_roster.CountNotDone(), static_cast<int>(m_ids.size()));
  EXPECT_FALSE(m_roster.IsDone(m_ids[0]));
}

TEST_F(StackRosterTest, AdvancePathDropsTheCellsUpToTheReachedOne)
{
  const std::vector<CPathPoint> path{{1, 1, 2}, {2, 2, 4}, {3, 3, 6}};
  struct Case
  {
    const char* what;
    MapPosition reached;
    bool onPath;
    std::vector<CPathPoint> rest;
    bool destinationKept;
  };
  // Reaching {2, 2} drops the first two points and leaves {3, 3, 6}. Reaching the last point
  // leaves no path, and the destination goes with it.
  const Case cases[] = {
      {"the first cell", {1, 1}, true, {{2, 2, 4}, {3, 3, 6}}, true},
      {"a middle cell", {2, 2}, true, {{3, 3, 6}}, true},
      {"the destination empties the path", {3, 3}, true, {}, false},
      {"a cell off the path changes nothing", {9, 9}, false, path, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    // AdvancePath changes the stored path, so every row starts again from the full one.
    m_roster.SetDestination(m_ids[0], MapPosition{3, 3}, path);
    EXPECT_EQ(m_roster.AdvancePath(m_ids[0], c.reached), c.onPath);
    const std::optional<StackRoster::Destination> destination = m_roster.GetDestination(m_ids[0]);
    ASSERT_EQ(destination.has_value(), c.destinationKept);
    if (destination)
    {
      EXPECT_EQ(destination->cell, (MapPosition{3, 3}));
      EXPECT_EQ(destination->path, c.rest);
    }
  }
  m_roster.SetDestination(m_ids[0], MapPosition{3, 3}, path);
  m_roster.ClearDestination(m_ids[0]);
  EXPECT_FALSE(m_roster.GetDestination(m_ids[0]).has_value());
  // Stack 1 was never given a destination, so this also shows that destinations are kept per
  // stack.
  EXPECT_FALSE(m_roster.GetDestination(m_ids[1]).has_value());
}
}
