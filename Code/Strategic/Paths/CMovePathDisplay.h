#pragma once

#include "Base/CKelmoraID.h"
#include "Strategic/Paths/MovePlans.h"

class CPhaseGame;

// The planned walk of one of the player's stacks, drawn as a row of
// markers on the map's move-path layer (only this display draws there).
// The plan outlives the display in the phase's stack roster: a display
// made for a stack shows its stored plan again.
class CMovePathDisplay
{
public:
  CMovePathDisplay(CPhaseGame& phase, const CKelmoraID& stack);
  ~CMovePathDisplay();
  CMovePathDisplay(const CMovePathDisplay&) = delete;
  CMovePathDisplay& operator=(const CMovePathDisplay&) = delete;

  // Takes the start cell again and forgets the target; with forget, the
  // stored plan too.
  void Reset(bool forget);
  // Plans the walk to the cell and shows it; beeps when there is none.
  // With mustReach, a walk that stops short of the cell is not valid.
  bool PlanPath(const MapPosition& cell, bool avoid, bool mustReach);
  // Whether a click on the cell confirms the walk shown.
  bool IsSameTarget(const MapPosition& cell, bool avoid) const;
  void Show(bool meetsObject);
  void Clear();
  // The stack may start along the walk this turn.
  bool CanMoveNow() const;

  const CKelmoraID& GetStackId() const { return m_stack; }
  bool IsValid() const { return m_valid; }
  const MapPosition& GetStart() const { return m_start; }
  const MapPosition& GetTarget() const { return m_plan.target; }
  const MapPosition& GetFirstPoint() const { return m_plan.first; }
  const MapPosition& GetLastPoint() const { return m_plan.last; }
  bool GetAvoid() const { return m_avoid; }
  bool IsFullyReachable() const { return m_plan.HasPath() && m_plan.last == m_plan.reachableEnd; }
  std::vector<CPathPoint> GetPoints() const { return m_plan.points; }

private:
  void DrawMarkers();
  void ForgetPlanInOwnFortification();

  CPhaseGame& m_phase;
  CKelmoraID m_stack;
  bool m_valid = false;
  MapPosition m_start{-1, -1};
  bool m_avoid = false;
  MovePlan m_plan;
};
