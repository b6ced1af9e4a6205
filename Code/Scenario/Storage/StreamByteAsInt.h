#pragma once

#include <cstdint>

// A byte kept by a stream whose fields hold integers (database rows, save-file
// records): written widened, read back keeping the low byte. The value is
// left alone when the integer cannot be streamed.
template <class TStream> bool StreamByteAsInt(TStream* stream, const char* name, uint8_t* value)
{
  if (value == nullptr)
  {
    return false;
  }
  int widened = *value;
  if (!stream->StreamInt(name, &widened))
  {
    return false;
  }
  *value = static_cast<uint8_t>(widened & 0xFF);
  return true;
}
