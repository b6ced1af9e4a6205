#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/IKelScenarioObserver.h"
#include "Scenario/Map/MapGeometry.h"
#include <set>

// The rods of the scenario, each once, in identifier order; a cell holds at most one rod, whose identifier is
// made from the cell.
class CKelRodList : public IKelScenarioObserver
{
public:
  using Ids = std::set<CKelmoraID>;
  using const_iterator = Ids::const_iterator;

  static constexpr const char* kStreamName = "SRodL.dbf";
  static constexpr const char* kClassName = ".?AVCKelRodList@@";
  // The identifier type of the rod list ("RS").
  static constexpr int kIdType = 47;

  explicit CKelRodList(const CKelmoraID* id);
  CKelRodList(const CKelRodList&) = delete;
  CKelRodList& operator=(const CKelRodList&) = delete;
  ~CKelRodList() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // The count ("RODS") and one ROD_ID record per rod in "SRodL.dbf";
  // reading replaces the list and refuses a rod listed twice.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;
  bool Accept(CScenarioVisitor* visitor, int mode) override;

  // False when the rod is no object of the map, no rod or listed already.
  bool AddRod(const IKelmoraObjectMap* map, CScenarioVisitor* visitor, const CKelmoraID& rod);
  // False when the rod is no object of the map or not listed.
  bool RemoveRod(const IKelmoraObjectMap* map, CScenarioVisitor* visitor, const CKelmoraID& rod);
  // The identifier of the rod on that cell, in the list's scenario.
  void MakeRodId(CKelmoraID* id, const MapPosition& position) const;

  const_iterator Find(const CKelmoraID& rod) const { return m_ids.find(rod); }
  const_iterator Begin() const { return m_ids.begin(); }
  const_iterator End() const { return m_ids.end(); }
  int GetCount() const { return static_cast<int>(m_ids.size()); }

private:
  CKelmoraID m_id;
  Ids m_ids;
};

// The rod list of the scenario (the root's RODS), or null.
CKelRodList* GetRodList(const IKelmoraObjectMap* objectMap);
