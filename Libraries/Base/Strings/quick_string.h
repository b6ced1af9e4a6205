#pragma once

#include <cstring>

// A text of at most N characters in a fixed array; longer texts are cut.
// Ordered by byte-wise comparison (as unsigned bytes).
template <int N> class quick_string
{
public:
  quick_string() noexcept { std::memset(m_text, 0, sizeof(m_text)); }
  quick_string(const char* text) noexcept { Assign(text); }

  quick_string& operator=(const char* text) noexcept
  {
    Assign(text);
    return *this;
  }

  void Assign(const char* text) noexcept
  {
    std::memset(m_text, 0, sizeof(m_text));
    if (text)
    {
      std::memcpy(m_text, text, strnlen(text, N));
    }
  }

  const char* c_str() const noexcept { return m_text; }
  int Length() const noexcept { return static_cast<int>(std::strlen(m_text)); }
  bool IsEmpty() const noexcept { return m_text[0] == 0; }

  friend bool operator==(const quick_string& a, const quick_string& b)
  {
    return std::strcmp(a.m_text, b.m_text) == 0;
  }
  friend bool operator<(const quick_string& a, const quick_string& b)
  {
    return std::strcmp(a.m_text, b.m_text) < 0;
  }

private:
  char m_text[N + 1];
};
