/*
 * Lets a test play one player's side of the battles in a headless game. A hook set on the game
 * looks at each command it is given and sends an answer back to the server when that player has to
 * choose a battle action. Finished battles are counted afterwards from the commands kept in the
 * game's played list.
 */
#include "HumanBattles.h"

#include "GameHarness.h"

#include "Client/Commands/CCmdBattleChooseActionMsg.h"
#include "Client/Commands/CCmdBattleResultMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Client/Requests/CStackBattleActionMsg.h"
#include "Client/Session/CKelClient.h"
#include "Client/Session/CKelDataCache.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Server/Battle/Logic/BattleActionCodes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zvtest
{
void AnswerBattlesWithAttacks(CGameHarness& game, const CKelmoraID& player)
{
  // The hook runs long after this call has returned, so the player's id is captured by copy. The
  // game is captured by reference, as it holds the hook itself.
  game.afterCommand = [&game, player](const CCommandMsg& command)
  {
    if (command.GetType() != kCmdBattleChooseAction || command.GetPlayerId() == nullptr ||
        !(*command.GetPlayerId() == player))
      return;
    const auto& question = static_cast<const CCmdBattleChooseActionMsg&>(command);
    // The skip stands, with the acting unit as its target, when attacking is not allowed, no
    // position is offered or the client's cache lacks the target group.
    int action = kBattleSkip;
    CKelmoraID target = question.GetActingUnit();
    const CKelUnitGroup* group =
        GetUnitGroup(&game.GetClient()->GetDataCache()->GetObjects(), question.GetTargetGroup());
    if (question.GetAllowedActions().Contains(kBattleAttack) && group != nullptr &&
        !question.GetTargets().IsEmpty())
    {
      action = kBattleAttack;
      // The targets are positions within the group, while the answer needs a unit id.
      target = *group->GetUnitIdAt(*question.GetTargets().begin());
    }
    CStackBattleActionMsg answer(question.GetState(), action, target);
    EXPECT_TRUE(game.SendToServer(answer));
  };
}

long CountBattleEnds(const CGameHarness& game)
{
  return static_cast<long>(
      std::count_if(game.played.begin(), game.played.end(),
                    [](const auto& command)
                    {
                      return command->GetType() == kCmdBattleResult &&
                             static_cast<const CCmdBattleResultMsg&>(*command).GetWinner() != nullptr;
                    }));
}
}
