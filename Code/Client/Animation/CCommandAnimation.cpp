/*
 * Holds one animation and the callback that follows it. Play starts the animation, OnEnd receives
 * its end, and both finish through RunDone.
 */
#include "Client/Animation/CCommandAnimation.h"

#include "Base/Shell/DeleteLater.h"
#include "Client/Animation/ICommandAnim.h"

CCommandAnimation::CCommandAnimation() = default;

// Takes nothing from the source: the copy has no callback either.
CCommandAnimation::CCommandAnimation(const CCommandAnimation&) {}

CCommandAnimation::~CCommandAnimation() = default;

void CCommandAnimation::Play(std::unique_ptr<ICommandAnim> animation, std::function<void()> done)
{
  m_done = std::move(done);
  m_animation = std::move(animation);
  if (!m_animation)
  {
    RunDone();
    return;
  }
  m_starting = true;
  m_endedInStart = false;
  const bool started = m_animation->Start();
  m_starting = false;
  if (started && !m_endedInStart)
  {
    return;
  }
  // Start has returned: nothing of the animation runs any more.
  m_animation.reset();
  RunDone();
}

void CCommandAnimation::OnEnd()
{
  if (m_starting)
  {
    m_endedInStart = true;
    return;
  }
  // A repeated end finds no animation and is ignored.
  if (!m_animation)
  {
    return;
  }
  // The animation is inside the call that tells its end.
  DeleteLater(m_animation.release());
  RunDone();
}

void CCommandAnimation::RunDone()
{
  // The member is emptied before the call, since done may destroy this object or start another
  // animation.
  std::function<void()> done = std::move(m_done);
  m_done = nullptr;
  if (done)
  {
    done();
  }
}
