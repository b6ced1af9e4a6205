#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Data/Attacks/CAttackModified.h"
#include "Data/Modifiers/CUmSoldierRelay.h"
#include "Data/Modifiers/ModifierLines.h"

// The modifier of a unit's attack: damage, power and initiative, seen through
// the attack it owns.
class CUmAttack : public CUmSoldierRelay
{
public:
  CUmAttack(const CKelmoraID& modifierId, CDBTable& lines, const CGlobalData& registry);
  CUmAttack(const CUmAttack& other);
  ~CUmAttack() override;

  CUmModifier* Clone() const override;
  bool HasPenalty() const override;
  bool HasBonus() const override;

  // The attack of the unit below, modified; the same object at every call.
  IAttack* GetAttack() const override;

protected:
  bool ReadLine(const LModifierElement& type, CDBTable& table, const CGlobalData& registry) override;

private:
  struct Values
  {
    TModifierLine<CPercent> damage;
    TModifierLine<CPercent> power;
    TModifierLine<CPercent> initiative;
    CAttackModified attack;
  };

  OwnerPtr<Values> m_values;
};
