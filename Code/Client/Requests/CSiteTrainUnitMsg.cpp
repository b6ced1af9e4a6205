/*
 * Streams the CNetMsg part, then the site and unit ids, in the order the receiver has to expect.
 */
#include "Client/Requests/CSiteTrainUnitMsg.h"

#include "Client/Messages/MsgFields.h"

CSiteTrainUnitMsg::CSiteTrainUnitMsg(CKelmoraID site, CKelmoraID unit) : m_site(site), m_unit(unit) {}

const char* CSiteTrainUnitMsg::GetMsgName() const
{
  return kMsgName;
}

void CSiteTrainUnitMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_site, m_unit);
}
