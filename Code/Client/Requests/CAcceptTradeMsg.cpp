/*
 * Builds and serialises the answer to a trade, which repeats the proposal's fields through the
 * base class.
 */
#include "Client/Requests/CAcceptTradeMsg.h"

#include "Client/Messages/MsgFields.h"

CAcceptTradeMsg::CAcceptTradeMsg(CKelmoraID player, CKelmoraID object, CKelmoraID holder, int32_t price,
                                 uint8_t accepted)
    : CProposeTradeMsg(player, object, holder, price), m_accepted(accepted)
{
}

const char* CAcceptTradeMsg::GetMsgName() const
{
  return kMsgName;
}

void CAcceptTradeMsg::Serialize(CKyStream& stream)
{
  // The base goes first, so the answer byte follows the proposal on the wire.
  CProposeTradeMsg::Serialize(stream);
  SerializeFields(stream, m_accepted);
}
