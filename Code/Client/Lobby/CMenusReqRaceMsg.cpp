/*
 * Sends the wanted race as its identifier alone; GetRace finds the constant again from that
 * number.
 */
#include "Client/Lobby/CMenusReqRaceMsg.h"

#include "Client/Messages/MsgFields.h"

CMenusReqRaceMsg::CMenusReqRaceMsg(const LRaceCategory& race) : m_race(race.GetId()) {}

const char* CMenusReqRaceMsg::GetMsgName() const
{
  return kMsgName;
}

void CMenusReqRaceMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_race);
}
