#pragma once

#include <cstdint>

class IKyAllocator;

// The counted 8-bit string of the container library. Lengths are byte counts;
// the buffer always ends with a zero after the last character, and its size
// is a multiple of 16 that exceeds the longest length stored so far.
class ky_string
{
public:
  static constexpr uint32_t npos = 0xFFFFFFFFu;
  // The longest text a string can hold (its buffer must fit in 32 bits).
  static constexpr uint32_t kMaxLength = 0xFFFFFFEFu;

  ky_string() noexcept = default;
  explicit ky_string(IKyAllocator* allocator) noexcept : m_allocator(allocator) {}
  ky_string(const char* text);
  ky_string(const char* chars, uint32_t count);
  ky_string(const ky_string& other);
  ky_string(ky_string&& other) noexcept;
  ~ky_string();

  ky_string& operator=(const ky_string& other);
  ky_string& operator=(ky_string&& other) noexcept;
  ky_string& operator=(const char* text);

  // Replaces the text by count characters; the source may lie in this string.
  void Assign(const char* chars, uint32_t count);
  void AppendText(const char* chars, uint32_t count);
  void AppendFill(char c, uint32_t count);
  ky_string& operator+=(const ky_string& other);
  ky_string& operator+=(const char* text);
  ky_string& operator+=(char c);

  // Compares the characters from pos with chars[0..count): -1 or 1 on the
  // first differing byte (unsigned), else (Length() - pos) - count.
  int Compare(uint32_t pos, const char* chars, uint32_t count) const;
  int Compare(const ky_string& other) const { return Compare(0, other.c_str(), other.Length()); }
  // The index of the first occurrence of chars[0..count) at or after pos, or -1.
  int Find(const char* chars, uint32_t pos, uint32_t count) const;
  int Find(const char* text, uint32_t pos = 0) const;
  ky_string Substring(uint32_t pos, uint32_t count = npos) const;
  // Replaces at most count characters from pos by chars[0..length).
  void Replace(uint32_t pos, uint32_t count, const char* chars, uint32_t length);
  void Erase(uint32_t pos);
  void Clear();

  const char* c_str() const noexcept { return m_data ? m_data : ""; }
  uint32_t Length() const noexcept { return m_length; }
  uint32_t Capacity() const noexcept { return m_capacity; }
  bool IsEmpty() const noexcept { return m_length == 0; }
  char operator[](uint32_t i) const { return c_str()[i]; }
  char& operator[](uint32_t i) { return m_data[i]; }
  // Checked access: raises os_out_of_range past the end.
  char At(uint32_t i) const;
  char* Data() noexcept { return m_data; }

  friend bool operator==(const ky_string& a, const ky_string& b) { return a.Compare(b) == 0; }
  friend bool operator<(const ky_string& a, const ky_string& b) { return a.Compare(b) < 0; }

private:
  // A zero-filled buffer for count characters, rounded up to 16 bytes.
  char* Allocate(uint32_t count, uint32_t* capacity) const;
  void FreeBuffer(char* buffer) const;
  // Makes room for length characters, keeping the current ones. Answers the
  // replaced buffer (or null), which the caller frees once it has copied.
  char* MakeRoom(uint64_t length);
  void Terminate(uint32_t length);

  uint32_t m_length = 0;
  uint32_t m_capacity = 0;
  char* m_data = nullptr;
  IKyAllocator* m_allocator = nullptr;
};

ky_string operator+(const ky_string& a, const ky_string& b);
