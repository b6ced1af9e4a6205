#pragma once

#include "Data/Modifiers/CPercent.h"
#include "Data/Units/IUsUnitExtension.h"

class CCurrency;
class CKelmoraID;
class IAttack;
class LAttackSource;
class LImmuneCat;
class LUnitBranch;

// What every unit type is in battle and in the army lists.
class IUsSoldier : public IUsUnitExtension
{
public:
  static constexpr UsInterface kKey = UsInterface::Soldier;

  virtual const char* GetName() const = 0;
  virtual const char* GetDescription() const = 0;
  // The race, or null for a unit without race.
  virtual const CKelmoraID* GetRaceId() const = 0;
  virtual const LUnitBranch* GetBranch() const = 0;
  virtual bool IsSizeSmall() const = 0;
  virtual bool IsMale() const = 0;
  virtual int GetLevel() const = 0;
  virtual int GetHitPoints() const = 0;
  virtual CPercent GetArmor() const = 0;
  virtual const CPercent* GetRegeneration() const = 0;
  virtual int GetXpNext() const = 0;
  virtual int GetXpKilled() const = 0;
  // L_NOTIMMUNE, L_ONCE or L_ALWAYS against attacks of that source.
  virtual const LImmuneCat* GetImmunity(const LAttackSource* source) const = 0;
  // The attack type, looked up in the registry at every call; null when absent.
  virtual IAttack* GetAttack() const = 0;
  virtual const CCurrency* GetEnrollCost() const = 0;
  virtual const CCurrency* GetReviveCost() const = 0;
  virtual const CCurrency* GetHealCost() const = 0;
  virtual const CCurrency* GetTrainingCost() const = 0;
};
