#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zvfuzz
{
// The save file target's input, which leaves out the zeros that end the
// description block of the file's header (a block of 18 KB that is mostly
// zeros, which would make every input that large): the header's bytes before
// the block, a little-endian 16-bit count n (at most the block's size), the
// block's first n bytes and the rest of the file. An input that ends before
// its count or its n bytes is the file cut short there.

// The file an input stands for.
std::string SaveFileOfInput(const uint8_t* data, std::size_t size);
// The input of a file.
std::string InputOfSaveFile(const std::string& file);
}
