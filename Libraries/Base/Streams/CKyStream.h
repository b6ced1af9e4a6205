#pragma once

#include <cstdint>
#include <cstring>

// The base of the byte streams that messages, the container decompressor and
// the network form of scenario objects move their bytes through. A stream
// either reads a received buffer or fills a buffer to send; the direction is
// fixed when the stream is made, so one serialising body serves both ways.
//
// The base holds the stream's contiguous buffer and its position, and does
// every move that fits the buffer as it stands inline, without a call: a
// message moves many small fields. Only when a move does not fit does it ask
// the stream for more room (MakeRoom), which a growing writer can give.
class CKyStream
{
public:
  enum class Mode : uint8_t
  {
    Write = 0,
    Read = 1,
  };

  virtual ~CKyStream() = default;
  CKyStream(const CKyStream&) = delete;
  CKyStream& operator=(const CKyStream&) = delete;

  // Moves length bytes between data and the stream in the stream's direction
  // and advances past them; false (nothing moved) when they do not fit.
  bool Serialize(void* data, int length)
  {
    if (length > 0 && data && length <= m_size - m_position) [[likely]]
    {
      uint8_t* at = m_data + m_position;
      const bool reading = m_mode == Mode::Read;
      std::memcpy(reading ? data : at, reading ? at : data, std::size_t(length));
      m_position += length;
      return true;
    }
    return SerializeBeyond(data, length);
  }
  // The next length bytes of the stream's own buffer, advanced past: a
  // writer fills them, a reader reads them where they are. Null, with
  // nothing moved, when they do not fit, as for Serialize.
  uint8_t* InPlace(int length)
  {
    if (length > 0 && length <= m_size - m_position) [[likely]]
    {
      uint8_t* at = m_data + m_position;
      m_position += length;
      return at;
    }
    return InPlaceBeyond(length);
  }
  // Bytes moved so far.
  int GetPosition() const noexcept { return m_position; }
  // Reading: the size of the buffer; writing: the bytes written so far.
  int GetSize() const noexcept { return IsReading() ? m_size : m_position; }
  // The start of the stream's buffer (may change while a stream grows).
  uint8_t* GetData() noexcept { return m_data; }

  bool IsReading() const noexcept { return m_mode == Mode::Read; }
  bool IsWriting() const noexcept { return m_mode == Mode::Write; }
  Mode GetMode() const noexcept { return m_mode; }
  // True once a move of at least one byte did not fit; the bytes moved
  // before it stay valid, so a writer can tell a cut result from a whole one.
  bool HasFailed() const noexcept { return m_failed; }
  // Marks the stream failed: a writer whose own field check failed keeps its
  // frame from being handed on as if it were whole.
  void Fail() noexcept { m_failed = true; }

protected:
  // A buffer of size bytes (none when data is null or size is not positive).
  CKyStream(Mode mode, uint8_t* data, int size) noexcept
      : m_data(data), m_size(data && size > 0 ? size : 0), m_mode(mode)
  {
  }
  void MarkFailed() noexcept { m_failed = true; }

  // Gives the buffer room for length more bytes after the position if the
  // stream can (a growing writer); true when they fit afterwards.
  virtual bool MakeRoom(int length) = 0;

  // The buffer: its start, its capacity (writing) or valid bytes (reading),
  // and the position of the next move within it.
  uint8_t* m_data;
  int m_size;
  int m_position = 0;

private:
  bool SerializeBeyond(void* data, int length);
  uint8_t* InPlaceBeyond(int length);

  Mode m_mode;
  bool m_failed = false;
};
