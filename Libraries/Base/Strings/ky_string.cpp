/*
 * Stores counted bytes in a buffer that grows in steps of 16 and keeps a spare byte for the
 * closing zero. Assigning, appending and replacing write in place while the new length is below
 * the capacity; otherwise they fill a new buffer before giving up the old one, and both ways end
 * in Terminate. Buffers come from the string's allocator, or from calloc when it has none, and
 * FreeBuffer makes the same choice, so an allocator must stay with its buffer and outlive it.
 */
#include "Base/Strings/ky_string.h"

#include "Base/Containers/IKyAllocator.h"
#include "Base/Errors/Exceptions.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>

namespace
{
uint32_t TextLength(const char* text)
{
  if (!text)
  {
    return 0;
  }
  size_t n = std::strlen(text);
  if (n > ky_string::kMaxLength)
  {
    ThrowLengthError();
  }
  return static_cast<uint32_t>(n);
}
}

ky_string::ky_string(const char* text)
{
  Assign(text, TextLength(text));
}

ky_string::ky_string(const char* chars, uint32_t count)
{
  Assign(chars, count);
}

// The allocator is not taken over, so the copy uses calloc. A source without a buffer leaves the
// copy without one too.
ky_string::ky_string(const ky_string& other)
{
  if (other.m_data)
  {
    Assign(other.m_data, other.m_length);
  }
}

ky_string::ky_string(ky_string&& other) noexcept
    : m_length(std::exchange(other.m_length, 0)), m_capacity(std::exchange(other.m_capacity, 0)),
      m_data(std::exchange(other.m_data, nullptr)), m_allocator(std::exchange(other.m_allocator, nullptr))
{
}

ky_string::~ky_string()
{
  FreeBuffer(m_data);
  m_data = nullptr;
}

ky_string& ky_string::operator=(const ky_string& other)
{
  if (this != &other)
  {
    Assign(other.c_str(), other.m_length);
  }
  return *this;
}

ky_string& ky_string::operator=(ky_string&& other) noexcept
{
  if (this != &other)
  {
    std::swap(m_length, other.m_length);
    std::swap(m_capacity, other.m_capacity);
    std::swap(m_data, other.m_data);
    // Must travel with the buffer, because FreeBuffer decides by it how to release the memory.
    std::swap(m_allocator, other.m_allocator);
  }
  return *this;
}

ky_string& ky_string::operator=(const char* text)
{
  Assign(text, TextLength(text));
  return *this;
}

char* ky_string::Allocate(uint32_t count, uint32_t* capacity) const
{
  if (count > kMaxLength)
  {
    ThrowLengthError();
  }
  // The added block leaves room for the zero: 15 characters take 16 bytes, 16 take 32. At
  // kMaxLength the result is 0xFFFFFFF0, which still fits in 32 bits.
  uint32_t size = (count / 16 + 1) * 16;
  void* block = m_allocator ? m_allocator->Allocate(size, 1, this) : std::calloc(size, 1);
  if (!block)
  {
    ThrowLengthError();
  }
  *capacity = size;
  return static_cast<char*>(block);
}

void ky_string::FreeBuffer(char* buffer) const
{
  if (!buffer)
  {
    return;
  }
  if (m_allocator)
  {
    m_allocator->Free(buffer);
  }
  else
  {
    std::free(buffer);
  }
}

// Needs a buffer with length below m_capacity; callers see to that first.
void ky_string::Terminate(uint32_t length)
{
  m_length = length;
  m_data[length] = 0;
}

void ky_string::Assign(const char* chars, uint32_t count)
{
  // With no buffer the capacity is 0, so even an empty text allocates here and Terminate has
  // somewhere to write.
  if (count >= m_capacity)
  {
    uint32_t capacity = 0;
    char* buffer = Allocate(count, &capacity);
    if (count)
    {
      std::memcpy(buffer, chars, count);
    }
    // Freed after the copy, since chars may point into this buffer.
    FreeBuffer(m_data);
    m_data = buffer;
    m_capacity = capacity;
  }
  else if (count)
  {
    std::memmove(m_data, chars, count);
  }
  Terminate(count);
}

char* ky_string::MakeRoom(uint64_t length)
{
  // The length arrives in 64 bits so that a sum of two 32-bit counts is caught here instead of
  // wrapping to a small number.
  if (length > kMaxLength)
  {
    ThrowLengthError();
  }
  if (length < m_capacity)
  {
    return nullptr;
  }
  uint32_t capacity = 0;
  char* buffer = Allocate(static_cast<uint32_t>(length), &capacity);
  if (m_length)
  {
    std::memcpy(buffer, m_data, m_length);
  }
  char* old = m_data;
  m_data = buffer;
  m_capacity = capacity;
  return old;
}

