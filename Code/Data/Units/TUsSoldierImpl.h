/*
 * Declares the soldier part that unit types inherit, with fields filled by the constructor and
 * read through const getters. Several getters return pointers to members, so callers must not keep
 * them past the object's life. The attack is not held here but found through the stored registry.
 */
#pragma once

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Texts/CTextRef.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/UnitSideTables.h"

class CGlobalData;
struct UnitRow;

// The soldier part of every unit type: what it is in battle.
class TUsSoldierImpl : public IUsSoldier
{
public:
  explicit TUsSoldierImpl(const UnitRow& row);

  const char* GetName() const override { return m_name.GetText(); }
  const char* GetDescription() const override { return m_description.GetText(); }
  // Null when the row names no race, which is how CheckUnitRace tells racial from neutral units.
  const CKelmoraID* GetRaceId() const override { return m_raceId.Get(); }
  const LUnitBranch* GetBranch() const override { return &m_branch; }
  bool IsSizeSmall() const override { return m_small; }
  bool IsMale() const override { return m_male; }
  int GetLevel() const override { return m_level; }
  int GetHitPoints() const override { return m_hitPoints; }
  CPercent GetArmor() const override { return m_armor; }
  const CPercent* GetRegeneration() const override { return &m_regeneration; }
  int GetXpNext() const override { return m_xpNext; }
  int GetXpKilled() const override { return m_xpKilled; }
  // Virtual so that an illusion can answer L_ALWAYS for every source in place of the stored list.
  const LImmuneCat* GetImmunity(const LAttackSource* source) const override;
  IAttack* GetAttack() const override;
  const CCurrency* GetEnrollCost() const override { return &m_enrollCost; }
  const CCurrency* GetReviveCost() const override { return &m_reviveCost; }
  const CCurrency* GetHealCost() const override { return &m_healCost; }
  const CCurrency* GetTrainingCost() const override { return &m_trainingCost; }

  // The soldier's own references (race, attack); leaves override it to run
  // their whole check.
  virtual void Link(const CGlobalData& registry) { LinkSoldier(registry); }

  // Gives the id without a look-up, so it does not depend on the attacks being loaded.
  const CKelmoraID& GetAttackId() const { return m_attackId; }

protected:
  // Not virtual, so a leaf's Link can call it for the soldier's checks without coming back to its
  // own override.
  void LinkSoldier(const CGlobalData& registry) const;
  const CKelmoraID& SoldierId() const { return m_id; }

private:
  // The registry the type belongs to, where its attack is looked up.
  const CGlobalData* m_registry = nullptr;
  // The same UNIT_ID that the other parts read; each part keeps a copy for its own look-ups and
  // messages.
  CKelmoraID m_id;
  CTextRef m_name;
  CTextRef m_description;
  int32_t m_level = 0;
  int32_t m_hitPoints = 0;
  CPercent m_armor;
  int32_t m_xpNext = 0;
  int32_t m_xpKilled = 0;
  CPercent m_regeneration;
  // TUsLeaderImpl reads the same ENROLL_C column into its own field, so a leader answers one cost
  // through both parts.
  CCurrency m_enrollCost;
  CCurrency m_reviveCost;
  CCurrency m_healCost;
  CCurrency m_trainingCost;
  OwnerPtr<CKelmoraID> m_raceId;
  CKelmoraID m_attackId;
  LUnitBranch m_branch;
  // Sorted by source id with each source once, as the side tables build it.
  UnitImmunities m_immunities;
  bool m_small = true;
  bool m_male = true;
};
