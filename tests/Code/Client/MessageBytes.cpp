/*
 * Turns messages into framed byte vectors and back, and reads or patches little-endian words
 * inside those bytes.
 */
#include "MessageBytes.h"

#include "Base/Streams/CStreamBits.h"
#include "Base/Streams/LittleEndian.h"
#include "Network2/NetMsgFraming.h"

#include <algorithm>
#include <cstring>

namespace zvtest
{
Bytes WriteMessage(CNetMsg& message)
{
  CStreamBits stream;
  if (!WriteNetMsg(message, stream))
  {
    return {};
  }
  const uint8_t* data = stream.GetData();
  return Bytes(data, data + stream.GetSize());
}

void ReadMessage(CNetMsg& message, const Bytes& bytes, int length)
{
  CStreamBits stream(bytes.data(), length < 0 ? static_cast<int>(bytes.size()) : length, false);
  ReadNetMsg(message, stream);
}

Bytes CutBody(const Bytes& bytes, int length)
{
  // A length beyond the buffer is clamped to what is there. The cut must still contain the size
  // word, because PutWord does not check its offset.
  Bytes cut(bytes.begin(), bytes.begin() + std::min<std::size_t>(length, bytes.size()));
  PutWord(cut, CNetMsg::kSizeOffset, static_cast<uint32_t>(cut.size()));
  return cut;
}

uint32_t Word(const Bytes& bytes, int offset)
{
  return GetLE32(bytes.data() + offset);
}

void PutWord(Bytes& bytes, int offset, uint32_t value)
{
  PutLE32(bytes.data() + offset, value);
}

std::string WireName(const Bytes& bytes)
{
  const char* name = reinterpret_cast<const char*>(bytes.data() + CNetMsg::kNameOffset);
  // The bounded length search stops at the end of the field even when the name has no NUL.
  return std::string(name, strnlen(name, CNetMsg::kNameSize));
}
}
