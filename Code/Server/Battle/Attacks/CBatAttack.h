#pragma once

#include "Server/Battle/Attacks/IBatAttack.h"

class IAttack;

// What the kinds of battle action share: the two groups and the acting
// unit, which side they aim at, whether they roll to hit, whether the
// target's immunity is tested, and whether they offer targets at all.
class CBatAttack : public IBatAttack
{
public:
  struct Traits
  {
    // Aims at the acting unit's own group.
    bool ownSide = false;
    bool hitRoll = false;
    // The target's immunity to the acting unit's attack source counts.
    bool hostile = false;
    // Offers the positions its reach allows; else no target is offered.
    bool offersTargets = true;
  };

  CBatAttack(const CKelmoraID& attackerGroupId, const CKelmoraID& defenderGroupId,
             const CKelmoraID& actingUnitId, const Traits& traits);

  bool CanTarget(const IKelmoraObjectMap* map, const CBattleState* state,
                 const CKelmoraID& unitId) const override;
  CKelmoraID GetTargetGroupId(const CBattleState* state) const override;
  void CollectTargets(const IKelmoraObjectMap* map, const CBattleState* state,
                      std::vector<int>* positions) const override;
  bool NeedsHitRoll() const override { return m_traits.hitRoll; }
  bool MarksEffectSource(const IKelmoraObjectMap* map, const CBattleState* state,
                         const CKelmoraID& unitId) const override;
  bool IsImmune(const IKelmoraObjectMap* map, const CBattleState* state,
                const CKelmoraID& unitId) const override;

protected:
  const CKelmoraID& GetActingUnitId() const { return m_actingUnitId; }
  const CKelmoraID& GetAttackerGroupId() const { return m_attackerGroupId; }
  const CKelmoraID& GetDefenderGroupId() const { return m_defenderGroupId; }
  // The acting unit's attack; null when the unit or its attack is gone.
  const IAttack* GetActingAttack(const IKelmoraObjectMap* map) const;

private:
  CKelmoraID m_attackerGroupId;
  CKelmoraID m_defenderGroupId;
  CKelmoraID m_actingUnitId;
  Traits m_traits;
};
