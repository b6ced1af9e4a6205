/*
 * Keeps deferred deletions in one list and runs them in the order they were queued.
 */
#include "Base/Shell/DeleteLater.h"

#include <utility>
#include <vector>

namespace
{
std::vector<std::function<void()>>& Pending()
{
  static auto* pending = new std::vector<std::function<void()>>;
  return *pending;
}
}

void DeleteLater(std::function<void()> deletion)
{
  if (deletion)
    Pending().push_back(std::move(deletion));
}

std::size_t DrainDeleteLater()
{
  std::size_t ran = 0;
  while (!Pending().empty())
  {
    std::vector<std::function<void()>> batch;
    // Swapping the list out first lets a deletion queue more without disturbing this loop; the
    // outer loop then runs those too.
    batch.swap(Pending());
    for (auto& deletion : batch)
    {
      deletion();
      ++ran;
    }
  }
  return ran;
}

std::size_t PendingDeletes()
{
  return Pending().size();
}
