#include "App/Video/CIntroAnim.h"

CIntroAnim::CIntroAnim(const char* videoName, std::function<void()> onEnd)
    : CAnimInterf(videoName, true, true), m_onEnd(std::move(onEnd))
{
}

void CIntroAnim::OnAnimEnd()
{
  CAnimInterf::OnAnimEnd();
  // Handed out before it runs, so that a second end runs nothing; the owner
  // may drop this screen from it: nothing of it is touched after.
  const std::function<void()> onEnd = std::move(m_onEnd);
  m_onEnd = nullptr;
  if (onEnd)
    onEnd();
}
