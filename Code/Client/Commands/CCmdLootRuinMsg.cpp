/*
 * Shows a looted ruin and tells a listener when that is over. PlayAnimation releases the command's
 * held changes and starts the animation; OnCommandAnimEnd passes its end to m_animation, whose
 * callback reaches the listener.
 */
#include "Client/Commands/CCmdLootRuinMsg.h"

#include "Client/Animation/ICommandAnim.h"
#include "Client/Animation/ICommandAnimations.h"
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
  // The player goes before the ruin, the reverse of the constructor's order.
  SerializeFields(stream, m_player, m_ruin, m_item, m_gold);
}

void CCmdLootRuinMsg::PlayAnimation(ICmdLootRuinNotify* listener)
{
  // Stored before Play, whose callback can run at once when there is no animation. The pointer is
  // not owned, so the listener must live until it is told.
  m_listener = listener;
  ICommandAnimations* animations = nullptr;
  if (GetQueue() != nullptr)
  {
    // The looted ruin is drawn under the animation.
    GetQueue()->ReleaseCommand(this);
    animations = GetQueue()->GetAnimations();
  }
  m_animation.Play(animations != nullptr ? animations->LootRuin(m_ruin, this) : nullptr,
                   [this]
                   {
                     if (m_listener != nullptr)
                     {
                       m_listener->OnLootRuinShown(this);
                     }
                   });
}

void CCmdLootRuinMsg::OnCommandAnimEnd()
{
  m_animation.OnEnd();
}
