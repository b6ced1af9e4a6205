#pragma once

#include "Interface/CInterface.h"
#include "Menus/Fades/CPaletteFadeSteps.h"

#include <cstdint>
#include <functional>
#include <memory>

class IDisplay;

// A full-screen fade of what the screen shows towards one colour, pushed
// over the menu it fades: it takes a snapshot of the screen and redraws it
// on every tick of its timer through a table that sends each colour of the
// display's palette to the nearest colour of the fading one (the display's
// palette never changes); after the last step the screen is plain black,
// and the tick after that runs the end handler once. A click or Escape
// hurries the fade to its last step.
class CPaletteFadeInterf : public CInterface
{
public:
  // Target colour: red in the low byte, then green, then blue.
  CPaletteFadeInterf(std::uint32_t target, int steps, unsigned periodMs, std::function<void()> onEnd);
  ~CPaletteFadeInterf() override;
  CPaletteFadeInterf(const CPaletteFadeInterf&) = delete;
  CPaletteFadeInterf& operator=(const CPaletteFadeInterf&) = delete;

  void Draw(IDisplay* display) override;
  int OnMouseButton(std::uint16_t message, const POINT& point) override;
  int OnKey(std::uint16_t key, std::uint16_t keyData) override;
  void OnActivate(bool active, bool byApplication) override;

  // One tick of the fade (its timer's; tests tick it themselves).
  void OnTick();
  const CPaletteFadeSteps& GetSteps() const { return *m_steps; }
  bool HasSnapshot() const { return m_snapshot != nullptr; }

private:
  void AddTimer();
  void RemoveTimer();
  void DrawRemapped(IDisplay* display);

  struct Timer;
  std::unique_ptr<CPaletteFadeSteps> m_steps;
  std::unique_ptr<IDisplay> m_snapshot;
  std::function<void()> m_onEnd;
  unsigned m_period;
  int m_timerId = 0;
};
