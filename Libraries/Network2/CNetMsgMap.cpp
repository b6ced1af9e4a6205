#include "Network2/CNetMsgMap.h"

#include "Network2/CNetMsgDispatcher.h"
#include "Network2/CNetMsgMapEntry.h"

#include <cstring>

CNetMsgMap::Key::Key(const char* name) noexcept
{
  std::memset(text, 0, sizeof(text));
  if (name)
  {
    // The name may come straight from a received header: copy at most 36
    // characters and stop at its end.
    for (int i = 0; i < kKeyLength && name[i]; ++i)
    {
      text[i] = name[i];
    }
  }
}

bool CNetMsgMap::KeyLess::operator()(const Key& a, const Key& b) const noexcept
{
  return std::strcmp(a.text, b.text) < 0;
}

CNetMsgMap::CNetMsgMap(CNetMsgDispatcher* dispatcher) : m_dispatcher(dispatcher)
{
  if (m_dispatcher)
  {
    m_dispatcher->AddMap(this);
  }
}

CNetMsgMap::~CNetMsgMap()
{
  if (m_dispatcher)
  {
    m_dispatcher->RemoveMap(this);
  }
}

bool CNetMsgMap::AddEntry(CNetMsgMapEntry* entry)
{
  OwnerPtr<CNetMsgMapEntry> owned(entry);
  if (!owned)
  {
    return false;
  }
  return m_entries.try_emplace(Key(owned->GetMsgName()), std::move(owned)).second;
}

bool CNetMsgMap::HasEntry(const char* name) const
{
  return FindEntry(name) != nullptr;
}

bool CNetMsgMap::Handle(const char* name, const void* buffer, uint32_t sender)
{
  CNetMsgMapEntry* entry = FindEntry(name);
  return entry && entry->Handle(buffer, sender);
}

CNetMsgMapEntry* CNetMsgMap::FindEntry(const char* name) const
{
  auto found = m_entries.find(Key(name));
  return found != m_entries.end() ? found->second.Get() : nullptr;
}
