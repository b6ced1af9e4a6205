#include "Server/Battle/Results/RetreatBeatenStack.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/Stacks/CVisitorMoveStack.h"
#include "Server/Actions/ActionCommands.h"
#include "Server/Actions/StackEngagement.h"
#include "Server/Battle/Attacks/BattleTargets.h"
#include "Server/Battle/Logic/BattleActions.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/CBattleState.h"

namespace
{
constexpr int kDirections = 8;
constexpr int kStepX[kDirections] = {-1, 0, 1, 1, 1, 0, -1, -1};
constexpr int kStepY[kDirections] = {-1, -1, -1, 0, 1, 1, 1, 0};
constexpr int kTurns[kDirections] = {0, -1, 1, -2, 2, -3, 3, -4};
constexpr int kVisitorCheck = 0;

int Sign(int value)
{
  return (value > 0) - (value < 0);
}
}

int StepDirectionIndex(int dx, int dy)
{
  for (int i = 0; i < kDirections; ++i)
  {
    if (kStepX[i] == Sign(dx) && kStepY[i] == Sign(dy))
    {
      return i;
    }
  }
  return 0;
}

void RetreatBeatenStack(CKelServerLogic* logic, const CBattleState& state, const CKelmoraID& stackId,
                        const MapPosition& opponent)
{
  IKelmoraObjectMap* map = logic->GetScenarioMap();
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  if (stack == nullptr || stack->GetOwnerId() == nullptr || stack->GetInsideId() != nullptr)
  {
    return;
  }
  const bool attacker = state.GetAttackerGroupId() == stackId;
  if (CountActiveBattleUnits(state, attacker) > 0)
  {
    return;
  }
  const MapPosition from = *stack->GetPosition();
  const int straight = StepDirectionIndex(from.x - opponent.x, from.y - opponent.y);
  for (int turn : kTurns)
  {
    const int direction = ((straight + turn) % kDirections + kDirections) % kDirections;
    const MapPosition cell{from.x + kStepX[direction], from.y + kStepY[direction]};
    if (ApplyMoveStack(stackId, cell, map, kVisitorCheck))
    {
      MoveStackAlongPoints(logic, stackId, ToPoints({from, cell}), false);
      return;
    }
  }
}
