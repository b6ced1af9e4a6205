#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Base/Strings/easy_string.h"
#include "Engine/Sound/CSSStreamHandler.h"
#include "Platform/Os/WinTypes.h"
#include "Platform/Sound/Ail.h"

#include <cstdint>

class CSoundSystemData;
class CSoundSystemStream;
class CUIManager;

// One music stream at a time: a loop track that a piece can interrupt with
// a fade-out, and that Resume takes up again where it stopped. Fades run in
// idle passes of the shell and switch through a posted
// "KyCStreamHolderFade" message.
class CStreamHolder
{
public:
  CStreamHolder();
  ~CStreamHolder();
  CStreamHolder(const CStreamHolder&) = delete;
  CStreamHolder& operator=(const CStreamHolder&) = delete;

  // Plays the file once as the loop track from its start.
  bool PlayLoop(const char* file);
  // Fades the loop track out over the given time, then plays the file
  // endlessly; switches at once without a loop track or with 0 ms.
  bool FadeTo(const char* file, int milliseconds);
  void Resume();
  void Stop();
  // One end handler for all streams (the stream player's).
  void SetEndHandler(CSSStreamHandler* handler);

  // One pass of a running fade at the given shell time; true while it runs.
  bool FadeStep(uint32_t now);
  bool IsFading() const { return m_fadeIdleId != 0; }
  HSTREAM GetCurrentStream() const { return m_current; }
  bool IsLooping() const { return m_looping; }
  int32_t GetSavedPosition() const { return m_savedPosition; }

private:
  HSTREAM OpenAndStart(const char* file, int32_t position, bool playOnce);
  bool OnFadeIdle();
  void OnFadeMessage(WPARAM wParam, LPARAM lParam);
  void CancelFade();
  void CloseCurrent();

  SmartPtr<CSoundSystemStream> m_streams;
  SmartPtr<CSoundSystemData> m_core;
  SmartPtr<CUIManager> m_shell;
  UINT m_fadeMessageId = 0;
  int m_fadeMessageHandlerId = 0;
  uint32_t m_fadeEnd = 0;
  int m_fadeDuration = 0;
  int m_fadeIdleId = 0;
  easy_string m_pendingFile;
  easy_string m_loopFile;
  int32_t m_savedPosition = 0;
  HSTREAM m_current = nullptr;
  bool m_looping = false;
};
