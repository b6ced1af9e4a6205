/*
 * Turns an action code into the object that carries it out. Skip, retreat and surrender are
 * settled by the code alone; everything else goes by the class of the acting unit's attack, looked
 * up in a table of factories. The caller owns the object returned.
 */
#include "Server/Battle/Attacks/CreateBatAttack.h"

#include "Data/Enums/Enumerations.h"
#include "Server/Battle/Attacks/BattleEffects.h"
#include "Server/Battle/Attacks/BattleTargets.h"
#include "Server/Battle/Attacks/CBatAttackBoostDamage.h"
#include "Server/Battle/Attacks/CBatAttackDamage.h"
#include "Server/Battle/Attacks/CBatAttackDrain.h"
#include "Server/Battle/Attacks/CBatAttackFear.h"
#include "Server/Battle/Attacks/CBatAttackHeal.h"
#include "Server/Battle/Attacks/CBatAttackParalyze.h"
#include "Server/Battle/Attacks/CBatAttackPetrify.h"
#include "Server/Battle/Attacks/CBatAttackRetreat.h"
#include "Server/Battle/Attacks/CBatAttackSkip.h"
#include "Server/Battle/Attacks/CBatAttackSurrender.h"
#include "Server/Battle/Logic/BattleActionCodes.h"

namespace
{
// One constructor call for all kinds, returning the common interface type, so that the addresses
// of its instances fit one function pointer type in the table below. Kind needs a constructor
// taking the three ids in this order.
template <class Kind>
std::unique_ptr<IBatAttack> Make(const CKelmoraID& attacker, const CKelmoraID& defender,
                                 const CKelmoraID& unit)
{
  return std::make_unique<Kind>(attacker, defender, unit);
}
}

std::unique_ptr<IBatAttack> CreateBatAttack(const IKelmoraObjectMap* map, const CKelmoraID& attackerGroupId,
                                            const CKelmoraID& defenderGroupId, int action,
                                            const CKelmoraID& actingUnitId)
{
  const CKelmoraID& a = attackerGroupId;
  const CKelmoraID& d = defenderGroupId;
  switch (action)
  {
  case kBattleSkip:
    return Make<CBatAttackSkip>(a, d, actingUnitId);
  case kBattleRetreat:
    return Make<CBatAttackRetreat>(a, d, actingUnitId);
  case kBattleSurrender:
    return Make<CBatAttackSurrender>(a, d, actingUnitId);
  // Not an error: a code such as 7 goes on to the attack table just like the attack code.
  default:
    break;
  }
  const IAttack* attack = GetUnitAttack(map, actingUnitId);
  using Factory = std::unique_ptr<IBatAttack> (*)(const CKelmoraID&, const CKelmoraID&, const CKelmoraID&);
  // A new attack class needs a row here, or its units get null. The rows are tried in order and
  // the first match wins.
  const std::pair<const LAttackClass*, Factory> kinds[] = {
      {&LAttackClass::L_PARALYZE, &Make<CBatAttackParalyze>},
      {&LAttackClass::L_PETRIFY, &Make<CBatAttackPetrify>},
      {&LAttackClass::L_DAMAGE, &Make<CBatAttackDamage>},
      {&LAttackClass::L_DRAIN, &Make<CBatAttackDrain>},
      {&LAttackClass::L_HEAL, &Make<CBatAttackHeal>},
      {&LAttackClass::L_FEAR, &Make<CBatAttackFear>},
      {&LAttackClass::L_BOOST_DAMAGE, &Make<CBatAttackBoostDamage>},
  };
  for (const auto& [attackClass, factory] : kinds)
  {
    if (IsAttackClass(attack, *attackClass))
    {
      return factory(a, d, actingUnitId);
    }
  }
  return nullptr;
}
