#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/IKelScenarioObserver.h"

#include <vector>

class CTurnNumber;

// The hints of the scenario in the order they were stored.
class CScenarioHintList : public IKelScenarioObserver
{
public:
  using Ids = std::vector<CKelmoraID>;
  using const_iterator = Ids::const_iterator;

  static constexpr const char* kStreamName = "SHintL.dbf";
  static constexpr const char* kClassName = ".?AVCScenarioHintList@@";
  // The identifier type of the hint list ("HT").
  static constexpr int kIdType = 54;

  explicit CScenarioHintList(const CKelmoraID* id);
  CScenarioHintList(const CScenarioHintList&) = delete;
  CScenarioHintList& operator=(const CScenarioHintList&) = delete;
  ~CScenarioHintList() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // The count ("HINTS") and one HINT_ID record per hint in "SHintL.dbf";
  // reading replaces the list.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;
  bool Accept(CScenarioVisitor* visitor, int mode) override;

  void Add(const CKelmoraID& hint) { m_hints.push_back(hint); }
  // Editing: puts the hint before the first listed hint of a later turn, so
  // the list stays in turn order and a hint ends its own turn's group.
  bool AddInTurnOrder(const IKelmoraObjectMap* objectMap, const CKelmoraID& hint, const CTurnNumber& turn);
  // Editing: false when not listed.
  bool Remove(const CKelmoraID& hint);
  // The first listed hint of that turn, or the end.
  const_iterator FindByTurn(const IKelmoraObjectMap* objectMap, const CTurnNumber& turn) const;
  const_iterator Begin() const { return m_hints.begin(); }
  const_iterator End() const { return m_hints.end(); }
  int GetCount() const { return static_cast<int>(m_hints.size()); }

private:
  CKelmoraID m_id;
  Ids m_hints;
};

// The hint list of the scenario (the root's HINTS), or null.
CScenarioHintList* GetScenarioHintList(const IKelmoraObjectMap* objectMap);
