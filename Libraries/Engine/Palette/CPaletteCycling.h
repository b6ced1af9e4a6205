#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Engine/Palette/CPalette.h"
#include "Engine/Palette/CPaletteTracks.h"

#include <cstdint>

class CUIManager;

// Sets the interval that the palette cycling's timer starts with; no lower
// bound. Called before the cycling is first asked for.
void SetPaletteCyclingInterval(int milliseconds);

// Animates the screen without redrawing it: a timer of the application shell
// steps single palette entries through timed colour lists over a base
// palette and hands the palette to the primary display on the ticks where
// some entry changes. One instance, made on first use. Main thread only.
class CPaletteCycling
{
public:
  static constexpr int kMinInterval = 66;

  // The instance, made on first call: its timer is registered with the shell
  // and its base palette taken from the primary display (black when there is
  // none).
  static SmartPtr<CPaletteCycling> Get();
  // Releases the instance (program exit).
  static void Release();

  virtual ~CPaletteCycling();
  CPaletteCycling(const CPaletteCycling&) = delete;
  CPaletteCycling& operator=(const CPaletteCycling&) = delete;

  // At least kMinInterval; a changed interval registers the timer anew.
  void SetInterval(int milliseconds);
  // False when the file cannot be opened; otherwise the tracks are replaced
  // by the file's.
  bool Load(const char* path);
  void SetPalette(const uint8_t* screenEntries);
  // Cycling runs between matched Start and Stop calls.
  void Start() { ++m_active; }
  void Stop() { --m_active; }
  void AddTrack(uint8_t index, int32_t period) { m_tracks.AddTrack(index, period); }
  void AddKey(uint8_t index, const CPaletteTracks::Key& key) { m_tracks.AddKey(index, key); }
  const CPaletteTracks& Tracks() const { return m_tracks; }

  // The timer's work: one step of every track while active.
  void OnTick();

private:
  CPaletteCycling();
  void AddTimer();
  void RemoveTimer();

  CPaletteTracks m_tracks;
  CPalette m_base;
  int m_timerId = 0;
  int32_t m_active = -1;
  SmartPtr<CUIManager> m_shell;
};
