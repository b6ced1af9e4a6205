#include "BattleScene.h"
#include "VisitorFixture.h"

#include "Client/Commands/CCmdBattleStartMsg.h"
#include "Server/Rules/CBattleState.h"
#include "Strategic/Battle/Task/CPhaseBattleHost.h"

#include <gtest/gtest.h>

namespace
{
// A battle opens the battle screen on this machine only when one of its
// sides is the local player's: a stack of the player attacks or is attacked.
TEST(BattleTaskHost, ABattleConcernsThePlayerOfEitherSide)
{
  zvtest::BattleScene scene;
  const CKelmoraID own = scene.AddStack("G000UU1101", 2, {33, 33}, 0);
  const CKelmoraID neutral = scene.AddStack("G000UU1101", 0, {34, 34}, 0);
  const CKelmoraID foreign = scene.AddStack("G000UU1101", 3, {35, 35}, 0);
  const CKelmoraID player = zvtest::VisitorPlayer(2);
  const struct
  {
    const char* what;
    CKelmoraID attacker;
    CKelmoraID defender;
    const CKelmoraID* local;
    bool concerns;
  } cases[] = {
      {"the player attacks", own, neutral, &player, true},
      {"the player is attacked", neutral, own, &player, true},
      {"two other sides fight", foreign, neutral, &player, false},
      {"no local player is known", own, neutral, nullptr, false},
  };
  for (const auto& c : cases)
  {
    CBattleStateBlock block;
    CBattleState(scene.Map(), c.attacker, c.defender).Write(&block);
    const CCmdBattleStartMsg start(block, 16);
    EXPECT_EQ(CPhaseBattleHost::ConcernsPlayer(scene.Map(), start, c.local), c.concerns) << c.what;
  }
}
}
