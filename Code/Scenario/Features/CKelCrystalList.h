#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/ky_c_s.h"
#include "Scenario/IKelScenarioObserver.h"
#include "Scenario/Map/MapGeometry.h"

// The crystals of the scenario, each once, in the order they came.
class CKelCrystalList : public IKelScenarioObserver
{
public:
  using Ids = ky_c_s<CKelmoraID>;
  using const_iterator = Ids::const_iterator;

  static constexpr const char* kStreamName = "SCrysL.dbf";
  static constexpr const char* kClassName = ".?AVCKelCrystalList@@";
  // The identifier type of the crystal list ("CS").
  static constexpr int kIdType = 49;

  explicit CKelCrystalList(const CKelmoraID* id);
  CKelCrystalList(const CKelCrystalList&) = delete;
  CKelCrystalList& operator=(const CKelCrystalList&) = delete;
  ~CKelCrystalList() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // The count ("CRYSTALS") and one CRYSTAL_ID record per crystal in "SCrysL.dbf";
  // reading replaces the list and refuses a crystal listed twice.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;
  bool Accept(CScenarioVisitor* visitor, int mode) override;

  // False when the crystal is listed already.
  bool Add(CScenarioVisitor* visitor, const CKelmoraID& crystal);
  // Editing: false when not listed.
  bool Remove(CScenarioVisitor* visitor, const CKelmoraID& id);

  const_iterator Find(const CKelmoraID& crystal) const { return m_ids.Find(crystal); }
  const_iterator Begin() const { return m_ids.begin(); }
  const_iterator End() const { return m_ids.end(); }
  int GetCount() const { return static_cast<int>(m_ids.Size()); }

private:
  CKelmoraID m_id;
  Ids m_ids;
};

// The crystal list of the scenario (the root's CRYSTALS), or null.
CKelCrystalList* GetCrystalList(const IKelmoraObjectMap* objectMap);
