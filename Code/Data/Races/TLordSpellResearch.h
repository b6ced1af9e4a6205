#pragma once

#include <vector>

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"

class CGlobalData;
class IDBenvironment;

// The spells a lord may research and what each costs ("GSpellR.dbf"), in
// table order.
class TLordSpellResearch
{
public:
  struct Entry
  {
    CKelmoraID spellId;
    CCurrency cost;
  };
  using const_iterator = std::vector<Entry>::const_iterator;

  // Reads the rows of the lord; no spell twice. An empty list is allowed.
  TLordSpellResearch(const CKelmoraID& lordId, const char* folder, IDBenvironment* environment);

  // Every spell must be in the registry's spell table.
  void Link(const CGlobalData& registry) const;

  const CKelmoraID& GetLordId() const { return m_lordId; }
  // The entry of that spell, or null.
  const Entry* Find(const CKelmoraID& spellId) const;
  const_iterator Begin() const { return m_entries.begin(); }
  const_iterator End() const { return m_entries.end(); }
  const_iterator begin() const { return Begin(); }
  const_iterator end() const { return End(); }

private:
  CKelmoraID m_lordId;
  std::vector<Entry> m_entries;
};
