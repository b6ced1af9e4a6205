#pragma once

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "ai/Actions/Base/CAiActionMemory.h"
#include "ai/Actions/Base/CAiStackPlan.h"
#include "ai/Evaluation/ObjectDanger.h"
#include "ai/Isometric/CAiDefendCities.h"
#include "ai/Isometric/CAiInfluenceMap.h"
#include "ai/Isometric/CAiStackMoveOrder.h"
#include "ai/Managers/CAiManage.h"

#include <optional>
#include <set>
#include <utility>
#include <vector>

class CKelStack;
class IKelmoraObjectMap;

// Moves the computer player's stacks on the map, the last work of its turn:
// it cares for every stack, lets the defence of cities pick defenders, then
// takes the stacks one by one in their move order, scores every action the
// evaluators find for the stack and carries out the best, until no stack
// has anything left to do (or each was taken nine times).
class CAiIsometric : public CAiManage
{
public:
  enum IsoState : int
  {
    kUpkeep = 0,
    kDefence = 1,
    kTakeStack = 2,
    kEvaluate = 3,
    kRunAction = 4,
    kReview = 5,
    kEnd = 6,
  };
  static constexpr int kEvalSteps = 19;
  // The take on which a stack also closes in on what blocks it.
  static constexpr int kCloseInTake = 8;
  static constexpr int kMaxTakes = 9;
  // The share of fortifications and crystals that makes a player the threat.
  static constexpr double kThreatShare = 0.4;

  void Prepare(CAiContext* context) override;
  bool Step() override;

  CAiContext& Context() { return *m_context; }
  const CAiContext& Context() const { return *m_context; }
  bool IsThreatPlayer(const CKelmoraID* player) const;
  const std::optional<CKelmoraID>& GetThreatPlayer() const { return m_threat; }
  int GetLeaderStackCount() const { return m_leaderStacks; }
  // Whether the stack is spare, free to raid the villages of other lords:
  // no stack marches on a foe's capital, and the stack is not the strongest.
  bool MayRaid(const CKelmoraID& stack) const;
  const CAiInfluenceMap& Influence() const { return m_influence; }
  CAiInfluenceMap& Influence() { return m_influence; }
  const CityDangerList& GetCityDangers() const { return m_cityDangers; }
  const EnemyStackList& GetEnemyStacks() const { return m_enemyStacks; }
  CAiActionMemory& Memory() { return m_memory; }
  const CAiActionMemory& Memory() const { return m_memory; }
  CAiStackMoveOrder& MoveOrder() { return m_moveOrder; }
  CAiStackPlan& Plan() { return m_plan; }
  int GetState() const { return m_state; }
  int GetEvalStep() const { return m_evalStep; }

  bool IsReserved(const CKelmoraID& target) const { return m_reserved.count(target) != 0; }
  void Reserve(const CKelmoraID& target) { m_reserved.insert(target); }
  void AddDefenceAssignment(const CKelmoraID& stack, const CKelmoraID& fortification);
  bool HasDefenceAssignment(const CKelmoraID& stack, const CKelmoraID& fortification) const;
  void ClearDefenceAssignments() { m_defence.clear(); }
  const std::vector<std::pair<CKelmoraID, CKelmoraID>>& GetDefenceAssignments() const { return m_defence; }

  // The player with the largest share of fortifications and of crystals on
  // its race's land, when that share reaches 0.4; the first of equals.
  static std::optional<CKelmoraID> PickThreatPlayer(const IKelmoraObjectMap* map);

  // The evaluator of one step (null for the empty step 10).
  using Evaluator = void (*)(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan);
  static Evaluator GetEvaluator(int step);

private:
  bool StepUpkeep();
  bool StepTakeStack();
  void StepEvaluate();
  void StepRunAction();
  void StepReview();

  CAiInfluenceMap m_influence;
  int m_state = kUpkeep;
  int m_evalStep = 1;
  CCurrency m_budget;
  CAiDefendCities m_defendCities;
  CAiStackPlan m_plan;
  CKelmoraID m_current;
  CAiStackMoveOrder m_moveOrder;
  CAiActionMemory m_memory;
  std::set<CKelmoraID> m_reserved;
  std::vector<std::pair<CKelmoraID, CKelmoraID>> m_defence;
  std::optional<CKelmoraID> m_threat;
  int m_leaderStacks = 0;
  bool m_armyMarches = false;
  std::optional<CKelmoraID> m_mainArmy;
  CityDangerList m_cityDangers;
  EnemyStackList m_enemyStacks;
};
