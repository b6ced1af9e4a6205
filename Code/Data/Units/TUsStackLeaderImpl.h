/*
 * Declares the part shared by units that lead a stack: values read once from the row, plus two
 * ability lists searched on demand.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Data/Texts/CTextRef.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/UnitSideTables.h"

class CGlobalData;
struct UnitRow;

// The part of the unit types that lead a stack.
class TUsStackLeaderImpl : public IUsStackLeader
{
public:
  explicit TUsStackLeaderImpl(const UnitRow& row);

  int GetMovement() const override { return m_movement; }
  const char* GetAbilityText() const override { return m_abilityText.GetText(); }
  bool HasMoveAbility(const LGroundCategory* ground) const override;
  int GetScoutingRange() const override { return m_scoutingRange; }
  // A summon overrides this with 1 or 2 by its size, so the stored value is not the answer for
  // every unit.
  int GetLeadership() const override { return m_leadership; }
  int GetNegotiate() const override { return m_negotiate; }
  bool HasLeaderAbility(const LLeaderAbility* ability) const override;

  // This part has nothing of its own to check at link.
  virtual void Link(const CGlobalData&) {}

private:
  // Key for the side table look-ups in the constructor.
  CKelmoraID m_id;
  int32_t m_movement = 0;
  int32_t m_scoutingRange = 0;
  int32_t m_leadership = 0;
  int32_t m_negotiate = 0;
  CTextRef m_abilityText;
  UnitMoveAbilities m_moveAbilities;
  UnitLeaderAbilities m_leaderAbilities;
};
