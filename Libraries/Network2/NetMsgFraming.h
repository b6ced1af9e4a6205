#pragma once

#include "Base/Streams/LittleEndian.h"
#include "Network2/CNetMsg.h"

#include <cstdint>

class CKyStream;

// Frames the message into the stream from its current position and stores
// the total size in its header. False, with the frame left unusable, when
// the message did not fit the stream whole or is larger than 98,304 bytes:
// a cut message is never handed on as if it were complete.
bool WriteNetMsg(CNetMsg& message, CKyStream& stream);

// Reads the message from a reading stream (false for a writing one). A wrong
// header raises CNetMsg_exception; fields that the buffer does not hold keep
// their values.
bool ReadNetMsg(CNetMsg& message, CKyStream& stream);

// The first two header words of a buffer of at least 8 bytes.
inline uint32_t GetNetMsgMagic(const void* buffer) noexcept
{
  return GetLE32(static_cast<const uint8_t*>(buffer));
}
inline uint32_t GetNetMsgSize(const void* buffer) noexcept
{
  return GetLE32(static_cast<const uint8_t*>(buffer) + CNetMsg::kSizeOffset);
}
// True when the buffer starts with the magic and a total size of 44 up to
// 98,304 that also fits the given number of available bytes.
inline bool IsNetMsgFrame(const void* buffer, int available) noexcept
{
  if (!buffer || available < CNetMsg::kHeaderSize)
  {
    return false;
  }
  const uint32_t size = GetNetMsgSize(buffer);
  return GetNetMsgMagic(buffer) == CNetMsg::kMagic && size >= uint32_t(CNetMsg::kHeaderSize) &&
         size <= uint32_t(CNetMsg::kMaxSize) && size <= uint32_t(available);
}
