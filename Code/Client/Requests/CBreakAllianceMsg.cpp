/*
 * Gives the message its own name; the player field and the wire form are those of
 * CProposeAllianceMsg.
 */
#include "Client/Requests/CBreakAllianceMsg.h"

CBreakAllianceMsg::CBreakAllianceMsg(CKelmoraID player) : CProposeAllianceMsg(player) {}

const char* CBreakAllianceMsg::GetMsgName() const
{
  return kMsgName;
}
