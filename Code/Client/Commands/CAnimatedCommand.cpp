/*
 * Holds back the base Finish until the command's animation is over. Finish gives m_animation the
 * animation and a callback, OnCommandAnimEnd passes the end on, and the callback reaches
 * OnAnimationDone.
 */
#include "Client/Commands/CAnimatedCommand.h"

#include "Client/Animation/ICommandAnim.h"
#include "Client/Session/CCommandQueue.h"

void CAnimatedCommand::Finish()
{
  ICommandAnimations* animations = GetAnimations();
  // With no queue or no animations, null still goes through Play, so finishing keeps a single
  // path.
  m_animation.Play(animations != nullptr ? MakeAnimation(*animations) : nullptr,
                   [this] { OnAnimationDone(); });
}

void CAnimatedCommand::OnCommandAnimEnd()
{
  m_animation.OnEnd();
}

void CAnimatedCommand::OnAnimationDone()
{
  CCommandMsg::Finish();
}

ICommandAnimations* CAnimatedCommand::GetAnimations() const
{
  return GetQueue() != nullptr ? GetQueue()->GetAnimations() : nullptr;
}
