/*
 * Serializes scenario, player and the first flag in that order; the two identifiers share a type,
 * so swapping them would still compile.
 */
#include "Client/Lobby/CStartScenarioMsg.h"

#include "Client/Messages/MsgFields.h"

CStartScenarioMsg::CStartScenarioMsg(CKelmoraID scenario, CKelmoraID player, uint8_t first)
    : m_scenario(scenario), m_player(player), m_first(first)
{
}

const char* CStartScenarioMsg::GetMsgName() const
{
  return kMsgName;
}

void CStartScenarioMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_scenario, m_player, m_first);
}
