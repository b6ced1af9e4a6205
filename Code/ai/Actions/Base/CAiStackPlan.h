#pragma once

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "ai/Actions/Base/CAiCandidate.h"

#include <climits>
#include <functional>
#include <map>

class CAiIsometric;

// The candidates of the stack being moved, the highest priority first
// (equal priorities in the order they came), and the budget the actions buy
// from.
class CAiStackPlan
{
public:
  // The priority by which a scorer rejects a target.
  static constexpr int kRejected = INT_MIN;

  // Takes the action unless the priority rejects it (the action is then
  // deleted).
  void AddCandidate(CAiStackAction* action, const CKelmoraID& targetId, const MapPosition& targetCell,
                    int priority);
  // A new pass for the stack: the old candidates go.
  void Reset(const CKelmoraID& stackId);
  void SetBudget(const CCurrency& budget) { m_budget = budget; }
  CCurrency* GetBudget() { return &m_budget; }
  const CKelmoraID& GetStackId() const { return m_stackId; }
  // The best candidate, or null.
  CAiCandidate* TopCandidate();
  bool IsEmpty() const { return m_candidates.empty(); }
  std::size_t GetCount() const { return m_candidates.size(); }
  // One step of the best candidate; true when it is done (or the stack is
  // gone), and the candidate is dropped.
  bool RunTopCandidate(CAiIsometric& manager);

private:
  CKelmoraID m_stackId;
  std::multimap<int, CAiCandidate, std::greater<int>> m_candidates;
  CCurrency m_budget;
};
