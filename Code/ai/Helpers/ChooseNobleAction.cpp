/*
 * Turns a noble's offer into one server command: either NobleAction with a chosen action or
 * NobleActionCancel. ChooseNobleAction shuffles the offered actions and hands them one by one to
 * Judge, which checks the target and the player's means and may fill in the item or spell to take.
 * The first action that passes is sent, a failed one gives way to the next, and a stop ends the
 * search and leads to the cancel.
 */
#include "ai/Helpers/ChooseNobleAction.h"

#include "Base/Containers/ky_vector.h"
#include "Base/Random.h"
#include "Client/Commands/CCmdNobleActionMsg.h"
#include "Data/Enums/Enumerations.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Server/Actions/CServerActions.h"
#include "Server/Rules/NobleActions.h"
#include "Server/Rules/Owners.h"
#include "Server/Rules/SpellChoices.h"
#include "ai/Helpers/AiBudgets.h"
#include "ai/Helpers/AiOwnObjects.h"
#include "ai/Player/CAiContext.h"

#include <deque>
#include <optional>
#include <set>

namespace
{
// What the action needs: passes (with the item or spell it takes, if any),
// fails, or ends the choice.
enum class Verdict
{
  Pass,
  Fail,
  Stop,
};

// Writes to object only on the way to a Pass, so after Fail or Stop the caller's value is still
// empty.
Verdict Judge(CAiContext& context, const LNobleActionCat& action, const CKelmoraID& target,
              std::optional<CKelmoraID>* object)
{
  // Null when the target is not a stack; the item theft and the duel then fail, while the other
  // branches do not use it.
  const CKelStack* stack = FindObjectAs<CKelStack>(context.map, &target);
  if (action == LNobleActionCat::L_SPY)
  {
    return Verdict::Fail;
  }
  if (action == LNobleActionCat::L_STEAL_MERCHANT || action == LNobleActionCat::L_STEAL_MAGE)
  {
    return Verdict::Stop;
  }
  if (action == LNobleActionCat::L_BRIBE)
  {
    // The comparison is strict: with 200 in the bank a cost of 199 passes and a cost of 200 fails.
    return ComputeCityBribeCost(context.map, target) < PlayerBank(context).Get(0) ? Verdict::Pass
                                                                                  : Verdict::Fail;
  }
  if (action == LNobleActionCat::L_STEAL_ITEM)
  {
    // A missing or empty inventory must be ruled out first, since the item count becomes the bound
    // of the random index.
    const CKelInventory* inventory = stack != nullptr ? stack->GetInventory() : nullptr;
    if (inventory == nullptr || inventory->GetItemCount() == 0)
    {
      return Verdict::Fail;
    }
    *object = *inventory->GetItemAt(Random(inventory->GetItemCount()));
    return Verdict::Pass;
  }
  if (action == LNobleActionCat::L_STEAL_SPELL)
  {
    // The set is ordered by id, so the spell taken is the one with the lowest id, not a random
    // one.
    std::set<CKelmoraID> spells;
    const CKelmoraID* owner = GetObjectOwner(context.map, &target);
    if (owner == nullptr || !GetTransferableSpells(context.map, *owner, &context.player, &spells) ||
        spells.empty())
    {
      return Verdict::Fail;
    }
    *object = *spells.begin();
    return Verdict::Pass;
  }
  if (action == LNobleActionCat::L_DUEL)
  {
    return stack != nullptr && !StackLeaderIsRodPlanter(context.map, *stack) ? Verdict::Pass : Verdict::Fail;
  }
  // An action without a branch above has no condition and passes at once.
  return Verdict::Pass;
}
}

void ChooseNobleAction(CAiContext& context, const CCmdNobleActionMsg& offer)
{
  ky_vector<LNobleActionCat> offered;
  offer.GetActions(offered);
  std::deque<LNobleActionCat> shuffled;
  for (const LNobleActionCat& action : offered)
  {
    // A coin toss puts each action at the front or the back: a, b, c with front, back, front gives
    // c, a, b.
    if (Random(2) != 0)
    {
      shuffled.push_front(action);
    }
    else
    {
      shuffled.push_back(action);
    }
  }
  const CKelmoraID target = offer.GetTarget();
  for (const LNobleActionCat& action : shuffled)
  {
    // Declared inside the loop so that each action starts without an object; its address is passed
    // on only when it was filled.
    std::optional<CKelmoraID> object;
    const Verdict verdict = Judge(context, action, target, &object);
    if (verdict == Verdict::Stop)
    {
      break;
    }
    if (verdict == Verdict::Pass)
    {
      context.actions->NobleAction(context.player, action, offer.GetNobleStack(), target,
                                   object ? &*object : nullptr);
      return;
    }
  }
  // Reached when every action failed, when a Stop broke the loop, or when nothing was offered.
  context.actions->NobleActionCancel(context.player, offer.GetNobleStack());
}
