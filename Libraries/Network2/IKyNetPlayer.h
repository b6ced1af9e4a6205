#pragma once

#include "Base/Strings/ky_string.h"

#include <cstdint>

class IKyNetSession;
class IKyNetSystem;
class IKyNetTraffic;

// A local endpoint of a session. Only its owner's thread calls it; the
// transport wakes the owner through the reception handler.
class IKyNetPlayer
{
public:
  // Results of ReceiveMessage.
  enum : int32_t
  {
    kReceiveNothing = 0,
    kReceiveSystem = 1,  // a session event went to the system handler
    kReceiveMessage = 2, // a message was copied into the buffer
    kReceiveError = 3,   // already logged by the transport
  };

  virtual ~IKyNetPlayer() = default;
  virtual ky_string GetName() const = 0;
  virtual uint32_t GetId() const = 0;
  virtual IKyNetSession* GetSession() const = 0;
  // Queued session events plus waiting messages.
  virtual int32_t GetMessageCount() const = 0;
  // Sends one framed message buffer; its length is the header's total size.
  virtual bool SendMessage(uint32_t to, const void* buffer) = 0;
  // One step of reception; the buffer holds 98,304 bytes.
  virtual int32_t ReceiveMessage(uint32_t& sender, void* buffer) = 0;
  // Take the handler (null allowed) and delete the previous one.
  virtual void SetSystemHandler(IKyNetSystem* handler) = 0;
  virtual void SetTrafficHandler(IKyNetTraffic* handler) = 0;
};
