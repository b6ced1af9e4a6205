#pragma once

#include <cstdint>

#include "Base/Containers/OwnerPtr.h"
#include "Data/Loading/IKelRecord.h"

class CCurrency;
class CDBTable;
class CKelmoraID;
class CPercent;
class LAiSpellCategory;
class LAttackSource;
class LSpellCategory;

// A spell that a player researches and casts on the strategic map.
class TStrategicSpell : public IKelRecord
{
public:
  TStrategicSpell(CDBTable& row, const CGlobalData& registry);
  TStrategicSpell(const TStrategicSpell&) = delete;
  TStrategicSpell& operator=(const TStrategicSpell&) = delete;
  ~TStrategicSpell() override;

  const CKelmoraID* GetId() const override;
  // Boost and lower spells check their modifier, summon spells their unit.
  void Link(const CGlobalData& registry) override;

  const char* GetName() const;
  const char* GetDescription() const;
  const char* GetModifierText() const;
  int32_t GetLevel() const;
  const LSpellCategory& GetCategory() const;
  const LAiSpellCategory& GetAiCategory() const;
  // The cost of one casting for a lord type of the registry; null otherwise.
  const CCurrency* GetCastingCost(const CKelmoraID& lordId) const;
  const CCurrency* GetCastingCost(const CKelmoraID& lordId, const CGlobalData& registry) const;
  const CCurrency* GetBuyCost() const;
  const CKelmoraID* GetUnitId() const;
  const CKelmoraID* GetModifierId() const;
  const int32_t* GetArea() const;
  const CPercent* GetRestoreMove() const;
  const LAttackSource* GetDamageSource() const;
  int32_t GetDamageQty() const;
  const int32_t* GetHealQty() const;

private:
  // The per-category guarantees the spell rules rely on.
  void CheckCategory() const;

  struct Record;
  OwnerPtr<Record> m_record;
};
