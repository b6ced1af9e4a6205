#include "Network2/CNetMsgDispatcher.h"

#include "Network2/CNetMsgMap.h"
#include "Network2/CNetMsgMapEntry.h"
#include "Network2/NetMsgFraming.h"

#include <algorithm>
#include <cstring>
#include <iterator>

CNetMsgDispatcher::~CNetMsgDispatcher()
{
  for (CNetMsgMap* map : m_maps)
  {
    map->m_dispatcher = nullptr;
  }
}

bool CNetMsgDispatcher::AddMap(CNetMsgMap* map)
{
  if (!map || std::find(m_maps.begin(), m_maps.end(), map) != m_maps.end())
  {
    return false;
  }
  m_maps.push_back(map);
  // A walk whose map was removed at the end of the list stands on the end;
  // the map appended now is the one that follows, so it still gets the message.
  for (Cursor* cursor : m_cursors)
  {
    if (cursor->at == m_maps.end())
    {
      cursor->at = std::prev(m_maps.end());
    }
  }
  return true;
}

bool CNetMsgDispatcher::RemoveMap(CNetMsgMap* map)
{
  auto found = map ? std::find(m_maps.begin(), m_maps.end(), map) : m_maps.end();
  if (found == m_maps.end())
  {
    return false;
  }
  for (Cursor* cursor : m_cursors)
  {
    if (cursor->at == found)
    {
      cursor->at = std::next(found);
      cursor->advanced = true;
    }
  }
  m_maps.erase(found);
  return true;
}

int CNetMsgDispatcher::Dispatch(const void* buffer, uint32_t sender, int available)
{
  if (!IsNetMsgFrame(buffer, available))
  {
    return 0;
  }
  static_assert(CNetMsg::kNameSize == CNetMsgMap::kKeyLength);
  const CNetMsgMap::Key key =
      CNetMsgMap::Key::FromField(static_cast<const uint8_t*>(buffer) + CNetMsg::kNameOffset);

  // The cursor stays known to RemoveMap for the whole dispatch, also when a
  // handler dispatches again on this dispatcher.
  Cursor cursor{m_maps.begin(), false};
  m_cursors.push_back(&cursor);
  struct Registration
  {
    std::vector<Cursor*>& cursors;
    ~Registration() { cursors.pop_back(); }
  } registration{m_cursors};

  int count = 0;
  while (cursor.at != m_maps.end())
  {
    if (CNetMsgMapEntry* entry = (*cursor.at)->FindEntry(key))
    {
      entry->Handle(buffer, sender);
      ++count;
    }
    if (!cursor.advanced)
    {
      ++cursor.at;
    }
    cursor.advanced = false;
  }
  return count;
}
