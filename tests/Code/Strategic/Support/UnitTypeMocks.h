/*
 * Gives gMock versions of a unit type, its leader side and its attack, so that a test can set what
 * the code under test reads from them. The three meet through pointers: a test can return a
 * MockAttack from MockSoldier's GetAttack. The mocks own nothing they return, so whatever a
 * pointer leads to must outlive the calls. RecordValue makes copies that last until the program
 * ends.
 */
#pragma once

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Data/Attacks/IAttack.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Modifiers/CPercent.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsStackLeader.h"

#include <gmock/gmock.h>

#include <deque>

// Unit types and attacks whose every answer a test sets, for the texts
// written about them.
namespace zvtest
{
// A copy of the value kept for the whole program, as a loaded record keeps
// values of its own: its address is never the named constant's.
template <class L> const L* RecordValue(const L& value)
{
  // A deque does not move its elements when it grows at the end, so pointers handed out earlier
  // stay valid; a vector could move them. Each type L gets a deque of its own.
  static std::deque<L> kept;
  return &kept.emplace_back(value);
}

// A method for which a test sets no action gives gMock's default: null for a pointer, false for a
// bool, 0 for an int.
class MockSoldier : public IUsSoldier
{
public:
  MOCK_METHOD(const char*, GetName, (), (const, override));
  MOCK_METHOD(const char*, GetDescription, (), (const, override));
  MOCK_METHOD(const CKelmoraID*, GetRaceId, (), (const, override));
  MOCK_METHOD(const LUnitBranch*, GetBranch, (), (const, override));
  MOCK_METHOD(bool, IsSizeSmall, (), (const, override));
  MOCK_METHOD(bool, IsMale, (), (const, override));
  MOCK_METHOD(int, GetLevel, (), (const, override));
  MOCK_METHOD(int, GetHitPoints, (), (const, override));
  MOCK_METHOD(CPercent, GetArmor, (), (const, override));
  MOCK_METHOD(const CPercent*, GetRegeneration, (), (const, override));
  MOCK_METHOD(int, GetXpNext, (), (const, override));
  MOCK_METHOD(int, GetXpKilled, (), (const, override));
  MOCK_METHOD(const LImmuneCat*, GetImmunity, (const LAttackSource*), (const, override));
  MOCK_METHOD(IAttack*, GetAttack, (), (const, override));
  MOCK_METHOD(const CCurrency*, GetEnrollCost, (), (const, override));
  MOCK_METHOD(const CCurrency*, GetReviveCost, (), (const, override));
  MOCK_METHOD(const CCurrency*, GetHealCost, (), (const, override));
  MOCK_METHOD(const CCurrency*, GetTrainingCost, (), (const, override));
};

class MockLeader : public IUsStackLeader
{
public:
  MOCK_METHOD(int, GetMovement, (), (const, override));
  MOCK_METHOD(const char*, GetAbilityText, (), (const, override));
  MOCK_METHOD(bool, HasMoveAbility, (const LGroundCategory*), (const, override));
  MOCK_METHOD(int, GetScoutingRange, (), (const, override));
  MOCK_METHOD(int, GetLeadership, (), (const, override));
  MOCK_METHOD(int, GetNegotiate, (), (const, override));
  // The argument is a pointer, so an expectation on &value matches by address; a RecordValue copy
  // of the same ability does not match it.
  MOCK_METHOD(bool, HasLeaderAbility, (const LLeaderAbility*), (const, override));
};

class MockAttack : public IAttack
{
public:
  MOCK_METHOD(const CKelmoraID*, GetId, (), (const, override));
  MOCK_METHOD(const char*, GetName, (), (const, override));
  MOCK_METHOD(const char*, GetDescription, (), (const, override));
  MOCK_METHOD(const LAttackClass*, GetAttackClass, (), (const, override));
  MOCK_METHOD(const LAttackSource*, GetAttackSource, (), (const, override));
  MOCK_METHOD(int, GetInitiative, (), (const, override));
  MOCK_METHOD(CPercent, GetPower, (), (const, override));
  MOCK_METHOD(const LAttackReach*, GetAttackReach, (), (const, override));
  MOCK_METHOD(int, GetQtyDamage, (), (const, override));
  MOCK_METHOD(int, GetQtyHeal, (), (const, override));
  MOCK_METHOD(int, GetLevel, (), (const, override));
};
}
