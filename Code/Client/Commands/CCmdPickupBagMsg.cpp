/*
 * Carries the items a stack takes from a bag, and plays the pickup, whose end acknowledges the
 * command.
 */
#include "Client/Commands/CCmdPickupBagMsg.h"

#include "Client/Animation/ICommandAnim.h"
#include "Client/Animation/ICommandAnimations.h"
#include "Client/Messages/MsgFields.h"
#include "Client/Session/CCommandQueue.h"

CCmdPickupBagMsg::CCmdPickupBagMsg(CKelmoraID stack, const POINT& position, const NetIdSet& items)
    : m_position(position), m_stack(stack), m_items(items)
{
}

void CCmdPickupBagMsg::Serialize(CKyStream& stream)
{
  CCommandExclMsg::Serialize(stream);
  SerializeFields(stream, m_stack, m_position, m_items);
}

void CCmdPickupBagMsg::PlayAnimation()
{
  ICommandAnimations* animations = nullptr;
  if (GetQueue() != nullptr)
  {
    // The release precedes the animation, so refreshed copies of held objects need not wait for
    // its end.
    GetQueue()->ReleaseCommand(this);
    animations = GetQueue()->GetAnimations();
  }
  // Once Execute has run, this Acknowledge finishes the command and the queue deletes it.
  m_animation.Play(animations != nullptr ? animations->PickupBag(m_position, this) : nullptr,
                   [this] { Acknowledge(); });
}

void CCmdPickupBagMsg::OnCommandAnimEnd()
{
  m_animation.OnEnd();
}
