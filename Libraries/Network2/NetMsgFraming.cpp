#include "Network2/NetMsgFraming.h"

#include "Base/Streams/CKyStream.h"
#include "Base/Streams/LittleEndian.h"
#include "Network2/CNetMsg.h"

bool WriteNetMsg(CNetMsg& message, CKyStream& stream)
{
  if (!stream.IsWriting() || stream.HasFailed())
  {
    return false;
  }
  const int start = stream.GetPosition();
  message.Serialize(stream);
  const int64_t total = int64_t(stream.GetSize()) - start;
  if (stream.HasFailed() || total < CNetMsg::kHeaderSize || total > CNetMsg::kMaxSize || !stream.GetData())
  {
    return false;
  }
  PutLE32(stream.GetData() + start + CNetMsg::kSizeOffset, uint32_t(total));
  return true;
}

bool ReadNetMsg(CNetMsg& message, CKyStream& stream)
{
  if (!stream.IsReading())
  {
    return false;
  }
  message.Serialize(stream);
  return true;
}
