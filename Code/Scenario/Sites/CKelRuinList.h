#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/ky_o_c_s.h"
#include "Scenario/IKelScenarioObserver.h"
#include "Scenario/Map/MapGeometry.h"

// The ruins of the scenario, each once, in identifier order.
class CKelRuinList : public IKelScenarioObserver
{
public:
  using Ids = ky_o_c_s<CKelmoraID>;
  using const_iterator = Ids::const_iterator;

  static constexpr const char* kStreamName = "SRuinL.dbf";
  static constexpr const char* kClassName = ".?AVCKelRuinList@@";
  // The identifier type of the ruin list ("RT").
  static constexpr int kIdType = 43;

  explicit CKelRuinList(const CKelmoraID* id);
  CKelRuinList(const CKelRuinList&) = delete;
  CKelRuinList& operator=(const CKelRuinList&) = delete;
  ~CKelRuinList() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // The count ("RUINS") and one RUIN_ID record per ruin in "SRuinL.dbf";
  // reading replaces the list and refuses a ruin listed twice.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;
  bool Accept(CScenarioVisitor* visitor, int mode) override;

  // False when the ruin is listed already.
  bool Add(CScenarioVisitor* visitor, const CKelmoraID& ruin);
  // Editing: false when not listed.
  bool Remove(CScenarioVisitor* visitor, const CKelmoraID& id);

  const_iterator Find(const CKelmoraID& ruin) const { return m_ids.Find(ruin); }
  const_iterator Begin() const { return m_ids.begin(); }
  const_iterator End() const { return m_ids.end(); }
  int GetCount() const { return static_cast<int>(m_ids.Size()); }

private:
  CKelmoraID m_id;
  Ids m_ids;
};

// The ruin list of the scenario (the root's RUINS), or null.
CKelRuinList* GetRuinList(const IKelmoraObjectMap* objectMap);
