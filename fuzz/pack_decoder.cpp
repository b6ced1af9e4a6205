// A packed stream as a container record holds it: decoded into a bounded
// buffer, and through the stream decoder when its declared size is small.
#include "Base/Files/Decompressor.h"
#include "Base/Streams/CStreamBits.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace
{
constexpr uint32_t kMaxOutput = 1 << 20;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < 4 || size > kMaxOutput)
    return 0;
  const uint32_t declared = data[0] | data[1] << 8 | data[2] << 16 | static_cast<uint32_t>(data[3]) << 24;

  std::vector<uint8_t> output(declared < kMaxOutput ? declared : kMaxOutput);
  uint32_t capacity = static_cast<uint32_t>(output.size());
  uint32_t length = static_cast<uint32_t>(size - 4);
  DecodeBuffer(output.data(), &capacity, data + 4, &length);

  if (declared <= kMaxOutput)
  {
    CStreamBits source(data, static_cast<int>(size), false);
    CStreamBits destination;
    DecompressStream(source, destination);
  }
  return 0;
}
