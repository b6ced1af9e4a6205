#pragma once

#include "Network2/Tcp/Wire/TcpFrame.h"

#include <cstdint>

// What the I/O thread reports of its links. Every call comes on the I/O
// thread, with none of its own locks held; a link that closes, for whatever
// reason, is reported once.
class ITcpLinkSink
{
public:
  virtual ~ITcpLinkSink() = default;
  virtual void OnLinkAccepted(uint32_t link) = 0;
  // The body stays valid for the call only. Heartbeats are not reported.
  virtual void OnLinkFrame(uint32_t link, const TcpFrame::Header& header, const uint8_t* body) = 0;
  virtual void OnLinkClosed(uint32_t link) = 0;
};
