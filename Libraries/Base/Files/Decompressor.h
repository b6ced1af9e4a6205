#pragma once

#include <cstdint>

class CKyStream;
class CStreamBits;

// The decoder of packed streams (a 4-byte little-endian unpacked size, then
// the coded bits). Decodes the input into the output, whose capacity is
// given. 1 when the end symbol was read: the capacity becomes what is left
// of it and the length the input bytes left unread. 0 on damaged input; the
// output written so far is then not to be used. A match may not reach before
// the first output byte and its distance is never 0.
int DecodeBuffer(uint8_t* output, uint32_t* capacity, const uint8_t* input, uint32_t* length);

// The largest unpacked size a packed stream may declare: a memory stream
// holds at most this many bytes.
constexpr uint32_t kMaxUnpackedSize = 0x7FFFFFFFu;

// Reads the unpacked size from the reading source, reserves that many bytes
// after the writing destination's position and decodes the rest of the
// source into them. True only when the stream ended with its end symbol and
// filled exactly the unpacked size.
bool DecompressStream(CKyStream& source, CStreamBits& destination);
