/*
 * Builds and serialises the request to close a bag.
 */
#include "Client/Requests/CCloseBagMsg.h"

#include "Client/Messages/MsgFields.h"

CCloseBagMsg::CCloseBagMsg(CKelmoraID bag) : m_bag(bag) {}

const char* CCloseBagMsg::GetMsgName() const
{
  return kMsgName;
}

void CCloseBagMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  // A failed read leaves m_bag as it was.
  SerializeFields(stream, m_bag);
}
