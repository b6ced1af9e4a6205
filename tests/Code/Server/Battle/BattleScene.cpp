/*
 * Builds the battle tests' scenario and reads or changes it by id, looking each object up anew.
 * Stacks and units get rising numbers, so ids do not clash within a scene. Setup errors are
 * reported as test failures rather than thrown.
 */
#include "BattleScene.h"

#include "../Rules/CheckFixture.h"
#include "../Rules/RulesFixture.h"
#include "StackFixtures.h"
#include "VisitorFixture.h"

#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zvtest
{
BattleScene::BattleScene() : m_map(MakeRulesScenario()) {}

CKelmoraID BattleScene::AddStack(const char* leaderType, int player, MapPosition cell, int leaderPosition)
{
  CKelStack* stack = AddPlacedStack(*m_map, m_nextStack++, CKelmoraID(leaderType), player, cell);
  if (stack == nullptr)
  {
    ADD_FAILURE() << "no stack";
    return CKelmoraID();
  }
  const CKelmoraID leader = *stack->GetLeaderId();
  // The swap is made only when needed; a negative position keeps the place the stack chose.
  if (leaderPosition >= 0 && stack->GetGroup()->GetPosition(leader) != leaderPosition)
  {
    EXPECT_TRUE(stack->GetGroup()->SwapPositions(nullptr, leader, leaderPosition, m_map.get()));
  }
  return *stack->GetId();
}

CKelmoraID BattleScene::AddUnit(const CKelmoraID& stackId, const char* type, int position)
{
  const CKelmoraID unitId = AddListedUnit(*m_map, m_nextUnit++, CKelmoraID(type));
  CKelStack* stack = FindObjectAs<CKelStack>(m_map.get(), &stackId);
  EXPECT_NE(stack, nullptr);
  if (stack != nullptr)
  {
    EXPECT_TRUE(stack->GetGroup()->AddUnit(nullptr, unitId, position, m_map.get()))
        << type << " at " << position;
  }
  // Returned even if placing failed, so a caller learns of that only through the failed check.
  return unitId;
}

CKelmoraID BattleScene::LeaderOf(const CKelmoraID& stackId) const
{
  const CKelStack* stack = FindObjectAs<CKelStack>(m_map.get(), &stackId);
  return stack != nullptr ? *stack->GetLeaderId() : CKelmoraID();
}

int BattleScene::Hp(const CKelmoraID& unitId) const
{
  const CKelUnit* unit = FindObjectAs<CKelUnit>(m_map.get(), &unitId);
  // -1 tells a missing unit from a dead one, which has 0.
  return unit != nullptr ? unit->GetHp() : -1;
}

void BattleScene::Wound(const CKelmoraID& unitId, int amount)
{
  CKelUnit* unit = FindObjectAs<CKelUnit>(m_map.get(), &unitId);
  ASSERT_NE(unit, nullptr);
  EXPECT_TRUE(unit->ChangeHp(nullptr, -amount));
}

ZeroDraws::ZeroDraws()
{
  // The state must be saved before the zeros overwrite it, as the destructor puts it back.
  GetRandomState(&m_index, m_table.data());
  const std::array<uint32_t, kRandomTableSize> zeros{};
  SetRandomState(0, zeros.data());
}

ZeroDraws::~ZeroDraws()
{
  SetRandomState(m_index, m_table.data());
}

std::vector<int> Sorted(std::vector<int> positions)
{
  std::sort(positions.begin(), positions.end());
  return positions;
}
}
