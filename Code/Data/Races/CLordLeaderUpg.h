#pragma once

#include <cstdint>
#include <vector>

#include "Base/CKelmoraID.h"
#include "Data/Texts/CTextRef.h"

class CGlobalData;
class IDBenvironment;

// The upgrades a lord offers its leaders as they gain levels ("GLeaUpg.dbf"),
// in table order.
class CLordLeaderUpg
{
public:
  struct Entry
  {
    CKelmoraID modifierId;
    int32_t minLevel = 0;
    int32_t priority = 0;
    CTextRef name;
    CTextRef description;
  };
  using const_iterator = std::vector<Entry>::const_iterator;

  // Reads the rows of the lord; no modifier twice.
  CLordLeaderUpg(const CKelmoraID& lordId, const char* folder, IDBenvironment* environment,
                 const CGlobalData& registry);
  virtual ~CLordLeaderUpg() = default;

  // Every modifier must be in the registry's modifier table.
  void Link(const CGlobalData& registry) const;

  const CKelmoraID& GetLordId() const { return m_lordId; }
  // The upgrade of that modifier, or End.
  const_iterator Find(const CKelmoraID& modifierId) const;
  const_iterator Begin() const { return m_entries.begin(); }
  const_iterator End() const { return m_entries.end(); }
  const_iterator begin() const { return Begin(); }
  const_iterator end() const { return End(); }

private:
  CKelmoraID m_lordId;
  std::vector<Entry> m_entries;
};
