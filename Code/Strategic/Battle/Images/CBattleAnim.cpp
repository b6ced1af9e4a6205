/*
 * Plays a clip through three stages: frames with a reaction check, a hold, and the end call. Both
 * handlers are moved out of their members before they run, so each runs at most once.
 */
#include "Strategic/Battle/Images/CBattleAnim.h"

#include "Engine/Video/CSmackAnim.h"
#include "Strategic/Battle/Handlers/CEndOfAnimHandler.h"
#include "Strategic/Battle/Handlers/CReactionHandler.h"

// The base is built before m_reactionFrame, so ReactionFrameOf can already ask for the animation.
CBattleAnim::CBattleAnim(CSmackAnim* animation, const RECT* clip, CReactionHandler* reaction,
                         int reactionFrame, CEndOfAnimHandler* end, int holdSteps, bool wrap)
    : CBattleImage(animation, clip), m_reaction(reaction), m_reactionFrame(ReactionFrameOf(reactionFrame)),
      m_end(end), m_holdSteps(holdSteps), m_wrap(wrap)
{
}

CBattleAnim::~CBattleAnim() = default;

void CBattleAnim::SetHandlers(CReactionHandler* reaction, int reactionFrame, CEndOfAnimHandler* end)
{
  // The finished flag and the hold steps stay as they are, so new handlers do not restart the
  // clip.
  m_reaction.reset(reaction);
  m_reactionFrame = ReactionFrameOf(reactionFrame);
  m_end.reset(end);
}

int CBattleAnim::ReactionFrameOf(int frame) const
{
  const int last = GetAnimation() ? GetAnimation()->GetLastFrame() : 0;
  // With a last frame of 12, 5 stays 5, while -1 and 20 both become 12.
  return frame >= 0 && frame <= last ? frame : last;
}

void CBattleAnim::React()
{
  CSmackAnim* animation = GetAnimation();
  if (m_reaction && animation != nullptr && animation->GetFrame() == m_reactionFrame)
  {
    std::unique_ptr<CReactionHandler> reaction = std::move(m_reaction);
    reaction->OnReaction();
  }
}

bool CBattleAnim::End()
{
  if (!m_end)
    return false;
  std::unique_ptr<CEndOfAnimHandler> end = std::move(m_end);
  end->OnEndOfAnim();
  return true;
}

void CBattleAnim::Animate()
{
  C2DBattleImg::Animate();
  CSmackAnim* animation = GetAnimation();
  if (animation == nullptr)
  {
    // Nothing to play: it ends at once.
    End();
    return;
  }
  if (!m_finished)
  {
    // Checked before the clip advances, so even frame 0 can trigger the reaction.
    React();
    if (animation->IsLastFrame())
    {
      if (m_wrap)
        animation->NextFrame(true);
      m_finished = true;
    }
    else
      animation->NextFrame(false);
    return;
  }
  // A hold of 3 ends on the third step after the finish; 0 and 1 both end on the first.
  if (--m_holdSteps <= 0)
    End();
}
