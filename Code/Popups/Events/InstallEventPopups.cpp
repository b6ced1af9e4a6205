/*
 * Registers, for six screen kinds, a maker that turns an incoming command into the task that shows
 * it. Five makers first test whether the command concerns the local player and return null if not;
 * the begin-turn maker creates its task at once. The makers capture nothing and work on the phase
 * passed to each call, so the registration holds no state of a game.
 */
#include "Popups/Events/InstallEventPopups.h"

#include "App/Phases/CPhaseGame.h"
#include "App/Screens/ScreenMakers.h"
#include "Base/CKelmoraID.h"
#include "Client/Commands/CCmdLootRuinMsg.h"
#include "Client/Commands/CCmdNobleResultMsg.h"
#include "Client/Commands/CCmdOccupyCityMsg.h"
#include "Client/Commands/CCmdPickupBagMsg.h"
#include "Client/Commands/CCmdStackIllusionMsg.h"
#include "Client/Commands/CCmdTurnInfoMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Popups/Events/CTaskBeginTurn.h"
#include "Popups/Events/CTaskIllusion.h"
#include "Popups/Events/CTaskLootRuin.h"
#include "Popups/Events/CTaskNobleResult.h"
#include "Popups/Events/CTaskOccupyCity.h"
#include "Popups/Events/CTaskPickupBag.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"

namespace
{
// Whether the stack is one of the local player's.
bool IsLocalStack(CPhaseGame& phase, const CKelmoraID& stack)
{
  const CKelStack* found = FindObjectAs<CKelStack>(phase.GetObjectMap(), &stack);
  // A stack missing from the map has no owner to compare, so it counts as not local.
  return found != nullptr && CKelmoraID::Equal(found->GetOwnerId(), phase.GetPlayerId());
}

// Whether the local player is one of the two sides of the unmasking.
bool ConcernsLocalPlayer(CPhaseGame& phase, const CCmdStackIllusionMsg& command)
{
  // One side is enough: if one of the stacks cannot be found, the other can still decide.
  return IsLocalStack(phase, command.GetDestroyerStack()) || IsLocalStack(phase, command.GetIllusionStack());
}
}

void InstallEventPopups()
{
  // Commands addressed to other players never reach the makers: the view
  // lets them go. Those sent to all are kept to the local player's stacks
  // here; a maker that makes no task lets its command go.
  ScreenMakers::Set(ScreenKind::kBeginTurn, [](CTaskManager* manager, CPhaseGame& phase, CCommandMsg* command)
                    { return new CTaskBeginTurn(manager, &phase, static_cast<CCmdTurnInfoMsg*>(command)); });
  // The return type is spelled out because nullptr and a task pointer would otherwise deduce
  // different types.
  ScreenMakers::Set(ScreenKind::kIllusion,
                    [](CTaskManager* manager, CPhaseGame& phase, CCommandMsg* command) -> ITask*
                    {
                      // The cast is not checked at run time, so it relies on this screen kind
                      // being paired with this command type; the other makers rely on their own
                      // pairs likewise.
                      auto* illusion = static_cast<CCmdStackIllusionMsg*>(command);
                      if (!ConcernsLocalPlayer(phase, *illusion))
                        return nullptr;
                      return new CTaskIllusion(manager, &phase, illusion);
                    });
  ScreenMakers::Set(ScreenKind::kLootRuin,
                    [](CTaskManager* manager, CPhaseGame& phase, CCommandMsg* command) -> ITask*
                    {
                      auto* loot = static_cast<CCmdLootRuinMsg*>(command);
                      const CKelmoraID player = loot->GetPlayer();
                      // This command carries the player's id itself, so no stack has to be found
                      // on the map.
                      if (!CKelmoraID::Equal(&player, phase.GetPlayerId()))
                        return nullptr;
                      return new CTaskLootRuin(manager, &phase, loot);
                    });
  ScreenMakers::Set(ScreenKind::kOccupyCity,
                    [](CTaskManager* manager, CPhaseGame& phase, CCommandMsg* command) -> ITask*
                    {
                      auto* occupy = static_cast<CCmdOccupyCityMsg*>(command);
                      const CKelmoraID player = occupy->GetPlayer();
                      // Only the player is tested here; whether the village was taken is left to
                      // the task, which picks its screen by it.
                      if (!CKelmoraID::Equal(&player, phase.GetPlayerId()))
                        return nullptr;
                      return new CTaskOccupyCity(manager, &phase, occupy);
                    });
  ScreenMakers::Set(ScreenKind::kPickUpBag,
                    [](CTaskManager* manager, CPhaseGame& phase, CCommandMsg* command) -> ITask*
                    {
                      auto* pickup = static_cast<CCmdPickupBagMsg*>(command);
                      // The owner is found through the stack that took the bag, so a stack no
                      // longer on the map opens no popup.
                      if (!IsLocalStack(phase, pickup->GetStack()))
                        return nullptr;
                      return new CTaskPickupBag(manager, &phase, pickup);
                    });
  ScreenMakers::Set(
      ScreenKind::kNobleResult,
      [](CTaskManager* manager, CPhaseGame& phase, CCommandMsg* command) -> ITask*
      {
        auto* result = static_cast<CCmdNobleResultMsg*>(command);
        // The test lives with the task because it may have to look up the target as a stack or as
        // a city.
        if (!CTaskNobleResult::ConcernsPlayer(*result, phase.GetObjectMap(), phase.GetPlayerId()))
          return nullptr;
        return new CTaskNobleResult(manager, &phase, result);
      });
}
