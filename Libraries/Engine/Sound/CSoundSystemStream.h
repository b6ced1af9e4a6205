#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Engine/Sound/CSSStreamHandler.h"
#include "Platform/Os/WinTypes.h"
#include "Platform/Sound/Ail.h"

#include <cstdint>
#include <memory>
#include <vector>

class CSoundSystemData;
class CUIManager;

// The player of sound files streamed from disk (the music). The end of a
// stream reaches the one end handler through a "KY_CB_STREAM" message on the
// main thread. While disabled, streams open but never start.
class CSoundSystemStream
{
public:
  // The process's player, made on first use.
  static SmartPtr<CSoundSystemStream> Get();
  // Drops the process's pointer (program exit).
  static void Destroy();

  ~CSoundSystemStream();
  CSoundSystemStream(const CSoundSystemStream&) = delete;
  CSoundSystemStream& operator=(const CSoundSystemStream&) = delete;

  void Enable(bool on) { m_enabled = on; }
  bool IsEnabled() const { return m_enabled; }
  // Streams still at the old player volume, or above the new one, follow it;
  // streams a fade turned down below it keep their own.
  void SetVolume(int volume);
  int GetVolume() const { return m_volume; }

  HSTREAM Open(const char* fileName);
  void Close(HSTREAM stream);
  void Start(HSTREAM stream);
  void Pause(HSTREAM stream);
  void SetLoopCount(HSTREAM stream, int count);
  void SetStreamVolume(HSTREAM stream, int volume);
  void SetPosition(HSTREAM stream, int32_t position);
  int32_t GetPosition(HSTREAM stream) const;
  bool IsOpen(HSTREAM stream) const;
  // Takes the handler; the previous one is deleted; null removes it.
  void SetEndHandler(CSSStreamHandler* handler);

private:
  struct SEntry
  {
    HSTREAM stream;
    int volume;
  };

  CSoundSystemStream();
  static void StreamEnded(HSTREAM stream);
  void OnStreamMessage(WPARAM wParam, LPARAM lParam);

  SmartPtr<CSoundSystemData> m_core;
  SmartPtr<CUIManager> m_shell;
  UINT m_messageId = 0;
  int m_messageHandlerId = 0;
  std::unique_ptr<CSSStreamHandler> m_endHandler;
  bool m_enabled = true;
  int m_volume = 0;
  std::vector<SEntry> m_streams;
};
