/*
 * Declares the chain link that alters what a stack leader reports. It inherits identity, category
 * and interface lookup from CUmRelay and overrides the leader getters on top. Its values are read
 * once in the constructor, and Clone copies them for each new link.
 */
#pragma once

#include <cstdint>

#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/SmartPtr.h"
#include "Data/Modifiers/CUmRelay.h"
#include "Data/Modifiers/ModifierLines.h"
#include "Data/Units/IUsStackLeader.h"

// The modifier of stack-leader values: movement, scouting, leadership and one
// movement and one leader ability.
class CUmStack : public CUmRelay<IUsStackLeader>
{
public:
  // The rows in lines must already be limited to this modifier, because the constructor does no
  // selecting by modifierId.
  CUmStack(const CKelmoraID& modifierId, CDBTable& lines, const CGlobalData& registry);
  CUmStack(const CUmStack& other);
  ~CUmStack() override;

  CUmModifier* Clone() const override;
  bool CanApplyToUnit(IUsUnit* unit) const override;
  bool CanApplyToCategory(const LUnitCategory* category) const override;
  bool HasPenalty() const override;
  bool HasBonus() const override;
  // A modifier that only grants abilities the leader already has.
  bool AddsNothingTo(IUsUnit* unit) const override;

  int GetMovement() const override;
  const char* GetAbilityText() const override;
  bool HasMoveAbility(const LGroundCategory* ground) const override;
  int GetScoutingRange() const override;
  int GetLeadership() const override;
  int GetNegotiate() const override;
  bool HasLeaderAbility(const LLeaderAbility* ability) const override;

protected:
  bool ReadLine(const LModifierElement& type, CDBTable& table, const CGlobalData& registry) override;

private:
  // A number line that was absent holds 0 and changes nothing when added; an ability pointer stays
  // null until its line is read.
  struct Values
  {
    TModifierLine<CPercent> movement;
    TModifierLine<int32_t> scouting;
    TModifierLine<int32_t> leadership;
    SmartPtr<LGroundCategory> moveAbility;
    SmartPtr<LLeaderAbility> leaderAbility;
  };
  // One of the two abilities is enough.
  bool GrantsAbility() const { return m_values->moveAbility || m_values->leaderAbility; }

  OwnerPtr<Values> m_values;
};
