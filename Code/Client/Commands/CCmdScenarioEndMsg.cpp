/*
 * Carries the end of a scenario: three identifiers of one type, told apart only by their order,
 * then the last flag as one byte.
 */
#include "Client/Commands/CCmdScenarioEndMsg.h"

#include "Client/Messages/MsgFields.h"

CCmdScenarioEndMsg::CCmdScenarioEndMsg(CKelmoraID scenario, CKelmoraID campaign, CKelmoraID winner,
                                       uint8_t last)
    : m_scenario(scenario), m_campaign(campaign), m_winner(winner), m_last(last)
{
}

void CCmdScenarioEndMsg::Serialize(CKyStream& stream)
{
  CCommandExclMsg::Serialize(stream);
  SerializeFields(stream, m_scenario, m_campaign, m_winner, m_last);
}
