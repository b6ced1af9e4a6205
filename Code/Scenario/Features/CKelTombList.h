#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/IKelScenarioObserver.h"
#include "Scenario/Map/MapGeometry.h"

#include <set>

// The tombs of the scenario in identifier order; a cell holds at most one
// tomb, whose identifier is made from the cell.
class CKelTombList : public IKelScenarioObserver
{
public:
  using Ids = std::set<CKelmoraID>;
  using const_iterator = Ids::const_iterator;

  static constexpr const char* kStreamName = "STombL.dbf";
  static constexpr const char* kClassName = ".?AVCKelTombList@@";
  // The identifier type of the tomb list ("TT").
  static constexpr int kIdType = 45;

  explicit CKelTombList(const CKelmoraID* id);
  CKelTombList(const CKelTombList&) = delete;
  CKelTombList& operator=(const CKelTombList&) = delete;
  ~CKelTombList() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // The count ("TOMBS") and one TOMB_ID record per tomb in "STombL.dbf";
  // reading replaces the list and refuses a tomb listed twice.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;
  bool Accept(CScenarioVisitor* visitor, int mode) override;

  // The identifier of the tomb on that cell, in the list's scenario.
  void MakeTombId(CKelmoraID* id, const MapPosition& position) const;
  // The first listed tomb on the cell, or the end.
  const_iterator FindTombAt(const MapPosition& position) const;
  // True when the tomb was not listed and now is.
  bool AddTomb(CScenarioVisitor* visitor, const CKelmoraID& tomb);
  const_iterator Begin() const { return m_tombs.begin(); }
  const_iterator End() const { return m_tombs.end(); }
  int GetCount() const { return static_cast<int>(m_tombs.size()); }

private:
  CKelmoraID m_id;
  Ids m_tombs;
};

// The tomb list of the scenario (the root's TOMBS), or null.
CKelTombList* GetTombList(const IKelmoraObjectMap* objectMap);
