#pragma once

#include "Base/Shell/CUIManager.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zvtest
{
// Steps run from a shell timer on the real message loop: each tick runs the
// current step until it answers true, then moves on; after the last step the
// window is closed; when a step takes longer than its patience the loop
// ends at once.
class LoopScript
{
public:
  using Step = std::function<bool()>;

  void Add(std::string name, Step step) { m_steps.push_back({std::move(name), std::move(step)}); }
  // Runs the loop to its end; answers the name of the step that gave up, ""
  // when every step was done. The patience is generous: a step that is met
  // moves on at once, and a loaded build machine can stall a step for
  // seconds.
  std::string Run(CUIManager& shell, std::uint32_t patienceMs = 30000);
  // Milliseconds since the current step began.
  std::uint32_t StepAge() const;
  // True while the current step runs for the first time: input pushed then
  // is pushed once, however slowly the loop ticks.
  bool IsStepStart() const { return m_runsOfStep == 1; }
  // True once a period has passed since the step began or since it last
  // answered true: input pushed again now and then, however slowly a loaded
  // machine ticks the loop (a window of the step's age would be skipped by
  // a slow tick). Calls with different periods keep their own times.
  bool Every(std::uint32_t periodMs);

private:
  void Tick();

  std::vector<std::pair<std::string, Step>> m_steps;
  std::size_t m_current = 0;
  std::uint32_t m_stepStart = 0;
  int m_runsOfStep = 0;
  std::uint32_t m_patience = 0;
  std::map<std::uint32_t, std::uint32_t> m_lastEvery;
  std::string m_gaveUp;
  bool m_closing = false;
  CUIManager* m_shell = nullptr;
};

// How many steps of any script have begun: what waits within a step can
// tell a new step from the one it waited in.
unsigned StepsBegun();

// Synthetic input pushed into SDL's queue, as the player's hand would.
void PushMouseMove(int x, int y);
void PushMouseButton(bool down, int x, int y, bool right = false);
// An SDL key code (SDLK_*) with modifiers (KMOD_*).
void PushKey(bool down, int sdlKey, int modifiers = 0);
void PushText(const char* utf8);
}
