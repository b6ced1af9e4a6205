/*
 * Connects the battle task to a running game by passing its requests to the game phase.
 * ConcernsPlayer needs no host, so it can be asked before a task exists; it compares the owners of
 * both battle groups with the player. The phase is held by reference and must outlive the host.
 */
#include "Strategic/Battle/Task/CPhaseBattleHost.h"

#include "App/Phases/CPhaseGame.h"
#include "Client/Commands/CCmdBattleStartMsg.h"
#include "Client/Session/CCommandQueue.h"
#include "Client/Session/CKelClient.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Strategic/Battle/Screen/CBattleViewerInGame.h"

namespace
{
// The owner of a stack, or of a fortification; null for anything else.
const CKelmoraID* BattleGroupOwner(const IKelmoraObjectMap* map, const CKelmoraID& group)
{
  if (const CKelStack* stack = FindObjectAs<CKelStack>(map, &group))
    return stack->GetOwnerId();
  if (const CFortification* fortification = FindObjectAs<CFortification>(map, &group))
    return fortification->GetOwnerId();
  return nullptr;
}
} // namespace

bool CPhaseBattleHost::ConcernsPlayer(const IKelmoraObjectMap* map, const CCmdBattleStartMsg& start,
                                      const CKelmoraID* player)
{
  if (player == nullptr)
    return false;
  // Either side is enough. A group that is neither stack nor fortification, such as a ruin, has a
  // null owner here.
  for (const CKelmoraID& group : {start.GetState().GetAttackerGroup(), start.GetState().GetDefenderGroup()})
    if (CKelmoraID::Equal(BattleGroupOwner(map, group), player))
      return true;
  return false;
}

IKelmoraObjectMap* CPhaseBattleHost::GetObjectMap()
{
  return m_phase.GetObjectMap();
}

const CKelmoraID* CPhaseBattleHost::GetLocalPlayerId()
{
  return m_phase.GetPlayerId();
}

void CPhaseBattleHost::SendBattleAction(const CBattleStateBlock& state, int action, const CKelmoraID& target)
{
  m_phase.BattleAction(state, action, target);
}

void CPhaseBattleHost::ReleaseCommand(CCommandMsg* command)
{
  // The phase may have no client, or the client no queue; the release is then skipped.
  if (m_phase.GetClient() != nullptr && m_phase.GetClient()->GetCommandQueue() != nullptr)
    m_phase.GetClient()->GetCommandQueue()->ReleaseCommand(command);
}

CBatViewer* CPhaseBattleHost::CreateViewer(const CBattleState& state, int background, IBatNotify* notify)
{
  // The caller takes the raw pointer: CTaskBattle deletes the viewer unless the screen closes
  // itself first.
  return new CBattleViewerInGame(m_phase, state, background, notify);
}
