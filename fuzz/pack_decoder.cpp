// A packed stream as a container record holds it: decoded into a bounded
// buffer, and through the stream decoder. Only inputs whose declared size is
// within reach of their length are taken: a few bytes may declare a megabyte,
// and zero-filling that would be most of the run.
#include "Base/Files/Decompressor.h"
#include "Base/Streams/CStreamBits.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace
{
constexpr uint32_t kMaxOutput = 1 << 16;
constexpr uint32_t kMaxRatio = 256;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < 4 || size > kMaxOutput)
    return 0;
  const uint32_t declared = data[0] | data[1] << 8 | data[2] << 16 | static_cast<uint32_t>(data[3]) << 24;
  if (declared > std::min<uint64_t>(kMaxOutput, uint64_t{kMaxRatio} * size))
    return 0;

  std::vector<uint8_t> output(declared);
  uint32_t capacity = declared;
  uint32_t length = static_cast<uint32_t>(size - 4);
  DecodeBuffer(output.data(), &capacity, data + 4, &length);

  CStreamBits source(data, static_cast<int>(size), false);
  CStreamBits destination;
  DecompressStream(source, destination);
  return 0;
}
