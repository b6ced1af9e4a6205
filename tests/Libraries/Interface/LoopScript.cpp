/*
 * Runs test steps from inside the shell's own message loop and pushes synthetic input into SDL's
 * event queue. Run starts a timer and enters the loop; Tick, called from there, runs the current
 * step and moves on, gives up or posts the message that ends the loop, after which Run answers the
 * name of a step that gave up.
 */
#include "LoopScript.h"

#include "Base/Shell/CTimerHandler.h"
#include "Platform/Os/Clock.h"
#include "Platform/Os/WinTypes.h"

#include <SDL.h>

#include <cstring>

namespace zvtest
{
namespace
{
unsigned g_stepsBegun = 0;
}

unsigned StepsBegun()
{
  return g_stepsBegun;
}

std::string LoopScript::Run(CUIManager& shell, std::uint32_t patienceMs)
{
  m_shell = &shell;
  m_patience = patienceMs;
  m_stepStart = timeGetTime();
  ++g_stepsBegun;
  shell.AddTimer(new CTimerHandlerTempl<LoopScript>(this, &LoopScript::Tick), 0);
  shell.Run();
  return m_gaveUp;
}

std::uint32_t LoopScript::StepAge() const
{
  return timeGetTime() - m_stepStart;
}

bool LoopScript::Every(std::uint32_t periodMs)
{
  const std::uint32_t now = timeGetTime();
  const auto last = m_lastEvery.find(periodMs);
  // With no earlier true answer the period counts from the step's start. The unsigned difference
  // stays right when the clock wraps.
  if (now - (last != m_lastEvery.end() ? last->second : m_stepStart) < periodMs)
    return false;
  m_lastEvery[periodMs] = now;
  return true;
}

void LoopScript::Tick()
{
  // The timer may tick again before the posted message is handled; this keeps the end from being
  // posted twice.
  if (m_closing)
    return;
  if (m_current < m_steps.size())
  {
    ++m_runsOfStep;
    if (m_steps[m_current].second())
    {
      ++m_current;
      m_stepStart = timeGetTime();
      m_runsOfStep = 0;
      m_lastEvery.clear();
      ++g_stepsBegun;
    }
    else if (StepAge() > m_patience)
    {
      m_gaveUp = m_steps[m_current].first;
      // Moves past the last step, so that the block below ends the loop in this same tick.
      m_current = m_steps.size();
    }
  }
  if (m_current >= m_steps.size())
  {
    m_closing = true;
    // A script that gave up ends the loop at once: a screen of the program
    // might otherwise ask whether to leave, and no step would answer.
    m_shell->PostMessage(m_gaveUp.empty() ? WM_CLOSE : WM_QUIT, 0, 0);
  }
}

void PushMouseMove(int x, int y)
{
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  SDL_PushEvent(&event);
}

void PushMouseButton(bool down, int x, int y, bool right)
{
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = static_cast<Uint8>(right ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT);
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = x;
  event.button.y = y;
  SDL_PushEvent(&event);
}

void PushKey(bool down, int sdlKey, int modifiers)
{
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = sdlKey;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(sdlKey);
  event.key.keysym.mod = static_cast<Uint16>(modifiers);
  SDL_PushEvent(&event);
}

void PushText(const char* utf8)
{
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // The event starts zeroed and its last text byte is not written, so a longer text is cut but
  // still ends in a null.
  std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
  SDL_PushEvent(&event);
}
}
