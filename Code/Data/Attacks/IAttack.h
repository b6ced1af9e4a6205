#pragma once

#include "Data/Loading/IKelObject.h"
#include "Data/Modifiers/CPercent.h"

class LAttackClass;
class LAttackReach;
class LAttackSource;

// What a unit does in battle.
class IAttack : public IKelObject
{
public:
  virtual const char* GetName() const = 0;
  virtual const char* GetDescription() const = 0;
  virtual const LAttackClass* GetAttackClass() const = 0;
  virtual const LAttackSource* GetAttackSource() const = 0;
  virtual int GetInitiative() const = 0;
  virtual CPercent GetPower() const = 0;
  virtual const LAttackReach* GetAttackReach() const = 0;
  // Damage of damage and drain attacks, else 0.
  virtual int GetQtyDamage() const = 0;
  // Healing of healing attacks, else 0.
  virtual int GetQtyHeal() const = 0;
  // Level of damage boosts, else -1.
  virtual int GetLevel() const = 0;
};
