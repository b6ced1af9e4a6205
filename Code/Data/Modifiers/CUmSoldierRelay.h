#pragma once

#include "Data/Modifiers/CUmRelay.h"
#include "Data/Units/IUsSoldier.h"

// The soldier side of a modifier: every soldier value is the answer of the
// unit below until a modifier class overrides it.
class CUmSoldierRelay : public CUmRelay<IUsSoldier>
{
public:
  using CUmRelay<IUsSoldier>::CUmRelay;

  const char* GetName() const override;
  const char* GetDescription() const override;
  const CKelmoraID* GetRaceId() const override;
  const LUnitBranch* GetBranch() const override;
  bool IsSizeSmall() const override;
  bool IsMale() const override;
  int GetLevel() const override;
  int GetHitPoints() const override;
  CPercent GetArmor() const override;
  const CPercent* GetRegeneration() const override;
  int GetXpNext() const override;
  int GetXpKilled() const override;
  const LImmuneCat* GetImmunity(const LAttackSource* source) const override;
  IAttack* GetAttack() const override;
  const CCurrency* GetEnrollCost() const override;
  const CCurrency* GetReviveCost() const override;
  const CCurrency* GetHealCost() const override;
  const CCurrency* GetTrainingCost() const override;

  bool CanApplyToUnit(IUsUnit* unit) const override;
  bool CanApplyToCategory(const LUnitCategory* category) const override;
};
