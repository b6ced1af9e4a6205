#pragma once

#include "Network2/Tcp/Wire/TcpFrame.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Cuts the bytes of one connection into frames. Bytes are appended as they
// arrive; Next hands out each whole frame once. A bad magic, a body above the
// largest message or a data frame whose message header disagrees with the
// body length stops the reader for good: the stream can no longer be trusted.
class CTcpFrameReader
{
public:
  enum class Error
  {
    None,
    BadMagic,
    TooLarge,
    BadDataSize,  // the message's header size is not the body length
    BadDataMagic, // the body is not a framed message
  };

  void Append(const void* data, std::size_t size);
  // True with the next whole frame; the body stays valid until the next
  // call of Append or Next. False when none is whole yet or after an error.
  bool Next(TcpFrame::Header& header, const uint8_t*& body);
  Error GetError() const noexcept { return m_error; }
  // The bytes received after the last frame handed out, for the next reader.
  std::vector<uint8_t> TakeRest();

private:
  Error Check(const TcpFrame::Header& header, const uint8_t* body) const noexcept;

  std::vector<uint8_t> m_bytes;
  std::size_t m_start = 0;
  Error m_error = Error::None;
};
