#pragma once

#include <functional>

// When a capital animation runs: a run plays every frame once, then the
// animation rests on its first frame for the delay plus a random part below
// the random delay, counted down in animation steps.
class CityAnimTimer
{
public:
  // The engine steps animations at most once per this many milliseconds.
  static constexpr int kStepMs = 66;

  // What one step does to the animation.
  struct Step
  {
    bool advance = false;
    bool playSound = false;
  };

  // Delays in seconds; random(n) answers a value below n. The first run
  // starts at once.
  CityAnimTimer(int delaySeconds, int randomDelaySeconds, std::function<unsigned(unsigned)> random);

  // onFirstFrame: the animation rests on its first frame (no run under way);
  // hasSound: it has a sound to play when a run starts.
  Step Next(bool onFirstFrame, bool hasSound);
  int GetTimeLeft() const { return m_timeLeft; }

private:
  int m_delayMs;
  int m_randomMs;
  int m_timeLeft = 0;
  std::function<unsigned(unsigned)> m_random;
};
