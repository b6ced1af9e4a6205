/*
 * Declares the read-only view of a stack leader: its movement, scouting, leadership, negotiation
 * and abilities.
 */
#pragma once

#include "Data/Units/IUsUnitExtension.h"

class LGroundCategory;
class LLeaderAbility;

// A unit type that can lead a stack.
class IUsStackLeader : public IUsUnitExtension
{
public:
  // Must differ from the other interfaces' keys, since the key alone decides which view a unit
  // returns.
  static constexpr UsInterface kKey = UsInterface::StackLeader;

  virtual int GetMovement() const = 0;
  virtual const char* GetAbilityText() const = 0;
  virtual bool HasMoveAbility(const LGroundCategory* ground) const = 0;
  virtual int GetScoutingRange() const = 0;
  virtual int GetLeadership() const = 0;
  virtual int GetNegotiate() const = 0;
  virtual bool HasLeaderAbility(const LLeaderAbility* ability) const = 0;
};
