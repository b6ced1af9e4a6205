#pragma once

#include <array>
#include <cstdint>

// The counting of a palette fade towards one colour: each tick of its timer
// moves the working palette one step from the starting palette to the
// target; the tick after the last step turns the screen plain black, and
// the tick after that ends the fade. A skip (click or Escape) makes the next
// tick the last step, so a skipped fade still shows the black screen before
// it ends.
class CPaletteFadeSteps
{
public:
  // Entries of red, green, blue and flags.
  using Palette = std::array<std::uint8_t, 256 * 4>;

  enum class TickResult
  {
    Stepped, // the working palette changed: redraw
    Black,   // the snapshot goes: the screen is plain black
    Ended,   // call the end handler, nothing else this tick
    Idle,    // after the end: nothing
  };

  // Target colour: red in the low byte, then green, then blue.
  CPaletteFadeSteps(const Palette& start, std::uint32_t target, int steps);

  TickResult OnTick();
  void Skip();
  const Palette& GetWorking() const { return m_working; }
  const Palette& GetStart() const { return m_start; }
  int GetCounter() const { return m_counter; }

private:
  void Step();

  Palette m_start{};
  Palette m_working{};
  std::array<double, 256 * 3> m_decrements{};
  int m_steps;
  int m_counter = 1;
};
