/*
 * Takes the moves the inline paths turn down. A length below 1 fails without marking the stream.
 */
#include "Base/Streams/CKyStream.h"

bool CKyStream::SerializeBeyond(void* data, int length)
{
  if (length < 1)
  {
    return false;
  }
  if (!data)
  {
    MarkFailed();
    return false;
  }
  uint8_t* at = InPlaceBeyond(length);
  if (!at)
  {
    return false;
  }
  const bool reading = m_mode == Mode::Read;
  std::memcpy(reading ? data : at, reading ? at : data, std::size_t(length));
  return true;
}

uint8_t* CKyStream::InPlaceBeyond(int length)
{
  if (length < 1)
  {
    return nullptr;
  }
  // MakeRoom may move the buffer, so the address is taken only afterwards. Comparing with the
  // remainder avoids overflowing an int sum.
  if (!MakeRoom(length) || !m_data || length > m_size - m_position)
  {
    MarkFailed();
    return nullptr;
  }
  uint8_t* at = m_data + m_position;
  m_position += length;
  return at;
}
