/*
 * Builds and serialises a gift of gold.
 */
#include "Client/Requests/CGiveResourceMsg.h"

#include "Client/Messages/MsgFields.h"

CGiveResourceMsg::CGiveResourceMsg(CKelmoraID player, int32_t gold) : m_player(player), m_gold(gold) {}

const char* CGiveResourceMsg::GetMsgName() const
{
  return kMsgName;
}

void CGiveResourceMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  // The amount follows the player as one 32-bit integer.
  SerializeFields(stream, m_player, m_gold);
}
