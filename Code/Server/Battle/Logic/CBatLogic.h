#pragma once

#include "Base/CKelmoraID.h"

#include <memory>
#include <vector>

class CBattleResultList;
class CBattleState;
class IBatAttack;
class IKelmoraObjectMap;

// The rules of one battle over its state: who acts next, what the unit may
// do, what a chosen action does, what the rules do on their own for units
// that cannot act, the rounds and the experience, and who won. It talks to
// nobody: the driver sends the results, the AI tries actions with it. The
// map and the state are the caller's.
class CBatLogic
{
public:
  CBatLogic(IKelmoraObjectMap* map, CBattleState* state);
  virtual ~CBatLogic();
  CBatLogic(const CBatLogic&) = delete;
  CBatLogic& operator=(const CBatLogic&) = delete;

  // The first unit of the turn slots; a new round when none is listed.
  // Invalid when no unit can act at all.
  CKelmoraID GetNextUnit();
  void GetPossibleActions(std::vector<int>* actions, CKelmoraID* targetGroupId, std::vector<int>* targets);
  // The next unit's action 0..3 on the target unit; null for another code.
  std::unique_ptr<CBattleResultList> DoAction(int action, const CKelmoraID& targetUnitId);
  // What the rules do before the next unit may choose: a lasting effect
  // ends (the unit's turn goes on), a held unit skips, a retreating unit
  // flees. Null when the unit acts itself.
  std::unique_ptr<CBattleResultList> AutoAction();
  bool IsBattleOver() const;
  CKelmoraID GetWinnerGroupId() const;

private:
  void CarryOut(IBatAttack& attack, int action, const CKelmoraID& unitId, const CKelmoraID& targetUnitId,
                CBattleResultList* result);
  std::vector<CKelmoraID> CollectTargetSet(int action, const CKelmoraID& unitId,
                                           const CKelmoraID& targetGroupId,
                                           const CKelmoraID& targetUnitId) const;
  std::unique_ptr<CBattleResultList> EndLastingEffects(const CKelmoraID& unitId);
  bool HoldsNoLonger(const CKelmoraID& heldUnitId, const CKelmoraID& actingUnitId) const;
  void EndBattleAction(const CKelmoraID& unitId);
  bool RemoveFallenFromToAct();
  bool GiveHealersExtraTurn();
  void ClearDamageBoosts(const CKelmoraID& unitId);
  void ClearUnitsToAct();
  bool IsRoundLimitReached() const;
  void SendAttackersHome();
  bool BothSidesStand() const;

  IKelmoraObjectMap* m_map;
  CBattleState* m_state;
};
