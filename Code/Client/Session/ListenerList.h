#pragma once

#include <algorithm>
#include <list>

// Lists of listeners that the client does not own.

// Appends the listener; false for null or one already listed.
template <class Listener> bool AddListener(std::list<Listener*>& list, Listener* listener)
{
  if (listener == nullptr || std::find(list.begin(), list.end(), listener) != list.end())
  {
    return false;
  }
  list.push_back(listener);
  return true;
}

// False when the listener is not listed.
template <class Listener> bool RemoveListener(std::list<Listener*>& list, Listener* listener)
{
  const auto at = std::find(list.begin(), list.end(), listener);
  if (at == list.end())
  {
    return false;
  }
  list.erase(at);
  return true;
}

// Calls f on each listener of a copy of the list, in order, skipping those
// that an earlier call removed: listeners may add or remove listeners
// during the walk.
template <class Listener, class F> void ForEachListener(const std::list<Listener*>& list, F&& f)
{
  const std::list<Listener*> copy = list;
  for (Listener* listener : copy)
  {
    if (std::find(list.begin(), list.end(), listener) != list.end())
    {
      f(listener);
    }
  }
}
