#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Packs bytes into the packed-stream form that the base library's decoder
// reads: the 4-byte little-endian unpacked size, then the coded bits (byte
// matches of up to 64 KB back, and an adaptive code whose groups are fitted
// to each block of symbols). False when the data is larger than the decoder
// accepts (kMaxUnpackedSize), so no tool writes a record the game cannot unpack.
bool PackBytes(const uint8_t* data, std::size_t size, std::vector<uint8_t>& packed);
