/*
 * Drives whole battles for the tests. The battle logic takes the actions it can settle by itself,
 * and the battle AI chooses the others from what the logic offers. Each choice is checked against
 * that offer and then carried out on the shared battle state.
 */
#include "AiBattles.h"

#include "BattleScene.h"

#include "ai/Battle/BattleAi.h"

#include "Base/Random.h"
#include "Server/Battle/Logic/BattleActionCodes.h"
#include "Server/Battle/Logic/BattleActions.h"
#include "Server/Battle/Logic/CBatLogic.h"
#include "Server/Rules/CBattleResultList.h"
#include "Server/Rules/CBattleState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace zvtest
{
namespace
{
bool IsOfferedAction(const std::vector<int>& list, int value)
{
  return std::find(list.begin(), list.end(), value) != list.end();
}
}

void SeedSharedRandom(uint32_t seed)
{
  std::array<uint32_t, kRandomTableSize> table{};
  uint32_t x = seed;
  for (uint32_t& word : table)
  {
    // Unsigned arithmetic wraps, so one seed gives the same table each time; the upper half is
    // kept because the low bits repeat in short cycles.
    x = x * 1664525u + 1013904223u;
    word = x >> 16;
  }
  SetRandomState(0, table.data());
}

int FightOutWithAi(BattleScene& scene, CBattleState* state, int surrenderAt)
{
  CBatLogic logic(scene.Map(), state);
  int actions = 0;
  int round = 0;
  // The cap ends a battle that would not finish, so callers ask the logic afterwards whether it is
  // over.
  while (!logic.IsBattleOver() && actions < 100000)
  {
    ++actions;
    logic.GetNextUnit();
    round = state->GetRound();
    if (logic.AutoAction() != nullptr)
    {
      continue;
    }
    const CKelmoraID unit = logic.GetNextUnit();
    const BattleOffer offer = OfferBattleActions(scene.Map(), state, unit);
    BattleChoice choice = ChooseAiBattleAction(scene.Map(), *state, unit, offer);
    if (actions == surrenderAt && IsOfferedAction(offer.actions, kBattleSurrender))
    {
      choice = {kBattleSurrender, unit};
    }
    EXPECT_TRUE(IsOfferedAction(offer.actions, choice.action)) << choice.action;
    EXPECT_NE(logic.DoAction(choice.action, choice.target), nullptr);
  }
  return round;
}
}
