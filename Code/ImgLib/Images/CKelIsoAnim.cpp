/*
 * Steps a clip once per tick and passes the new frame, or the end of a clip that does not loop, to
 * the listener.
 */
#include "ImgLib/Images/CKelIsoAnim.h"

#include "Engine/Video/CSmackAnim.h"
#include "ImgLib/Images/IIsoAnimNotify.h"

CKelIsoAnim::CKelIsoAnim(CSmackAnim* animation, bool loop, int startFrame, IIsoAnimNotify* listener)
    : CKelIsoAnimSimple(animation, startFrame), m_listener(listener), m_loop(loop)
{
}

CKelIsoAnim::~CKelIsoAnim()
{
  m_listener = nullptr;
}

void CKelIsoAnim::Animate()
{
  CSmackAnim* animation = GetAnimation();
  if (animation == nullptr)
  {
    return;
  }
  // Tested before stepping, so reaching the last frame is reported as a frame first and as the end
  // one tick later.
  if (animation->IsLastFrame() && !m_loop)
  {
    if (m_listener != nullptr)
    {
      m_listener->OnAnimEnd(this);
    }
    return;
  }
  animation->NextFrame(m_loop);
  if (m_listener != nullptr)
  {
    m_listener->OnAnimFrame(this, animation->GetFrame());
  }
}
