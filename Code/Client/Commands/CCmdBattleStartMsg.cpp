/*
 * Opens a battle's command group and works out on the receiving client whether its player takes
 * part. SetTargets must run before NeedsAcknowledge, which only looks at m_localSide; that field
 * is not on the wire.
 */
#include "Client/Commands/CCmdBattleStartMsg.h"

#include "Client/Messages/MsgFields.h"
#include "Client/Session/CCommandQueue.h"

CCmdBattleStartMsg::CCmdBattleStartMsg(const CBattleStateBlock& state, int32_t battlefield)
    : m_state(state), m_battlefield(battlefield)
{
}

void CCmdBattleStartMsg::Serialize(CKyStream& stream)
{
  CCommandExclMsg::Serialize(stream);
  SerializeFields(stream, m_state, m_battlefield);
}

bool CCmdBattleStartMsg::NeedsAcknowledge() const
{
  return m_localSide.Get() != nullptr;
}

int CCmdBattleStartMsg::GetGroupRole() const
{
  return kGroupOpens;
}

void CCmdBattleStartMsg::SetTargets(IKelmoraObjectMap* objectMap, CCommandQueue* queue)
{
  CCommandMsg::SetTargets(objectMap, queue);
  // Cleared first, so a repeated call or a null queue leaves no side from before.
  m_localSide.Reset();
  if (queue == nullptr)
  {
    return;
  }
  // The attacker is tried first and the first match ends the search.
  for (CKelmoraID group : {m_state.GetAttackerGroup(), m_state.GetDefenderGroup()})
  {
    const CKelmoraID owner = queue->GetObjectOwner(group);
    if (owner.IsValid() && CKelmoraID::Equal(&owner, queue->GetLocalPlayerId()))
    {
      m_localSide.Reset(new CKelmoraID(owner));
      return;
    }
  }
}
