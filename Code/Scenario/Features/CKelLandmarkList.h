#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/ky_c_s.h"
#include "Scenario/IKelScenarioObserver.h"

// The landmarks of the scenario, each once, in the order they came.
class CKelLandmarkList : public IKelScenarioObserver
{
public:
  using Ids = ky_c_s<CKelmoraID>;
  using const_iterator = Ids::const_iterator;

  static constexpr const char* kStreamName = "SLmarkL.dbf";
  static constexpr const char* kClassName = ".?AVCKelLandmarkList@@";
  // The identifier type of the landmark list ("MT").
  static constexpr int kIdType = 35;

  explicit CKelLandmarkList(const CKelmoraID* id);
  CKelLandmarkList(const CKelLandmarkList&) = delete;
  CKelLandmarkList& operator=(const CKelLandmarkList&) = delete;
  ~CKelLandmarkList() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // The count ("LANDMARKS") and one LMARK_ID record per landmark in
  // "SLmarkL.dbf"; reading replaces the list and refuses one listed twice.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;
  bool Accept(CScenarioVisitor* visitor, int mode) override;

  // False when the landmark is listed already.
  bool Add(CScenarioVisitor* visitor, const CKelmoraID& landmark);
  // Editing: false when not listed.
  bool Remove(CScenarioVisitor* visitor, const CKelmoraID& id);
  const_iterator Begin() const { return m_landmarks.begin(); }
  const_iterator End() const { return m_landmarks.end(); }
  const_iterator Find(const CKelmoraID& landmark) const { return m_landmarks.Find(landmark); }
  int GetCount() const { return static_cast<int>(m_landmarks.Size()); }

private:
  CKelmoraID m_id;
  Ids m_landmarks;
};

// The landmark list of the scenario (the root's LMARKS), or null.
CKelLandmarkList* GetLandmarkList(const IKelmoraObjectMap* objectMap);
