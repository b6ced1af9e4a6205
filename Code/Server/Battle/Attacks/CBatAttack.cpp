/*
 * Supplies the default behaviour of battle actions, steered by the traits each kind passes to the
 * constructor. CollectTargets hands this object to the reach search, which calls back its virtual
 * CanTarget for each candidate, so a kind narrows its targets by overriding that method alone.
 */
#include "Server/Battle/Attacks/CBatAttack.h"

#include "Server/Battle/Attacks/BattleEffects.h"
#include "Server/Battle/Attacks/BattleTargets.h"

CBatAttack::CBatAttack(const CKelmoraID& attackerGroupId, const CKelmoraID& defenderGroupId,
                       const CKelmoraID& actingUnitId, const Traits& traits)
    : m_attackerGroupId(attackerGroupId), m_defenderGroupId(defenderGroupId), m_actingUnitId(actingUnitId),
      m_traits(traits)
{
}

bool CBatAttack::CanTarget(const IKelmoraObjectMap*, const CBattleState*, const CKelmoraID&) const
{
  return true;
}

CKelmoraID CBatAttack::GetTargetGroupId(const CBattleState* state) const
{
  return GetActionTargetGroupId(state, m_actingUnitId, m_traits.ownSide);
}

void CBatAttack::CollectTargets(const IKelmoraObjectMap* map, const CBattleState* state,
                                std::vector<int>* positions) const
{
  // Cleared first, so that a kind offering no targets leaves an empty list rather than the
  // caller's old content.
  positions->clear();
  if (m_traits.offersTargets)
  {
    CollectAttackTargets(map, state, *this, m_actingUnitId, positions, m_traits.ownSide);
  }
}

bool CBatAttack::MarksEffectSource(const IKelmoraObjectMap*, const CBattleState*, const CKelmoraID&) const
{
  return false;
}

bool CBatAttack::IsImmune(const IKelmoraObjectMap* map, const CBattleState* state,
                          const CKelmoraID& unitId) const
{
  // Kinds that aren't hostile skip the immunity test, so a ward can't stop them.
  if (!m_traits.hostile)
  {
    return false;
  }
  const IAttack* attack = GetActingAttack(map);
  return attack != nullptr && IsTargetImmune(map, state, unitId, *attack);
}

const IAttack* CBatAttack::GetActingAttack(const IKelmoraObjectMap* map) const
{
  return GetUnitAttack(map, m_actingUnitId);
}
