#pragma once

#include <cstdint>

// The base of the byte streams that messages, the container decompressor and
// the network form of scenario objects move their bytes through. A stream
// either reads a received buffer or fills a buffer to send; the direction is
// fixed when the stream is made, so one serialising body serves both ways.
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
  virtual bool Serialize(void* data, int length) = 0;
  // Bytes moved so far.
  virtual int GetPosition() const = 0;
  // Reading: the size of the buffer; writing: the bytes written so far.
  virtual int GetSize() const = 0;
  // The start of the stream's buffer (may change while a stream grows).
  virtual uint8_t* GetData() = 0;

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
  explicit CKyStream(Mode mode) noexcept : m_mode(mode) {}
  void MarkFailed() noexcept { m_failed = true; }

private:
  Mode m_mode;
  bool m_failed = false;
};
