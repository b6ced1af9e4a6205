/*
 * Builds and serialises the request for a new building.
 */
#include "Client/Requests/CCityBuildMsg.h"

#include "Client/Messages/MsgFields.h"

CCityBuildMsg::CCityBuildMsg(CKelmoraID building) : m_building(building) {}

const char* CCityBuildMsg::GetMsgName() const
{
  return kMsgName;
}

void CCityBuildMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  // Only the building is sent; no city identifier travels with it.
  SerializeFields(stream, m_building);
}
