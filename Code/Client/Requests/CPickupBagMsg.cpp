/*
 * Builds and serialises the request to pick up a bag.
 */
#include "Client/Requests/CPickupBagMsg.h"

#include "Client/Messages/MsgFields.h"

CPickupBagMsg::CPickupBagMsg(CKelmoraID stack, CKelmoraID bag) : m_stack(stack), m_bag(bag) {}

const char* CPickupBagMsg::GetMsgName() const
{
  return kMsgName;
}

void CPickupBagMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  // The order stack, bag is the wire form for both directions.
  SerializeFields(stream, m_stack, m_bag);
}
