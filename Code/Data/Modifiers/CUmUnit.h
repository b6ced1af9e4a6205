/*
 * Declares the chain link that alters soldier values; getters it does not override still relay the
 * unit below. Its values are read once in the constructor and copied whole by Clone.
 */
#pragma once

#include <cstdint>

#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/SmartPtr.h"
#include "Data/Modifiers/CUmSoldierRelay.h"
#include "Data/Modifiers/ModifierLines.h"

// The modifier of soldier values: hit points, armour, regeneration and one
// immunity.
class CUmUnit : public CUmSoldierRelay
{
public:
  CUmUnit(const CKelmoraID& modifierId, CDBTable& lines, const CGlobalData& registry);
  CUmUnit(const CUmUnit& other);
  ~CUmUnit() override;

  CUmModifier* Clone() const override;
  bool HasPenalty() const override;
  bool HasBonus() const override;

  int GetHitPoints() const override;
  CPercent GetArmor() const override;
  const CPercent* GetRegeneration() const override;
  const LImmuneCat* GetImmunity(const LAttackSource* source) const override;

protected:
  bool ReadLine(const LModifierElement& type, CDBTable& table, const CGlobalData& registry) override;

private:
  // An absent value line keeps 0, and both immunity pointers stay null until an immunity line is
  // read.
  struct Values
  {
    TModifierLine<CPercent> hitPoints;
    TModifierLine<CPercent> regeneration;
    TModifierLine<int32_t> armor;
    SmartPtr<LAttackSource> immunitySource;
    SmartPtr<LImmuneCat> immunityCategory;
  };
  // Both halves are needed, so GetImmunity may dereference either pointer once this is true.
  bool GrantsImmunity() const { return m_values->immunitySource && m_values->immunityCategory; }

  OwnerPtr<Values> m_values;
};
