/*
 * Gathers the received bytes in one buffer and cuts frames from its front. Append adds at the end,
 * Next moves a start offset past each frame it hands out, and TakeRest gives up what lies beyond
 * that offset. The first error sticks: after it Append ignores its input and Next answers false.
 */
#include "Network2/Tcp/Wire/CTcpFrameReader.h"

#include "Network2/NetMsgFraming.h"

void CTcpFrameReader::Append(const void* data, std::size_t size)
{
  if (m_error != Error::None || size == 0)
  {
    return;
  }
  // Drop what was handed out before growing.
  if (m_start > 0)
  {
    // Done here and not in Next, because the body pointer that Next returned still points into
    // this buffer.
    m_bytes.erase(m_bytes.begin(), m_bytes.begin() + std::ptrdiff_t(m_start));
    m_start = 0;
  }
  const auto* bytes = static_cast<const uint8_t*>(data);
  m_bytes.insert(m_bytes.end(), bytes, bytes + size);
}

CTcpFrameReader::Error CTcpFrameReader::Check(const TcpFrame::Header& header,
                                              const uint8_t* body) const noexcept
{
  if (header.kind != TcpFrame::kData)
  {
    return Error::None;
  }
  // The length test comes first: it keeps the reads of the message header inside the body.
  if (header.length < uint32_t(CNetMsg::kHeaderSize) || GetNetMsgMagic(body) != CNetMsg::kMagic)
  {
    return Error::BadDataMagic;
  }
  return GetNetMsgSize(body) == header.length ? Error::None : Error::BadDataSize;
}

bool CTcpFrameReader::Next(TcpFrame::Header& header, const uint8_t*& body)
{
  if (m_error != Error::None)
  {
    return false;
  }
  const std::size_t available = m_bytes.size() - m_start;
  if (available < std::size_t(TcpFrame::kHeaderSize))
  {
    return false;
  }
  const uint8_t* frame = m_bytes.data() + m_start;
  if (TcpFrame::GetMagic(frame) != TcpFrame::kMagic)
  {
    m_error = Error::BadMagic;
    return false;
  }
  const TcpFrame::Header read = TcpFrame::GetHeader(frame);
  // Tested before the wait for the body, so an oversized length fails at once instead of being
  // buffered for.
  if (read.length > TcpFrame::kMaxBody)
  {
    m_error = Error::TooLarge;
    return false;
  }
  if (available < TcpFrame::kHeaderSize + std::size_t(read.length))
  {
    return false;
  }
  const uint8_t* readBody = frame + TcpFrame::kHeaderSize;
  m_error = Check(read, readBody);
  if (m_error != Error::None)
  {
    return false;
  }
  header = read;
  body = readBody;
  m_start += TcpFrame::kHeaderSize + read.length;
  return true;
}

std::vector<uint8_t> CTcpFrameReader::TakeRest()
{
  std::vector<uint8_t> rest(m_bytes.begin() + std::ptrdiff_t(m_start), m_bytes.end());
  m_bytes.clear();
  m_start = 0;
  return rest;
}