void ky_string::AppendText(const char* chars, uint32_t count)
{
  uint64_t length = uint64_t(m_length) + count;
  char* old = MakeRoom(length);
  if (count)
  {
    std::memmove(m_data + m_length, chars, count);
  }
  // Only now may the old buffer go: when a string is appended to itself, chars points into it.
  FreeBuffer(old);
  Terminate(static_cast<uint32_t>(length));
}

void ky_string::AppendFill(char c, uint32_t count)
{
  uint64_t length = uint64_t(m_length) + count;
  FreeBuffer(MakeRoom(length));
  std::memset(m_data + m_length, c, count);
  Terminate(static_cast<uint32_t>(length));
}

ky_string& ky_string::operator+=(const ky_string& other)
{
  AppendText(other.c_str(), other.m_length);
  return *this;
}

ky_string& ky_string::operator+=(const char* text)
{
  AppendText(text, TextLength(text));
  return *this;
}

ky_string& ky_string::operator+=(char c)
{
  AppendText(&c, 1);
  return *this;
}

int ky_string::Compare(uint32_t pos, const char* chars, uint32_t count) const
{
  if (pos > m_length)
  {
    ThrowOutOfRange();
  }
  uint32_t rest = m_length - pos;
  uint32_t n = std::min(rest, count);
  const unsigned char* a = reinterpret_cast<const unsigned char*>(c_str() + pos);
  const unsigned char* b = reinterpret_cast<const unsigned char*>(chars);
  for (uint32_t i = 0; i < n; ++i)
  {
    if (a[i] != b[i])
    {
      return a[i] < b[i] ? -1 : 1;
    }
  }
  // Taken in 64 bits and clamped, as the difference of two 32-bit lengths may not fit an int.
  int64_t diff = int64_t(rest) - int64_t(count);
  return static_cast<int>(std::clamp<int64_t>(diff, INT32_MIN, INT32_MAX));
}

int ky_string::Find(const char* chars, uint32_t pos, uint32_t count) const
{
  // An empty search text is found at pos itself while pos is inside the string, but not at its
  // end.
  if (pos >= m_length || count > m_length)
  {
    return -1;
  }
  for (uint32_t i = pos; i + count <= m_length; ++i)
  {
    if (std::memcmp(m_data + i, chars, count) == 0)
    {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int ky_string::Find(const char* text, uint32_t pos) const
{
  return Find(text, pos, TextLength(text));
}

ky_string ky_string::Substring(uint32_t pos, uint32_t count) const
{
  if (pos > m_length)
  {
    ThrowOutOfRange();
  }
  return ky_string(c_str() + pos, std::min(count, m_length - pos));
}

void ky_string::Replace(uint32_t pos, uint32_t count, const char* chars, uint32_t length)
{
  if (pos > m_length)
  {
    ThrowOutOfRange();
  }
  count = std::min(count, m_length - pos);
  // For example, replacing 3 of 10 characters at position 4 by 5 new ones gives a length of 12 and
  // a tail of 3.
  uint64_t wanted = uint64_t(m_length) - count + length;
  if (wanted > kMaxLength)
  {
    ThrowLengthError();
  }
  uint32_t newLength = static_cast<uint32_t>(wanted);
  uint32_t tail = m_length - pos - count;
  if (newLength >= m_capacity)
  {
    uint32_t capacity = 0;
    char* buffer = Allocate(newLength, &capacity);
    std::memcpy(buffer, c_str(), pos);
    std::memcpy(buffer + pos, chars, length);
    std::memcpy(buffer + pos + length, c_str() + pos + count, tail);
    FreeBuffer(m_data);
    m_data = buffer;
    m_capacity = capacity;
  }
  else
  {
    // A replacement that lies inside this string is copied before the move.
    const std::less<const char*> before;
    // std::less orders unrelated pointers reliably, which the built-in comparison does not
    // promise.
    const bool inside = length && !before(chars, m_data) && before(chars, m_data + m_capacity);
    const ky_string copy = inside ? ky_string(chars, length) : ky_string();
    // The tail moves first; a longer replacement would otherwise overwrite its beginning.
    std::memmove(m_data + pos + length, m_data + pos + count, tail);
    if (length)
    {
      std::memcpy(m_data + pos, inside ? copy.c_str() : chars, length);
    }
  }
  Terminate(newLength);
}

void ky_string::Erase(uint32_t pos)
{
  Replace(pos, 1, "", 0);
}

void ky_string::Clear()
{
  // The buffer and its capacity are kept for reuse; without a buffer there is nothing to
  // terminate.
  if (m_data)
  {
    Terminate(0);
  }
}

char ky_string::At(uint32_t i) const
{
  if (i >= m_length)
  {
    ThrowOutOfRange();
  }
  return m_data[i];
}

ky_string operator+(const ky_string& a, const ky_string& b)
{
  ky_string result(a);
  result += b;
  return result;
}
