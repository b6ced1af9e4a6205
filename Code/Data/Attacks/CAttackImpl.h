#pragma once

#include "Base/CKelmoraID.h"
#include "Data/Attacks/IAttack.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Texts/CTextRef.h"

class CDBTable;
class CGlobalData;

// An attack type read from one row of "GAttacks.dbf".
class CAttackImpl : public IAttack
{
public:
  // Reads the current row; throws KyDbException on a refused value.
  CAttackImpl(CDBTable& table, const CGlobalData& registry);

  const CKelmoraID* GetId() const override { return &m_id; }
  const char* GetName() const override { return m_name.GetText(); }
  const char* GetDescription() const override { return m_description.GetText(); }
  const LAttackClass* GetAttackClass() const override { return &m_class; }
  const LAttackSource* GetAttackSource() const override { return &m_source; }
  int GetInitiative() const override { return m_initiative; }
  CPercent GetPower() const override { return m_power; }
  const LAttackReach* GetAttackReach() const override { return &m_reach; }
  int GetQtyDamage() const override { return m_damage; }
  int GetQtyHeal() const override { return m_heal; }
  int GetLevel() const override { return m_level; }

private:
  // Reads an integer column that must lie in lowest..highest.
  int32_t ReadChecked(CDBTable& table, const char* field, int32_t lowest, int32_t highest) const;
  // Throws the attack's invalid-value text for a value outside lowest..highest.
  void CheckRange(int32_t value, CDBTable& table, const char* field, int32_t lowest, int32_t highest) const;

  CKelmoraID m_id;
  int32_t m_initiative = 0;
  CPercent m_power;
  int32_t m_damage = 0;
  int32_t m_heal = 0;
  CTextRef m_name;
  CTextRef m_description;
  LAttackClass m_class;
  LAttackSource m_source;
  LAttackReach m_reach;
  int32_t m_level = -1;
};
