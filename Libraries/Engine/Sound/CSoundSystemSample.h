#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Engine/Sound/CSSEndOfSampleHandler.h"
#include "Platform/Os/CCriticalSection.h"
#include "Platform/Os/WinTypes.h"
#include "Platform/Sound/Ail.h"

#include <array>
#include <cstdint>
#include <vector>

class CSoundSystemData;
class CUIManager;

// The player of sound effects: wave images from memory on ten sample slots.
// Each started sample gets a play id (from 1, never reused); its end, or the
// refusal of a start, reaches the caller's handler through a "KY_CB_SAMPLE"
// message on the main thread. The player owns the handlers it is given.
class CSoundSystemSample
{
public:
  static constexpr int kSlots = 10;

  // Makes the process's player; false when it exists already.
  static bool Create();
  static SmartPtr<CSoundSystemSample> Get();
  // Drops the process's pointer (program exit).
  static void Destroy();

  ~CSoundSystemSample();
  CSoundSystemSample(const CSoundSystemSample&) = delete;
  CSoundSystemSample& operator=(const CSoundSystemSample&) = delete;

  bool IsEnabled() const { return m_enabled; }
  // Off mutes the whole output (music too); on restores the saved master volume.
  void Enable(bool on);
  int GetVolume() const { return m_volume; }
  void SetVolume(int volume);
  // A WAV image of the given size (kept alive by the caller while it plays);
  // loops 0 plays endlessly and is refused together with a handler. 0 when
  // not started; the handler then hears 0 on a later message.
  int Play(const void* wave, int32_t bytes, int loops, CSSEndOfSampleHandler* handler);
  int PlayOnce(const void* wave, int32_t bytes, CSSEndOfSampleHandler* handler)
  {
    return Play(wave, bytes, 1, handler);
  }
  // False only for id 0; a stopped sample's handler is deleted uncalled.
  bool Stop(int playId);
  void StopAll();

  // The slots in use (tests and the memory log).
  int GetSlotCount() const { return m_slotCount; }

private:
  struct SSlot
  {
    HSAMPLE handle = nullptr;
    const void* wave = nullptr;
    CSSEndOfSampleHandler* handler = nullptr;
    int playId = 0;
  };
  struct SNotice
  {
    int playId;
    CSSEndOfSampleHandler* handler;
  };

  CSoundSystemSample();
  static void EndOfSample(HSAMPLE sample);
  void OnSampleMessage(WPARAM wParam, LPARAM lParam);
  // Appends a notice and posts its message; the lock is held.
  void QueueNotice(int playId, CSSEndOfSampleHandler* handler);

  SmartPtr<CSoundSystemData> m_core;
  SmartPtr<CUIManager> m_shell;
  UINT m_messageId = 0;
  int m_messageHandlerId = 0;
  bool m_enabled = true;
  int m_volume = 0;
  std::array<SSlot, kSlots> m_slots;
  int m_slotCount = 0;
  int m_nextPlayId = 1;
  std::vector<SNotice> m_pending;
  CCriticalSection m_lock;
};
