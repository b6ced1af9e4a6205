#pragma once

#include <map>
#include <utility>
#include <vector>

// Handlers of one kind under their registration ids, owned by the registry.
// A walk calls them in ascending id and looks up the next handler only after
// the current one returns, so a handler may remove itself or any other
// handler of the registry while it runs (a handler removed during a walk is
// deleted when the outermost walk ends, never while it runs), and handlers
// added during a walk (whose ids sort after every current id) are reached in
// the same walk.
template <class Handler> class CHandlerRegistry
{
public:
  CHandlerRegistry() = default;
  CHandlerRegistry(const CHandlerRegistry&) = delete;
  CHandlerRegistry& operator=(const CHandlerRegistry&) = delete;
  ~CHandlerRegistry()
  {
    Clear();
    DeleteRemoved();
  }

  // False (and the caller keeps the handler) when the id is taken.
  bool Add(int id, Handler* handler) { return m_handlers.emplace(id, handler).second; }
  bool Contains(int id) const { return m_handlers.count(id) != 0; }
  Handler* Find(int id) const
  {
    auto it = m_handlers.find(id);
    return it == m_handlers.end() ? nullptr : it->second;
  }
  bool IsEmpty() const { return m_handlers.empty(); }

  // Deletes the handler of the id; an unknown id does nothing.
  void Remove(int id)
  {
    auto it = m_handlers.find(id);
    if (it == m_handlers.end())
      return;
    Handler* handler = it->second;
    m_handlers.erase(it);
    if (m_walks > 0)
      m_removed.push_back(handler);
    else
      delete handler;
  }

  void Clear()
  {
    while (!m_handlers.empty())
      Remove(m_handlers.begin()->first);
  }

  // Calls visit(handler) for each handler in ascending id; answers how many
  // were called. visit returns false to stop the walk.
  template <class Visit> int Walk(Visit visit)
  {
    int called = 0;
    ++m_walks;
    auto it = m_handlers.begin();
    while (it != m_handlers.end())
    {
      const int id = it->first;
      ++called;
      if (!visit(it->second))
        break;
      it = m_handlers.upper_bound(id);
    }
    if (--m_walks == 0)
      DeleteRemoved();
    return called;
  }

private:
  void DeleteRemoved()
  {
    std::vector<Handler*> removed;
    removed.swap(m_removed);
    for (Handler* handler : removed)
      delete handler;
  }

  std::map<int, Handler*> m_handlers;
  std::vector<Handler*> m_removed;
  int m_walks = 0;
};
