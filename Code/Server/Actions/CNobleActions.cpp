/*
 * Runs a noble's mission in two steps: the possible actions are worked out and sent to the stack's
 * owner, then the owner's answer is checked, rolled and carried out. The steps are joined by the
 * list of offers, which holds at most one entry per stack and counts only in the turn it was made.
 * An action or a cancel uses the entry up, so a second answer to it is refused. A mission can
 * destroy the acting stack, so ids are copied and the stack is looked up again before it is
 * charged.
 */
#include "Server/Actions/CNobleActions.h"

#include "Base/Random.h"
#include "Client/Commands/CCmdNobleActionMsg.h"
#include "Client/Commands/CCmdNobleResultMsg.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelSite.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackMoveAllowance.h"
#include "Server/Actions/ActionChecks.h"
#include "Server/Actions/ActionCommands.h"
#include "Server/Actions/Nobles/CreateNobleActionResult.h"
#include "Server/Actions/StackDestruction.h"
#include "Server/Actions/StackEngagement.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/NobleActions.h"
#include "Server/Rules/Owners.h"
#include "Server/Rules/Relations.h"

#include <algorithm>

namespace
{
// Null covers a missing stack, a missing leader and a leader that is no noble. Whether the leader
// is alive is left to the two callers, which both test it.
const CKelUnit* NobleLeader(const IKelmoraObjectMap* map, const CKelmoraID& stackId)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  const CKelUnit* leader = stack != nullptr ? stack->FindLeader(map) : nullptr;
  return leader != nullptr && CastToNoble(leader->GetUnitType()) != nullptr ? leader : nullptr;
}

// Only a target that is itself a stack can match, and only while its leader is alive.
bool IsIncorruptible(const IKelmoraObjectMap* map, const CKelmoraID& target)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &target);
  const CKelUnit* leader = stack != nullptr ? stack->FindLeader(map) : nullptr;
  const IUsStackLeader* type = leader != nullptr && leader->IsAlive() ? stack->FindLeaderType(map) : nullptr;
  return type != nullptr && type->HasLeaderAbility(&LLeaderAbility::L_INCORRUPTIBLE);
}

// A site is reached from any cell next to it; stacks, cities and ruins by
// the cells next to them.
bool IsBeside(const IKelmoraObjectMap* map, const CKelmoraID& stack, const CKelmoraID& target)
{
  if (FindObjectAs<CKelSite>(map, &target) != nullptr)
  {
    return IsStackNextToSite(map, stack, target);
  }
  return IsTargetAdjacent(map, stack, target);
}

bool RollNobleAction(const IKelmoraObjectMap* map, const LNobleActionCat& category, const CKelmoraID& target)
{
  const int chance = ComputeNobleActionChance(category, map, target);
  const int first = Random(100);
  const int second = Random(100);
  // The chance must reach the average of the two rolls, rounded down: 30 and 61 give 45, so a
  // chance of 45 succeeds and 44 fails.
  return chance >= (first + second) / 2;
}

// Judged by the type within the id, so it still answers after the target object has been
// destroyed.
bool IsStackOrCity(const CKelmoraID& id)
{
  return id.GetType() == CKelStack::kIdType || id.GetType() == CFortification::kIdType;
}
}

int CNobleActions::CurrentTurn() const
{
  const CScenarioInfo* info = GetScenarioInfo(GetLogic()->GetScenarioMap());
  // Without scenario info the turn reads 0 both when an offer is stored and when it is looked up,
  // so the two still match.
  return info != nullptr ? info->GetCurrentTurn().Get() : 0;
}

void CNobleActions::Offered(const CKelmoraID& stack, const CKelmoraID& target)
{
  const int turn = CurrentTurn();
  // Clearing other turns and the stack's earlier offer keeps the list short and leaves one offer
  // per stack for FindOffer to meet.
  std::erase_if(m_offers, [&](const Offer& offer) { return offer.turn != turn || offer.stack == stack; });
  m_offers.push_back(Offer{stack, target, turn});
}

bool CNobleActions::FindOffer(const CKelmoraID& stack, const CKelmoraID* target, bool take)
{
  const int turn = CurrentTurn();
  const auto found = std::find_if(m_offers.begin(), m_offers.end(),
                                  [&](const Offer& offer) {
                                    return offer.turn == turn && offer.stack == stack &&
                                           (target == nullptr || offer.target == *target);
                                  });
  if (found == m_offers.end())
  {
    return false;
  }
  if (take)
  {
    m_offers.erase(found);
  }
  return true;
}

bool CNobleActions::KillNobleByIncorruptible(const CKelmoraID& stack, const CKelmoraID& target)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  // Dereferenced without a test because NobleChooseAction has already found an owner. Both owner
  // ids are copied, since destroying the stack may end the objects they belong to.
  const CKelmoraID owner = *GetObjectOwner(map, &stack);
  const CKelmoraID* destroyerOwner = GetObjectOwner(map, &target);
  const CKelmoraID killer = destroyerOwner != nullptr ? *destroyerOwner : CKelmoraID();
  CCmdNobleActionMsg offer(stack, target, NetIntSet());
  offer.AddObject(stack, true);
  offer.AddObject(target, true);
  // Goes out with an empty action set, and before DestroyStack, while the stack still exists to be
  // added to it.
  logic->SendToPlayer(offer, owner);
  DestroyStack(logic, &target, killer.IsValid() ? &killer : nullptr, stack);
  return true;
}

