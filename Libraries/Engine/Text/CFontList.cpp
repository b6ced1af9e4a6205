/*
 * Shares loaded fonts by path and counts their uses. LoadOrShare tries FindByPath first and loads
 * only on a miss; the entry made then starts with the caller's use, which a later DropUse must
 * balance.
 */
#include "Engine/Text/CFontList.h"

#include "Base/Shell/CGlobalServices.h"
#include "Base/Strings/TextHelpers.h"
#include "Engine/Text/CFont.h"

namespace
{
SmartPtr<CFontList> g_list;
}

SmartPtr<CFontList> CFontList::GetGlobal()
{
  if (!g_list)
  {
    g_list.Reset(new CFontList);
    CGlobalServices::Started("CFontList", &CFontList::Release);
  }
  return g_list;
}

void CFontList::Release()
{
  // Only the global reference goes: handles keep the old list alive, and a later GetGlobal makes a
  // new one.
  g_list.Reset();
}

CFont* CFontList::FindByPath(const char* path)
{
  if (!path || !*path)
  {
    return nullptr;
  }
  for (SEntry& entry : m_entries)
  {
    if (EqualNoCase(entry.path, path))
    {
      ++entry.uses;
      return entry.font.Get();
    }
  }
  return nullptr;
}

CFont* CFontList::LoadOrShare(const char* path)
{
  if (CFont* shared = FindByPath(path))
  {
    return shared;
  }
  // FindByPath also returns null for these paths, so they are sorted out before a load is tried.
  if (!path || !*path)
  {
    return nullptr;
  }
  SmartPtr<CFont> font(new CFont);
  if (!font->Load(path))
  {
    return nullptr;
  }
  m_entries.push_back({font->GetName(), path, font, 1});
  return font.Get();
}

CFontList::SEntry* CFontList::FindEntry(const CFont* font)
{
  for (SEntry& entry : m_entries)
  {
    if (entry.font.Get() == font)
    {
      return &entry;
    }
  }
  return nullptr;
}

void CFontList::AddUse(const CFont* font)
{
  if (SEntry* entry = FindEntry(font))
  {
    ++entry->uses;
  }
}

void CFontList::DropUse(const CFont* font)
{
  SEntry* entry = FindEntry(font);
  if (entry && --entry->uses <= 0)
  {
    // The entry's offset from data() is its index; erasing moves later entries, so no SEntry
    // pointer may be kept across this.
    m_entries.erase(m_entries.begin() + (entry - m_entries.data()));
  }
}

int32_t CFontList::GetUses(const char* path) const
{
  for (const SEntry& entry : m_entries)
  {
    if (path && EqualNoCase(entry.path, path))
    {
      return entry.uses;
    }
  }
  return 0;
}
