#pragma once

#include <functional>

// Fades the master volume to silence in equal steps, one step per tick of
// its timer. Its end handler runs exactly once with the volume of the
// start: when the volume reads 0, or when the fade is deleted first (a menu
// deleted during the fade ends it at once). Every end handler the menus give
// stops the music and puts the volume back.
class CSoundFade
{
public:
  using GetVolume = std::function<int()>;
  using SetVolume = std::function<void(int)>;
  using EndHandler = std::function<void(int startVolume)>;

  // Adds a timer of the period with the shell when there is one; tests tick
  // it themselves.
  CSoundFade(int steps, unsigned periodMs, GetVolume get, SetVolume set, EndHandler onEnd);
  ~CSoundFade();
  CSoundFade(const CSoundFade&) = delete;
  CSoundFade& operator=(const CSoundFade&) = delete;

  void OnTick();
  bool IsDone() const { return m_done; }
  int GetStartVolume() const { return m_startVolume; }
  double GetDecrement() const { return m_decrement; }

private:
  void End();
  void RemoveTimer();

  GetVolume m_get;
  SetVolume m_set;
  EndHandler m_onEnd;
  int m_startVolume = 0;
  double m_decrement = 0.0;
  int m_counter = 0;
  int m_timerId = 0;
  bool m_done = false;
  struct Timer;
  Timer* m_timer = nullptr;
};
