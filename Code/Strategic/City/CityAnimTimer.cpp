/*
 * Decides at each step whether an animation starts a run, goes on with it or rests.
 */
#include "Strategic/City/CityAnimTimer.h"

#include <utility>

CityAnimTimer::CityAnimTimer(int delaySeconds, int randomDelaySeconds,
                             std::function<unsigned(unsigned)> random)
    : m_delayMs(delaySeconds > 0 ? delaySeconds * 1000 : 0),
      m_randomMs(randomDelaySeconds > 0 ? randomDelaySeconds * 1000 : 0), m_random(std::move(random))
{
}

CityAnimTimer::Step CityAnimTimer::Next(bool onFirstFrame, bool hasSound)
{
  Step step;
  if (m_timeLeft > 0)
  {
    if (!onFirstFrame)
      step.advance = true;
    else
      m_timeLeft -= kStepMs;
    return step;
  }
  step.playSound = onFirstFrame && hasSound;
  step.advance = true;
  // The rest is set as the run starts but counts down only on the first frame: 1000 ms takes 16
  // steps of 66, ending at -56.
  m_timeLeft = m_delayMs;
  if (m_randomMs > 0 && m_random)
    m_timeLeft += static_cast<int>(m_random(static_cast<unsigned>(m_randomMs)));
  return step;
}
