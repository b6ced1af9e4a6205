#pragma once

#include "Scenario/Map/MapGeometry.h"

#include <memory>

class CAiContext;
class CAiIsometric;
class CKelStack;
class CStackMovePath;
class CKelmoraID;
struct CAiCandidate;

// One thing a computer player's stack sets out to do (take a bag, attack a
// city ...): it plans its path, walks, acts on arrival and records what came
// of it in the action memory, one step per call of Advance. The kinds differ
// in their PlanPath, Move and Act.
class CAiStackAction
{
public:
  // The steps of the life cycle.
  enum AiActionState : int
  {
    kPlan = 0,
    kMove = 1,
    kAct = 2,
    kDone = 3,
  };
  // What the last path computation found.
  enum PathState : int
  {
    kNoPath = 0,
    kUnderWay = 1,
    kMeetsStack = 2,
    kArrives = 3,
    kNotComputed = 4,
  };
  // What an act step achieved (kept in the action memory).
  enum Outcome : int
  {
    kNothing = 0,
    kOnTheWay = 1,
    kArrived = 2,
    kInside = 4,
    kInsideAfterMeeting = 5,
    kStopped = 6,
    kCompleted = 7,
  };
  // How CheckArrival tells that the stack arrived.
  enum ArrivalMode : int
  {
    kOnCell = 0,
    kNextToCell = 1,
    kAtFortification = 2,
  };

  CAiStackAction();
  CAiStackAction(const CAiStackAction&) = delete;
  CAiStackAction& operator=(const CAiStackAction&) = delete;
  virtual ~CAiStackAction();

  // The kind's name as the log writes it (".?AV<class>@@").
  virtual const char* GetClassName() const = 0;
  virtual bool PlanPath(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate);
  virtual bool Move(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate);
  virtual int Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate) = 0;

  // One call of the life cycle: plan, move, act (the outcome recorded),
  // then true.
  bool Advance(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate);

  // The path from the stack to the cell; the new path state. A stack with
  // no way there remembers what blocked it.
  int ComputePath(CAiIsometric& manager, const CKelStack& stack, const MapPosition& target);
  // Asks the server to walk the stack along the path (the action's own when
  // null); stopShort ends one cell before the last.
  void MoveAlongPath(CAiContext& context, const CKelStack& stack, const MapPosition& target,
                     const CStackMovePath* path, bool stopShort);
  int CheckArrival(const CAiContext& context, const CKelStack& stack, const MapPosition& target,
                   int mode) const;
  // Makes the fortification free for the stack (its present stack walks
  // out), then walks the stack in; true when the move step is over.
  bool EnterFortification(CAiContext& context, const CKelStack& stack, const CKelmoraID& fortification);

  // The shared bodies of the kinds' steps: the path planned and, when the
  // stack gets there this turn, the target reserved; the stack walked into
  // an own fortification (true when the move step is over); the stack next
  // to the target.
  bool PlanAndReserve(CAiIsometric& manager, const CKelStack& stack, const CAiCandidate& candidate);
  bool MoveIntoCity(CAiIsometric& manager, const CKelStack& stack, const CAiCandidate& candidate);
  int ArrivedNextTo(CAiIsometric& manager, const CKelStack& stack, const CAiCandidate& candidate) const;

  int GetState() const { return m_state; }
  int GetPathState() const { return m_pathState; }
  void SetPathState(int state) { m_pathState = state; }
  const CStackMovePath* GetPath() const { return m_path.get(); }
  // Replaces the action's path.
  void SetPath(CStackMovePath* path);
  const MapPosition& GetInterceptCell() const { return m_interceptCell; }

private:
  // Moves of an inside stack out of the fortification tried before the
  // stack gives up entering.
  static constexpr int kMaxExitTries = 3;

  int m_exitTries = 0;
  int m_state = kPlan;
  int m_pathState = kNotComputed;
  MapPosition m_interceptCell{0, 0};
  std::unique_ptr<CStackMovePath> m_path;
};
