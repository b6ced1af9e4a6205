/*
 * Turns the end of the last running step into a single true from Step.
 */
#include "Strategic/Battle/Playback/CBatFinish.h"

void CBatFinish::Done()
{
  if (m_running > 0 && --m_running == 0)
    m_countdown = 2;
}

bool CBatFinish::Step()
{
  if (m_countdown <= 0)
    return false;
  return --m_countdown == 1;
}

void CBatFinish::Reset()
{
  m_running = 0;
  m_countdown = 0;
}
