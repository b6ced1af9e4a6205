#pragma once

// When the result being shown is done: a count of the playback steps still
// running and the countdown of the idle passes that report it. A result is
// finished on the idle pass that steps the countdown from 2 to 1.
class CBatFinish
{
public:
  // A step of the playback started.
  void Start() { ++m_running; }
  // A step ended; the last one arms the countdown.
  void Done();
  // Arms the countdown at once.
  void Arm() { m_countdown = 2; }
  // One idle pass; true on the pass that finishes the result.
  bool Step();
  int GetRunning() const { return m_running; }
  int GetCountdown() const { return m_countdown; }
  void Reset();

private:
  int m_running = 0;
  int m_countdown = 0;
};
