#include "Client/Commands/CCmdPickupBagMsg.h"

#include "Client/Messages/MsgFields.h"
#include "Client/Session/CCommandQueue.h"

CCmdPickupBagMsg::CCmdPickupBagMsg(CKelmoraID stack, const POINT& position, const NetIdSet& items)
    : m_position(position), m_stack(stack), m_items(items)
{
}

void CCmdPickupBagMsg::Serialize(CKyStream& stream)
{
  CCommandExclMsg::Serialize(stream);
  SerializeFields(stream, m_stack, m_position, m_items);
}

void CCmdPickupBagMsg::PlayAnimation()
{
  if (GetQueue() != nullptr)
  {
    GetQueue()->ReleaseCommand(this);
  }
  // Without a map display the animation cannot start: its end comes at once.
  Acknowledge();
}
