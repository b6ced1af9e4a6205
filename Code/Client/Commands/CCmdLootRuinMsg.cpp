#include "Client/Commands/CCmdLootRuinMsg.h"

#include "Client/Messages/MsgFields.h"
#include "Client/Session/CCommandQueue.h"

CCmdLootRuinMsg::CCmdLootRuinMsg(CKelmoraID ruin, CKelmoraID player, const CKelmoraID* item,
                                 const CCurrency& gold)
    : m_ruin(ruin), m_player(player), m_item(SharedIdCopy(item)), m_gold(gold)
{
}

void CCmdLootRuinMsg::Serialize(CKyStream& stream)
{
  CCommandExclMsg::Serialize(stream);
  SerializeFields(stream, m_player, m_ruin, m_item, m_gold);
}

void CCmdLootRuinMsg::PlayAnimation(ICmdLootRuinNotify* listener)
{
  m_listener = listener;
  if (GetQueue() != nullptr)
  {
    GetQueue()->ReleaseCommand(this);
  }
  // Without a map display the ruin animation cannot start: its end comes at
  // once.
  if (m_listener != nullptr)
  {
    m_listener->OnLootRuinShown(this);
  }
}
