#pragma once

#include <set>

#include "Base/CKelmoraID.h"

class CGlobalData;
class IDBenvironment;

// The buildings a lord may build in its capital ("GBuiList.dbf"), in
// identifier order.
class TLordBuildingList
{
public:
  using const_iterator = std::set<CKelmoraID>::const_iterator;

  // Reads the rows of the lord; no building twice. An empty list is allowed.
  TLordBuildingList(const CKelmoraID& lordId, const char* folder, IDBenvironment* environment);

  // Every building must be in the registry's building table.
  void Link(const CGlobalData& registry) const;

  const CKelmoraID& GetLordId() const { return m_lordId; }
  bool Contains(const CKelmoraID& buildingId) const { return m_buildings.count(buildingId) != 0; }
  const_iterator Begin() const { return m_buildings.begin(); }
  const_iterator End() const { return m_buildings.end(); }
  const_iterator begin() const { return Begin(); }
  const_iterator end() const { return End(); }

private:
  CKelmoraID m_lordId;
  std::set<CKelmoraID> m_buildings;
};
