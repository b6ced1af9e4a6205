/*
 * Supplies the memory behind the base stream's moves. When a write does not fit, the base calls
 * MakeRoom, which enlarges a growable buffer to a fixed step and refuses for fixed and read
 * streams.
 */
#include "Base/Streams/CStreamBits.h"

#include <cstdlib>
#include <cstring>

namespace
{
constexpr int kGrowthSteps[] = {1024, 4096, 16384, 65536, 131072, 262144, CStreamBits::kMaxGrowth};
}

CStreamBits::CStreamBits(bool owned) noexcept
    : CKyStream(Mode::Write, nullptr, 0), m_owned(owned), m_growable(true)
{
}

CStreamBits::CStreamBits(void* buffer, int size) noexcept
    : CKyStream(Mode::Write, static_cast<uint8_t*>(buffer), size)
{
}

CStreamBits::CStreamBits(const void* buffer, int size, bool owned) noexcept
    : CKyStream(Mode::Read, static_cast<uint8_t*>(const_cast<void*>(buffer)), size), m_owned(owned)
{
}

CStreamBits::~CStreamBits()
{
  if (m_owned)
  {
    std::free(m_data);
  }
}

int CStreamBits::GrowthStep(int64_t need) noexcept
{
  for (int step : kGrowthSteps)
  {
    // The comparison is strict: a need of 1023 gets 1024, a need of 1024 gets 4096, and 524288
    // gets 0.
    if (need < step)
    {
      return step;
    }
  }
  return 0;
}

bool CStreamBits::MakeRoom(int length)
{
  if (IsReading())
  {
    return false;
  }
  // The sum is made in 64 bits so that a large length cannot overflow it.
  const int64_t need = int64_t(m_position) + length;
  if (need <= m_size)
  {
    return true;
  }
  if (!m_growable)
  {
    return false;
  }
  const int newSize = GrowthStep(need);
  if (newSize == 0)
  {
    return false;
  }
  // On failure realloc leaves the old block alone, so m_data and the bytes already written stay
  // valid.
  void* block = std::realloc(m_data, std::size_t(newSize));
  if (!block)
  {
    return false;
  }
  m_data = static_cast<uint8_t*>(block);
  // Fresh room starts zeroed, so reserved bytes never carry stale memory.
  std::memset(m_data + m_size, 0, std::size_t(newSize - m_size));
  m_size = newSize;
  return true;
}

bool CStreamBits::Reserve(int n)
{
  return IsWriting() && n > 0 && InPlace(n) != nullptr;
}
