/*
 * Writes and reads the frame header and builds whole frames. GetHeader checks neither magic nor
 * length, so a reader must test both itself, as CTcpFrameReader does.
 */
#include "Network2/Tcp/Wire/TcpFrame.h"

#include "Base/Streams/LittleEndian.h"

#include <cstring>

namespace TcpFrame
{
void PutHeader(uint8_t* out, const Header& header) noexcept
{
  PutLE32(out, kMagic);
  PutLE32(out + 4, header.length);
  PutLE32(out + 8, header.kind);
  PutLE32(out + 12, header.sender);
  PutLE32(out + 16, header.receiver);
}

Header GetHeader(const uint8_t* in) noexcept
{
  Header header;
  header.length = GetLE32(in + 4);
  header.kind = GetLE32(in + 8);
  header.sender = GetLE32(in + 12);
  header.receiver = GetLE32(in + 16);
  return header;
}

uint32_t GetMagic(const uint8_t* in) noexcept
{
  return GetLE32(in);
}

std::vector<uint8_t> Make(uint32_t kind, uint32_t sender, uint32_t receiver, const void* body,
                          std::size_t size)
{
  std::vector<uint8_t> frame(kHeaderSize + size);
  // The length leaves out the header: a 4-byte body makes a 24-byte frame with length 4.
  PutHeader(frame.data(), Header{uint32_t(size), kind, sender, receiver});
  // An empty body may come with a null pointer, which memcpy must not be given.
  if (size > 0)
  {
    std::memcpy(frame.data() + kHeaderSize, body, size);
  }
  return frame;
}
}
