#pragma once

#include "Base/Streams/CStreamBits.h"
#include "Network2/CNetMsg.h"
#include "Network2/CNetMsgMapEntry.h"
#include "Network2/CNetMsg_exception.h"
#include "Network2/NetMsgFraming.h"

// The entry of one message class: decodes a fresh Msg from the buffer and
// hands it to OnMsg.
template <class Msg> class CNetMsgMapEntry_template : public CNetMsgMapEntry
{
public:
  const char* GetMsgName() const override
  {
    Msg msg;
    return msg.GetMsgName();
  }

  bool Handle(const void* buffer, uint32_t sender) override
  {
    // Receive buffers hold the largest frame, so a checked size is readable.
    if (!IsNetMsgFrame(buffer, CNetMsg::kMaxSize))
    {
      return false;
    }
    CStreamBits stream(buffer, int(GetNetMsgSize(buffer)), false);
    Msg msg;
    try
    {
      if (!ReadNetMsg(msg, stream) || (stream.HasFailed() && !AcceptsShortBody()))
      {
        return false;
      }
    }
    catch (const CNetMsg_exception&)
    {
      // Only a caller that skipped the dispatcher's checks gets here.
      return false;
    }
    return OnMsg(&msg, sender);
  }

  virtual bool OnMsg(const Msg* msg, uint32_t sender) = 0;

protected:
  // Whether a message whose body ends before its last fields is still
  // handled (those fields keep their values); an entry that does not trust
  // its senders drops it.
  virtual bool AcceptsShortBody() const { return true; }
};
