/*
 * Serializes the optional leader first and the item set second.
 */
#include "Client/Lobby/CNextScenarioMsg.h"

#include "Client/Messages/MsgFields.h"

// The message owns the identifier CopyOptionalId returns, not the caller's pointer.
CNextScenarioMsg::CNextScenarioMsg(const CKelmoraID* leader, const NetIdSet& items)
    : m_leader(CopyOptionalId(leader)), m_items(items)
{
}

const char* CNextScenarioMsg::GetMsgName() const
{
  return kMsgName;
}

void CNextScenarioMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_leader, m_items);
}
