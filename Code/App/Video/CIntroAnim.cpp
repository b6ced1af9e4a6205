#include "App/Video/CIntroAnim.h"

CIntroAnim::CIntroAnim(const char* videoName, std::function<void()> onEnd)
    : CAnimInterf(videoName, true, true), m_onEnd(std::move(onEnd))
{
}

void CIntroAnim::OnAnimEnd()
{
  CAnimInterf::OnAnimEnd();
  // The owner drops this screen from here: nothing of it is touched after.
  if (m_onEnd)
    m_onEnd();
}
