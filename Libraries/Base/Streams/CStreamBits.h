#pragma once

#include "Base/Streams/CKyStream.h"

#include <cstdint>

// A byte stream over one contiguous memory buffer: a growable write stream
// with a buffer of its own, a fixed write stream over a caller's buffer, or a
// read stream over a received buffer. Owned buffers are malloc-family blocks
// and are freed with the stream.
class CStreamBits : public CKyStream
{
public:
  // The largest buffer a growable stream reaches; a need of this many bytes
  // or more cannot be met.
  static constexpr int kMaxGrowth = 524288;

  // Growable write stream; it starts without a buffer. A stream that does
  // not own its buffer leaves freeing it (std::free) to whoever takes it.
  explicit CStreamBits(bool owned = true) noexcept;
  // Fixed write stream into a caller's buffer of the given capacity.
  CStreamBits(void* buffer, int size) noexcept;
  // Read stream over size bytes of a buffer; an owned buffer is freed with
  // std::free when the stream goes.
  CStreamBits(const void* buffer, int size, bool owned) noexcept;
  ~CStreamBits() override;

  // Write streams only: makes room for n more bytes as a write would and
  // moves the position past them, leaving them for the caller to fill
  // through GetData. False for a read stream, n <= 0 or no room.
  bool Reserve(int n);
  // Reserve under its other name: skipping bytes that are filled later.
  bool Skip(int n) { return Reserve(n); }

  // The capacity of a write stream or the valid bytes of a read stream.
  int GetCapacity() const noexcept { return m_size; }
  bool IsGrowable() const noexcept { return m_growable; }

  // The buffer size a growable stream takes for a need of so many bytes:
  // the smallest growth step strictly above it, or 0 when there is none.
  static int GrowthStep(int64_t need) noexcept;

protected:
  bool MakeRoom(int length) override;

private:
  bool m_owned = false;
  bool m_growable = false;
};
