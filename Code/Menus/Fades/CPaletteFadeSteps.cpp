/*
 * Works out a fade's palettes by counting ticks: the constructor fixes how much each colour
 * channel changes per step, and one counter, starting at 1, decides what each tick does. The flags
 * bytes keep their starting values.
 */
#include "Menus/Fades/CPaletteFadeSteps.h"

CPaletteFadeSteps::CPaletteFadeSteps(const Palette& start, std::uint32_t target, int steps)
    : m_start(start), m_working(start), m_steps(steps < 1 ? 1 : steps)
{
  for (int entry = 0; entry < 256; ++entry)
    for (int channel = 0; channel < 3; ++channel)
    {
      int goal = static_cast<int>((target >> (8 * channel)) & 0xFFu);
      m_decrements[entry * 3 + channel] = static_cast<double>(m_start[entry * 4 + channel] - goal) / m_steps;
    }
}

void CPaletteFadeSteps::Step()
{
  for (int entry = 0; entry < 256; ++entry)
    for (int channel = 0; channel < 3; ++channel)
    {
      // Counted from the start palette, so truncation does not add up over the steps: 200 fading
      // to 0 in 8 steps loses 25 a step and stands at 125 on the third.
      int value =
          m_start[entry * 4 + channel] - static_cast<int>(m_counter * m_decrements[entry * 3 + channel]);
      m_working[entry * 4 + channel] = static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
    }
}

CPaletteFadeSteps::TickResult CPaletteFadeSteps::OnTick()
{
  TickResult result = TickResult::Idle;
  if (m_counter <= m_steps)
  {
    Step();
    result = TickResult::Stepped;
  }
  else if (m_counter == m_steps + 1)
    result = TickResult::Black;
  else if (m_counter == m_steps + 2)
  {
    ++m_counter;
    return TickResult::Ended;
  }
  else
    return TickResult::Idle;
  ++m_counter;
  return result;
}

void CPaletteFadeSteps::Skip()
{
  if (m_counter < m_steps)
    m_counter = m_steps;
}
