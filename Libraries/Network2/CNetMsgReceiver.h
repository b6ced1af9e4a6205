#pragma once

#include "Base/Containers/ky_vector.h"

#include <cstdint>

class CLogFile;
class CNetMsgDispatcher;
class IKyNetPlayer;

// The reception step that every owner of a local player runs on its own
// messages-waiting window message: one ReceiveMessage into a buffer of the
// largest message size, a received message dispatched, an error logged. The
// owner posts its message again while Step answers true, so each post
// handles one message and the loop stays responsive.
class CNetMsgReceiver
{
public:
  // errorLine: what to log when the transport reports an error.
  CNetMsgReceiver(CNetMsgDispatcher* dispatcher, CLogFile* log, const char* errorLine);
  // The error line goes also to a log function of the owner.
  using LogLine = void (*)(const char* text);
  void SetLogLine(LogLine logLine) noexcept { m_logLine = logLine; }
  CNetMsgReceiver(const CNetMsgReceiver&) = delete;
  CNetMsgReceiver& operator=(const CNetMsgReceiver&) = delete;

  // True when messages still wait afterwards. A step entered again from
  // inside a handler does nothing: the outer step picks up what arrived.
  // The player must outlive the step (owners defer its destruction until
  // their handlers have returned).
  bool Step(IKyNetPlayer* player);

private:
  CNetMsgDispatcher* m_dispatcher;
  CLogFile* m_log;
  const char* m_errorLine;
  LogLine m_logLine = nullptr;
  ky_vector<uint8_t> m_buffer;
  bool m_busy = false;
};
