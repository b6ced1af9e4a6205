/*
 * Collects name/value pairs in the order they are added, which matters because Compare goes
 * through the values by position.
 */
#include "Scenario/Storage/CStreamKey.h"

#include "Base/CKelmoraID.h"
#include "Base/Strings/TextHelpers.h"

#include <cstring>

// A null identifier still adds an entry, holding the invalid identifier's text, so the entry count
// stays the same.
void CStreamKey::AddId(const char* name, const CKelmoraID* id)
{
  char text[11];
  (id != nullptr ? *id : CKelmoraID::Invalid()).ToString(text);
  AddText(name, text);
}

void CStreamKey::AddText(const char* name, const char* value)
{
  Entry entry;
  SafeStrCopy(entry.name, name, sizeof(entry.name));
  SafeStrCopy(entry.value, value, sizeof(entry.value));
  m_entries.push_back(entry);
}

const CStreamKey::Entry* CStreamKey::GetEntry(int index) const
{
  if (index < 0 || index >= GetCount())
  {
    return nullptr;
  }
  return &m_entries[static_cast<std::size_t>(index)];
}

ky_string CStreamKey::ToText() const
{
  ky_string text;
  for (const Entry& entry : m_entries)
  {
    text += entry.name;
    text += '=';
    text += entry.value;
    text += ' ';
  }
  return text;
}

// Values compare as text, not numbers: "10" orders before "2". A two-entry key follows every
// one-entry key, whatever their values.
int CStreamKey::Compare(const CStreamKey& other) const
{
  if (GetCount() != other.GetCount())
  {
    return GetCount() < other.GetCount() ? -1 : 1;
  }
  for (std::size_t i = 0; i < m_entries.size(); ++i)
  {
    int order = std::strcmp(m_entries[i].value, other.m_entries[i].value);
    if (order != 0)
    {
      return order;
    }
  }
  return 0;
}
