/*
 * Checks two ways of putting off a deletion: a registry that holds removed handlers until its walk
 * ends, and a list that works through its entries when drained. Handlers append their id to a log
 * when run and the negated id when destroyed. The order of the log therefore shows when each
 * deletion took place.
 */
#include "Base/Shell/DeleteLater.h"
#include "Base/Shell/CHandlerRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
struct SHandler
{
  SHandler(std::vector<int>& log, int id) : m_log(log), m_id(id) {}
  ~SHandler() { m_log.push_back(-m_id); }
  // Runs with the registry; removes the given ids (itself among them) and
  // then still touches its own members, as a handler that closes its owner
  // does.
  bool Run(CHandlerRegistry<SHandler>& registry)
  {
    for (int id : m_removes)
      registry.Remove(id);
    m_log.push_back(m_id);
    return true;
  }

  std::vector<int>& m_log;
  int m_id;
  std::vector<int> m_removes;
};
}

TEST(DeleteLater, HandlersRemovedDuringAWalkGoWhenTheWalkEnds)
{
  std::vector<int> log;
  CHandlerRegistry<SHandler> registry;
  auto* first = new SHandler(log, 1);
  first->m_removes = {1, 2};
  registry.Add(1, first);
  registry.Add(2, new SHandler(log, 2));
  registry.Add(3, new SHandler(log, 3));
  const int called = registry.Walk([&](SHandler* handler) { return handler->Run(registry); });
  EXPECT_EQ(called, 2) << "the removed second handler is not called";
  // Handler 1 removes itself and 2, then still logs 1; handler 2 is skipped and 3 runs. The two
  // deletions follow in the order of removal.
  EXPECT_EQ(log, (std::vector<int>{1, 3, -1, -2}));
  EXPECT_FALSE(registry.Contains(1));
  registry.Remove(3);
  EXPECT_EQ(log.back(), -3) << "outside a walk removal deletes at once";
}

TEST(DeleteLater, TheListRunsInOrderAndTakesWhatItsDeletionsQueue)
{
  std::vector<int> log;
  DeleteLater(new SHandler(log, 1));
  DeleteLater(std::function<void()>(
      [&log]
      {
        log.push_back(2);
        DeleteLater(new SHandler(log, 3));
      }));
  DeleteLater(static_cast<SHandler*>(nullptr));
  EXPECT_EQ(PendingDeletes(), 2u);
  // Two entries were pending, yet three run, because the second queues handler 3 during the drain.
  EXPECT_EQ(DrainDeleteLater(), 3u);
  EXPECT_EQ(log, (std::vector<int>{-1, 2, -3}));
  EXPECT_EQ(PendingDeletes(), 0u);
}
