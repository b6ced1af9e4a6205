/*
 * Plays one player's side of the battles by hooking the harness. Each battle question addressed to
 * that player is answered from inside the command hook, with the foe looked up in the client's own
 * copy of the map. The battle ends are counted from the harness's list of played commands, so that
 * count works with or without the hook.
 */
#include "HumanBattles.h"

#include "GameHarness.h"

#include "Client/Commands/CCmdBattleChooseActionMsg.h"
#include "Client/Commands/CCmdBattleResultMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Client/Requests/CStackBattleActionMsg.h"
#include "Client/Session/CKelClient.h"
#include "Client/Session/CKelDataCache.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Server/Battle/Logic/BattleActionCodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace zvtest
{
namespace
{
// The foe the player strikes, or none where the question offers no attack.
const CKelmoraID* AimedFoe(const CCmdBattleChooseActionMsg& question, const CKelmoraScenarioMap& map,
                           BattleAim aim)
{
  const CKelUnitGroup* group = GetUnitGroup(&map, question.GetTargetGroup());
  if (!question.GetAllowedActions().Contains(kBattleAttack) || group == nullptr)
  {
    return nullptr;
  }
  const CKelmoraID* aimed = nullptr;
  int fewest = INT_MAX;
  for (int position : question.GetTargets())
  {
    const CKelmoraID* id = group->GetUnitIdAt(position);
    if (id != nullptr && aim == BattleAim::kFirstOffered)
    {
      return id;
    }
    const CKelUnit* unit = id != nullptr ? FindObjectAs<CKelUnit>(&map, id) : nullptr;
    // The strict comparison keeps the earlier of two equals: hit points 30, 20, 20 pick the second
    // position.
    if (unit != nullptr && unit->GetHp() < fewest)
    {
      fewest = unit->GetHp();
      aimed = id;
    }
  }
  return aimed;
}
}

void AnswerBattlesWithAttacks(CGameHarness& game, const CKelmoraID& player, BattleAim aim, int* answers)
{
  // The hook holds the game by reference and `answers` as a plain pointer, so both must outlive
  // it; the player is copied.
  game.afterCommand = [&game, player, aim, answers](const CCommandMsg& command)
  {
    if (command.GetType() != kCmdBattleChooseAction || command.GetPlayerId() == nullptr ||
        !(*command.GetPlayerId() == player))
    {
      return;
    }
    // The cast relies on the type check above.
    const auto& question = static_cast<const CCmdBattleChooseActionMsg&>(command);
    const CKelmoraID* foe = AimedFoe(question, game.GetClient()->GetDataCache()->GetObjects(), aim);
    // With no foe to strike, the skip carries the acting unit's own id.
    CStackBattleActionMsg answer(question.GetState(), foe != nullptr ? kBattleAttack : kBattleSkip,
                                 foe != nullptr ? *foe : question.GetActingUnit());
    if (answers != nullptr)
    {
      ++*answers;
    }
    EXPECT_TRUE(game.SendToServer(answer));
  };
}

long CountBattleEnds(const CGameHarness& game)
{
  return static_cast<long>(
      std::count_if(game.played.begin(), game.played.end(),
                    [](const auto& command)
                    {
                      // A result without a winner is not counted; the type is tested first because
                      // the cast depends on it.
                      return command->GetType() == kCmdBattleResult &&
                             static_cast<const CCmdBattleResultMsg&>(*command).GetWinner() != nullptr;
                    }));
}
}
