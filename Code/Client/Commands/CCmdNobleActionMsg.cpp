/*
 * Offers the actions open to a noble against a target and opens a command group. Only the client
 * whose player owns the noble has to acknowledge it; SetTargets finds that out from the queue, so
 * it must run before NeedsAcknowledge is asked.
 */
#include "Client/Commands/CCmdNobleActionMsg.h"

#include "Client/Messages/MessageEnums.h"
#include "Client/Messages/MsgFields.h"
#include "Client/Session/CCommandQueue.h"

CCmdNobleActionMsg::CCmdNobleActionMsg(CKelmoraID noble, CKelmoraID target, const NetIntSet& actions)
    : m_noble(noble), m_target(target), m_actions(actions)
{
}

void CCmdNobleActionMsg::Serialize(CKyStream& stream)
{
  CCommandExclMsg::Serialize(stream);
  SerializeFields(stream, m_noble, m_target, m_actions);
}

bool CCmdNobleActionMsg::NeedsAcknowledge() const
{
  return m_localOwner.Get() != nullptr;
}

int CCmdNobleActionMsg::GetGroupRole() const
{
  return kGroupOpens;
}

void CCmdNobleActionMsg::SetTargets(IKelmoraObjectMap* objectMap, CCommandQueue* queue)
{
  CCommandMsg::SetTargets(objectMap, queue);
  // Cleared before the queue test, so a null queue also drops an owner found earlier.
  m_localOwner.Reset();
  if (queue == nullptr)
  {
    return;
  }
  const CKelmoraID owner = queue->GetObjectOwner(m_noble);
  if (owner.IsValid() && CKelmoraID::Equal(&owner, queue->GetLocalPlayerId()))
  {
    m_localOwner.Reset(new CKelmoraID(owner));
  }
}

void CCmdNobleActionMsg::GetActions(ky_vector<LNobleActionCat>& actions) const
{
  // The caller's old entries are replaced, not added to; an empty action set leaves the vector
  // empty.
  actions.clear();
  for (int32_t id : m_actions)
  {
    actions.push_back(FindNobleActionCat(id));
  }
}
