#include "Network2/NetMsgFraming.h"

#include "Base/CKyStream.h"
#include "Base/LittleEndian.h"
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

uint32_t GetNetMsgMagic(const void* buffer) noexcept
{
  return GetLE32(static_cast<const uint8_t*>(buffer));
}

uint32_t GetNetMsgSize(const void* buffer) noexcept
{
  return GetLE32(static_cast<const uint8_t*>(buffer) + CNetMsg::kSizeOffset);
}

bool IsNetMsgFrame(const void* buffer, int available) noexcept
{
  if (!buffer || available < CNetMsg::kHeaderSize)
  {
    return false;
  }
  const uint32_t size = GetNetMsgSize(buffer);
  return GetNetMsgMagic(buffer) == CNetMsg::kMagic && size >= uint32_t(CNetMsg::kHeaderSize) &&
         size <= uint32_t(CNetMsg::kMaxSize) && size <= uint32_t(available);
}
