#pragma once

#include "Base/CKelmoraID.h"

#include <vector>

class CBattleResultList;
class CBattleState;
class IKelmoraObjectMap;

// One unit's action in a battle: the group it aims at, the units it can
// reach, whether a unit may be affected, whether it can miss, whether the
// unit resists, and what it does to the unit, to the battle state and to the
// unit objects of the scenario.
class IBatAttack
{
public:
  virtual ~IBatAttack() = default;

  virtual bool CanTarget(const IKelmoraObjectMap* map, const CBattleState* state,
                         const CKelmoraID& unitId) const = 0;
  virtual CKelmoraID GetTargetGroupId(const CBattleState* state) const = 0;
  // The group positions the action may aim at.
  virtual void CollectTargets(const IKelmoraObjectMap* map, const CBattleState* state,
                              std::vector<int>* positions) const = 0;
  virtual bool NeedsHitRoll() const = 0;
  // Whether the unit is held by the acting unit afterwards (its lasting
  // effect ends when the acting unit's next turn begins).
  virtual bool MarksEffectSource(const IKelmoraObjectMap* map, const CBattleState* state,
                                 const CKelmoraID& unitId) const = 0;
  virtual bool IsImmune(const IKelmoraObjectMap* map, const CBattleState* state,
                        const CKelmoraID& unitId) const = 0;
  virtual void Apply(IKelmoraObjectMap* map, CBattleState* state, const CKelmoraID& unitId,
                     CBattleResultList* result) = 0;
};
