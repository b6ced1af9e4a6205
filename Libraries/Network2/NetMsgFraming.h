#pragma once

#include <cstdint>

class CKyStream;
class CNetMsg;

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
uint32_t GetNetMsgMagic(const void* buffer) noexcept;
uint32_t GetNetMsgSize(const void* buffer) noexcept;
// True when the buffer starts with the magic and a total size of 44 up to
// 98,304 that also fits the given number of available bytes.
bool IsNetMsgFrame(const void* buffer, int available) noexcept;
