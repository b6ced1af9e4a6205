#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Data/Attacks/IAttack.h"
#include "Data/Modifiers/CPercent.h"

// An attack seen through an attack modifier: initiative, power and damage are
// changed and kept within their bounds, everything else is the base attack's.
class CAttackModified : public IAttack
{
public:
  CAttackModified();
  CAttackModified(const CAttackModified& other);
  CAttackModified& operator=(const CAttackModified&) = delete;
  ~CAttackModified() override;

  void SetBase(IAttack* base) { m_record->base = base; }
  void SetPercentages(const CPercent& initiative, const CPercent& power, const CPercent& damage);

  const CKelmoraID* GetId() const override;
  const char* GetName() const override;
  const char* GetDescription() const override;
  const LAttackClass* GetAttackClass() const override;
  const LAttackSource* GetAttackSource() const override;
  int GetInitiative() const override;
  CPercent GetPower() const override;
  const LAttackReach* GetAttackReach() const override;
  int GetQtyDamage() const override;
  int GetQtyHeal() const override;
  int GetLevel() const override;

private:
  struct Record
  {
    IAttack* base = nullptr;
    CPercent initiative;
    CPercent power;
    CPercent damage;
  };
  OwnerPtr<Record> m_record;
};
