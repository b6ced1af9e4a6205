/*
 * Carries the illusion and the stack that destroyed it, plays the reveal and reports to a
 * listener. The callback does not acknowledge the command.
 */
#include "Client/Commands/CCmdStackIllusionMsg.h"

#include "Client/Animation/ICommandAnim.h"
#include "Client/Animation/ICommandAnimations.h"
#include "Client/Messages/MsgFields.h"
#include "Client/Session/CCommandQueue.h"

CCmdStackIllusionMsg::CCmdStackIllusionMsg(CKelmoraID destroyer, CKelmoraID illusion)
    : m_illusion(illusion), m_destroyer(destroyer)
{
}

void CCmdStackIllusionMsg::Serialize(CKyStream& stream)
{
  CCommandExclMsg::Serialize(stream);
  // The illusion goes first, the reverse of the constructor's parameters.
  SerializeFields(stream, m_illusion, m_destroyer);
}

void CCmdStackIllusionMsg::PlayAnimation(ICmdStackIllusionNotify* listener)
{
  // The pointer is not owned: the listener must outlive the animation, because the callback reads
  // it at the end.
  m_listener = listener;
  ICommandAnimations* animations = GetQueue() != nullptr ? GetQueue()->GetAnimations() : nullptr;
  m_animation.Play(animations != nullptr ? animations->StackIllusion(m_illusion, this) : nullptr,
                   [this]
                   {
                     if (m_listener != nullptr)
                     {
                       m_listener->OnIllusionShown(this);
                     }
                   });
}

void CCmdStackIllusionMsg::OnCommandAnimEnd()
{
  m_animation.OnEnd();
}
