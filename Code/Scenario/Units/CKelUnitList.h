#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/ky_o_c_s.h"
#include "Scenario/IKelScenarioObserver.h"

class IKelmoraObjectMap;

// The units that exist in a scenario, as an ordered set of identifiers.
class CKelUnitList : public IKelScenarioObserver
{
public:
  using Ids = ky_o_c_s<CKelmoraID>;
  using const_iterator = Ids::const_iterator;

  static constexpr const char* kStreamName = "SUnitL.dbf";
  static constexpr const char* kClassName = ".?AVCKelUnitList@@";
  // The identifier type of the units' container ("UT").
  static constexpr int kIdType = 33;

  explicit CKelUnitList(const CKelmoraID* id);
  CKelUnitList(const CKelUnitList&) = delete;
  CKelUnitList& operator=(const CKelUnitList&) = delete;
  ~CKelUnitList() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // The count under the counter "UNITS", then one record per unit in
  // ascending order; reading replaces the set and refuses a duplicate.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;
  bool Accept(CScenarioVisitor* visitor, int mode) override;

  // False when the identifier is already listed.
  bool Add(IKelmoraObjectMap* map, const CKelmoraID& unitId);
  // False when it is not listed.
  bool Remove(const CKelmoraID& unitId);
  const_iterator Find(const CKelmoraID& unitId) const { return m_units.Find(unitId); }
  const_iterator Begin() const { return m_units.begin(); }
  const_iterator End() const { return m_units.End(); }
  const_iterator begin() const { return Begin(); }
  const_iterator end() const { return End(); }
  std::size_t Size() const { return m_units.Size(); }
  // The identifier for a new unit: after the largest listed type index.
  CKelmoraID MakeNewUnitId() const;

private:
  CKelmoraID m_id;
  Ids m_units;
};

// The unit list under the root's UNITS identifier, or null.
CKelUnitList* GetUnitList(const IKelmoraObjectMap* map);
