#pragma once

#include "Base/CKelmoraID.h"
#include "Base/OwnerPtr.h"
#include "Base/ky_o_c_s.h"

#include <cstddef>
#include <utility>

class CGlobalData;
class IDBenvironment;
class IKelObject;

// The table of one kind of global record: {identifier, record} pairs sorted by
// the identifier (unsigned), one per identifier. The table owns its records.
class TGlobalTable
{
public:
  using Entry = std::pair<CKelmoraID, IKelObject*>;
  using Container = ky_o_c_s<Entry>;
  using const_iterator = Container::const_iterator;

  TGlobalTable();
  TGlobalTable(const TGlobalTable&) = delete;
  TGlobalTable& operator=(const TGlobalTable&) = delete;
  ~TGlobalTable();

  // False for a null record or one whose identifier is already present (the
  // table then does not take it); otherwise the table owns it.
  bool Add(IKelObject* record);
  // The record with that identifier, or null.
  IKelObject* FindObject(const CKelmoraID& id) const;
  IKelObject* Find(const CKelmoraID& id) const { return FindObject(id); }
  // Rebuilds the container from a copy of its pairs once the table is read.
  void Seal();
  // Operation Link(registry) of every record in identifier order.
  void LinkAll(const CGlobalData& registry) const;

  std::size_t Size() const;
  const_iterator Begin() const;
  const_iterator End() const;
  const_iterator begin() const { return Begin(); }
  const_iterator end() const { return End(); }

  // The loaders of the record tables; each answers the complete table or
  // throws KyDbException.
  static OwnerPtr<TGlobalTable> LoadAttacks(const char* folder, IDBenvironment* environment,
                                            const CGlobalData& registry);
  static OwnerPtr<TGlobalTable> LoadUnitTypes(const char* folder, IDBenvironment* environment,
                                              const CGlobalData& registry);
  // IUsGlobal::Link of every unit type in identifier order.
  void LinkUnitTypes(const CGlobalData& registry) const;

private:
  OwnerPtr<Container> m_items;
};
