#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/ky_o_c_s.h"
#include "Scenario/IKelScenarioObserver.h"

// The road pieces of the scenario, sorted by identifier.
class CKelRoadList : public IKelScenarioObserver
{
public:
  using Ids = ky_o_c_s<CKelmoraID>;
  using const_iterator = Ids::const_iterator;

  static constexpr const char* kStreamName = "SRoadL.dbf";
  static constexpr const char* kClassName = ".?AVCKelRoadList@@";
  // The identifier type of the road list ("RL").
  static constexpr int kIdType = 29;

  explicit CKelRoadList(const CKelmoraID* id);
  CKelRoadList(const CKelRoadList&) = delete;
  CKelRoadList& operator=(const CKelRoadList&) = delete;
  ~CKelRoadList() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // The count ("ROADS") and one ROAD_ID record per road in "SRoadL.dbf";
  // reading replaces the list and refuses a road listed twice.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;
  bool Accept(CScenarioVisitor* visitor, int mode) override;

  // False when the road is listed already.
  bool Add(CScenarioVisitor* visitor, const CKelmoraID& road);
  // Editing: false when not listed.
  bool Remove(CScenarioVisitor* visitor, const CKelmoraID& id);
  const_iterator Begin() const { return m_roads.begin(); }
  const_iterator End() const { return m_roads.end(); }
  const_iterator Find(const CKelmoraID& road) const { return m_roads.Find(road); }
  int GetCount() const { return static_cast<int>(m_roads.Size()); }

private:
  CKelmoraID m_id;
  Ids m_roads;
};

// The road list of the scenario (the root's ROADS), or null.
CKelRoadList* GetRoadList(const IKelmoraObjectMap* objectMap);
