#pragma once

#include <cstddef>

// The common text value: one heap copy of an 8-bit text, or null for the
// empty text. Readers always get a valid text from c_str().
class easy_string
{
public:
  easy_string() noexcept = default;
  easy_string(const char* text);
  easy_string(const easy_string& other);
  easy_string(easy_string&& other) noexcept;
  ~easy_string();

  easy_string& operator=(const char* text);
  easy_string& operator=(const easy_string& other);
  easy_string& operator=(easy_string&& other) noexcept;

  const char* c_str() const noexcept { return m_text ? m_text : ""; }
  // The held pointer itself: null for the empty text.
  const char* Get() const noexcept { return m_text; }
  bool IsEmpty() const noexcept { return m_text == nullptr; }
  std::size_t Length() const noexcept;

  friend bool operator==(const easy_string& a, const easy_string& b);
  friend bool operator<(const easy_string& a, const easy_string& b);

private:
  char* m_text = nullptr;
};
