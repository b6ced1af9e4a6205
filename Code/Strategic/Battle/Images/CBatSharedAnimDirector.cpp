/*
 * Steps a borrowed clip on behalf of the images that show it, without wrapping.
 */
#include "Strategic/Battle/Images/CBatSharedAnimDirector.h"

#include "Engine/Video/CSmackAnim.h"

CBatSharedAnimDirector::CBatSharedAnimDirector(CSmackAnim* animation)
    : C2DBattleImg(animation ? animation->GetSize().width : 0, animation ? animation->GetSize().height : 0,
                   nullptr),
      m_animation(animation)
{
}

void CBatSharedAnimDirector::Animate()
{
  C2DBattleImg::Animate();
  if (m_finished || m_animation == nullptr)
    return;
  // The finish is noted one step after the last frame is reached, so that frame gets its own step.
  if (m_animation->IsLastFrame())
    m_finished = true;
  else
    m_animation->NextFrame(false);
}
