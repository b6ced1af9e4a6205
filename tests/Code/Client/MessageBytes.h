#pragma once

#include "Network2/CNetMsg.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zvtest
{
using Bytes = std::vector<uint8_t>;

// The framed bytes of a message; empty when framing failed.
Bytes WriteMessage(CNetMsg& message);
// Reads the bytes into the message through a stream of the given length
// (all of them when negative).
void ReadMessage(CNetMsg& message, const Bytes& bytes, int length = -1);
// The first `length` bytes with the header's size word set to `length`: what
// a sender of a shorter body would have framed.
Bytes CutBody(const Bytes& bytes, int length);

uint32_t Word(const Bytes& bytes, int offset);
void PutWord(Bytes& bytes, int offset, uint32_t value);
// The wire name field at offset 8 up to its NUL.
std::string WireName(const Bytes& bytes);

// Reads the bytes into a fresh message of class T.
template <class T> T ReadAs(const Bytes& bytes)
{
  T message;
  ReadMessage(message, bytes);
  return message;
}
}