bool CNobleActions::NobleChooseAction(const CKelmoraID& stack, const CKelmoraID& noble,
                                      const CKelmoraID& target)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelUnit* leader = NobleLeader(map, stack);
  const CKelmoraID* ownerId = GetObjectOwner(map, &stack);
  if (leader == nullptr || !leader->IsAlive() || *leader->GetId() != noble || ownerId == nullptr)
  {
    return false;
  }
  const CKelmoraID owner = *ownerId;
  // Tested before anything is offered, so a noble caught this way leaves no new offer behind.
  if (IsIncorruptible(map, target))
  {
    return KillNobleByIncorruptible(stack, target);
  }
  NobleActionSet possible;
  GetPossibleNobleActions(map, owner, target, &possible);
  NetIntSet ids;
  for (const LNobleActionCat& category : possible)
  {
    ids.Insert(category.GetId());
  }
  CCmdNobleActionMsg offer(stack, target, ids);
  offer.AddObject(stack, true);
  offer.AddObject(target, true);
  logic->SendToPlayer(offer, owner);
  // With nothing to try there is no answer to wait for, so the stack pays half its movement now.
  // Otherwise the cost waits for the answer.
  if (possible.empty())
  {
    ChargeHalfMovement(map, stack);
    logic->SendRefreshObject(stack, 0);
  }
  else
  {
    Offered(stack, target);
  }
  return true;
}

bool CNobleActions::MayAct(const CKelmoraID& player, const LNobleActionCat& category, const CKelmoraID& stack,
                           const CKelmoraID& target)
{
  const CKelmoraScenarioMap* map = GetLogic()->GetScenarioMap();
  const CKelUnit* leader = NobleLeader(map, stack);
  NobleActionSet possible;
  // The possible actions are worked out anew, as the target may have changed since the offer. The
  // offer is looked up without being taken, so a refused request leaves it open.
  return leader != nullptr && leader->IsAlive() && IsPlayersStack(map, player, stack) &&
         IsBeside(map, stack, target) && FindOffer(stack, &target, false) &&
         GetPossibleNobleActions(map, player, target, &possible) && possible.count(category) > 0;
}

bool CNobleActions::NobleAction(const CKelmoraID& player, const LNobleActionCat& category, CKelmoraID stack,
                                CKelmoraID target, const CKelmoraID* object)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  if (!MayAct(player, category, stack, target))
  {
    return false;
  }
  // Built before the offer is taken: a null result returns with the offer still open.
  std::unique_ptr<INobleActionResult> result = CreateNobleActionResult(map, category, stack, target, object);
  if (result == nullptr)
  {
    return false;
  }
  FindOffer(stack, &target, true);
  const bool success = RollNobleAction(map, category, target);
  ResolveNobleAction(player, category, stack, target, *result, success);
  // Even a successful action can cost the noble's stack, and then relations stay as they are.
  // Targets other than stacks and cities never change them.
  if (success && IsStackOrCity(target) && FindObjectAs<CKelStack>(map, &stack) != nullptr)
  {
    ChangeRelationsForNobleAction(map, player, target);
    logic->SendRefreshObject(ContainerId(map, CKelmoraScenario::DIPLO), 0);
  }
  // True means that the mission was carried out; a failed roll returns it too.
  return true;
}

void CNobleActions::ResolveNobleAction(const CKelmoraID& player, const LNobleActionCat& category,
                                       const CKelmoraID& stack, const CKelmoraID& target,
                                       INobleActionResult& result, bool success)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  ChangedIds changed;
  changed.Insert(stack);
  changed.Insert(target);
  CCmdNobleResultMsg told(stack, player, target, result.GetTargetId(), result.GetValue(), category.GetId(),
                          success ? 1 : 0);
  told.AddObjects(changed, true);
  // Sent before the outcome is applied, so the message and the first refresh still find both the
  // stack and the target.
  logic->SendToPlayers(told);
  logic->SendRefresh(changed, 0);
  if (!success)
  {
    DestroyStack(logic, nullptr, nullptr, stack);
    return;
  }
  // Apply can add to the changed ids. When it fails, neither the movement charge nor the second
  // refresh follows.
  if (!result.Apply(logic, stack, target, &changed))
  {
    return;
  }
  // A duel, or a game that already has a winner, skips both the charge and the second refresh.
  if (logic->GetWinner() == nullptr && category != LNobleActionCat::L_DUEL)
  {
    if (FindObjectAs<CKelStack>(map, &stack) != nullptr)
    {
      ChargeHalfMovement(map, stack);
    }
    logic->SendRefresh(changed, 0);
  }
}

bool CNobleActions::NobleActionCancel(const CKelmoraID& player, const CKelmoraID& stackId)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  // Taking the offer is the last condition, so a missing stack or a wrong player does not use it
  // up. The null target accepts whichever target was offered.
  if (stack == nullptr || !IsPlayersStack(map, player, stackId) || !FindOffer(stackId, nullptr, true))
  {
    return false;
  }
  const bool spent = ApplyChangeStackMoveAllowance(stackId, stack->GetMovement(), map, 1);
  logic->SendRefreshObject(stackId, 0);
  return spent;
}
