/*
 * Follows a clip that is advanced elsewhere: each step it checks the current frame for the
 * reaction and the end.
 */
#include "Strategic/Battle/Images/CBatSharedAnim.h"

#include "Engine/Video/CSmackAnim.h"

CBatSharedAnim::CBatSharedAnim(CSmackAnim* animation, const RECT* clip, CReactionHandler* reaction,
                               int reactionFrame, CEndOfAnimHandler* end)
    : CBattleAnim(animation, clip, reaction, reactionFrame, end, 0, false)
{
}

void CBatSharedAnim::Animate()
{
  C2DBattleImg::Animate();
  CSmackAnim* animation = GetAnimation();
  if (animation == nullptr)
  {
    End();
    return;
  }
  if (!IsFinished())
  {
    React();
    // Only marks the finish; the end handler waits for the next step.
    if (animation->IsLastFrame())
      SetFinished();
    return;
  }
  End();
}
