#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/ky_o_c_s.h"
#include "Scenario/IKelScenarioObserver.h"

class IKelmoraObjectMap;

// The stacks that exist in a scenario, as an ordered set of identifiers.
class CKelStackList : public IKelScenarioObserver
{
public:
  using Ids = ky_o_c_s<CKelmoraID>;
  using const_iterator = Ids::const_iterator;

  static constexpr const char* kStreamName = "SStackL.dbf";
  static constexpr const char* kClassName = ".?AVCKelStackList@@";
  // The identifier type of the stacks' container ("KT").
  static constexpr int kIdType = 31;

  explicit CKelStackList(const CKelmoraID* id);
  CKelStackList(const CKelStackList&) = delete;
  CKelStackList& operator=(const CKelStackList&) = delete;
  ~CKelStackList() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // The count under the counter "STACKS", then one STACK_ID record per
  // stack in ascending order; reading replaces the set and refuses a
  // duplicate.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;
  bool Accept(CScenarioVisitor* visitor, int mode) override;

  // False when the identifier is already listed.
  bool Add(IKelmoraObjectMap* map, const CKelmoraID& stackId);
  // False when the identifier is no object of the map or not listed.
  bool Remove(const IKelmoraObjectMap* map, CScenarioVisitor* visitor, const CKelmoraID& stackId);
  const_iterator Find(const CKelmoraID& stackId) const { return m_stacks.Find(stackId); }
  const_iterator Begin() const { return m_stacks.begin(); }
  const_iterator End() const { return m_stacks.End(); }
  const_iterator begin() const { return Begin(); }
  const_iterator end() const { return End(); }
  int GetCount() const { return static_cast<int>(m_stacks.Size()); }
  // The identifier for a new stack: after the largest listed type index.
  CKelmoraID MakeNewStackId() const;

private:
  CKelmoraID m_id;
  Ids m_stacks;
};

// The stack list under the root's STACKS identifier, or null.
CKelStackList* GetStackList(const IKelmoraObjectMap* map);
