/*
 * Builds and serialises the request to grow a city.
 */
#include "Client/Requests/CCityGrowMsg.h"

#include "Client/Messages/MsgFields.h"

CCityGrowMsg::CCityGrowMsg(CKelmoraID city) : m_city(city) {}

const char* CCityGrowMsg::GetMsgName() const
{
  return kMsgName;
}

void CCityGrowMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  // No target level is sent, just the city.
  SerializeFields(stream, m_city);
}
