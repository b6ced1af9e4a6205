/*
 * Keeps a list per thread of the objects whose members are running: a scope adds its address and
 * removes one entry at its end, so nested scopes on one object count separately.
 */
#include "Base/Shell/CMemberScope.h"

#include <algorithm>
#include <vector>

namespace
{
std::vector<const void*>& RunningMembers()
{
  thread_local std::vector<const void*> running;
  return running;
}
}

CMemberScope::CMemberScope(const void* address, int) : m_address(address)
{
  RunningMembers().push_back(address);
}

CMemberScope::~CMemberScope()
{
  std::vector<const void*>& running = RunningMembers();
  const auto last = std::find(running.rbegin(), running.rend(), m_address);
  // Stepping once before base() gives the forward iterator of the same element, the latest entry
  // for this address.
  if (last != running.rend())
    running.erase(std::next(last).base());
}

bool CMemberScope::IsRunningAt(const void* address)
{
  const std::vector<const void*>& running = RunningMembers();
  return address != nullptr && std::find(running.begin(), running.end(), address) != running.end();
}
