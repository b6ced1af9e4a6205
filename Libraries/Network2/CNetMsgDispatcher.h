#pragma once

#include "Network2/CNetMsg.h"

#include <cstdint>
#include <list>
#include <vector>

class CNetMsgMap;

// Offers each received message buffer to every registered map, in the order
// of registration. Maps may be added or removed by the handlers while a
// dispatch runs: a removed map is skipped, the one after it still gets the
// message, and a map added meanwhile gets it too. One dispatcher per
// receiving thread; no locking.
class CNetMsgDispatcher
{
public:
  CNetMsgDispatcher() = default;
  CNetMsgDispatcher(const CNetMsgDispatcher&) = delete;
  CNetMsgDispatcher& operator=(const CNetMsgDispatcher&) = delete;
  // Maps still registered are detached, so their later destruction is safe.
  ~CNetMsgDispatcher();

  // False for null or a map already registered.
  bool AddMap(CNetMsgMap* map);
  // False for null or a map that is not registered.
  bool RemoveMap(CNetMsgMap* map);

  // The number of maps that had an entry for the message; 0 and nothing
  // called for a buffer without the magic, with a total size outside
  // 44..98,304 or larger than the available bytes.
  int Dispatch(const void* buffer, uint32_t sender, int available = CNetMsg::kMaxSize);

private:
  using MapList = std::list<CNetMsgMap*>;

  // Where a running dispatch stands; moved on when its map is removed.
  struct Cursor
  {
    MapList::iterator at;
    bool advanced = false;
  };

  MapList m_maps;
  std::vector<Cursor*> m_cursors;
};
