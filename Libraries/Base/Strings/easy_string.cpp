/*
 * Keeps one private heap copy per value and treats null and the empty text alike: CopyText answers
 * null for both, so a held pointer has at least one character before its zero. Copying goes
 * through CopyText, while moving passes the pointer on without allocating.
 */
#include "Base/Strings/easy_string.h"

#include <cstring>
#include <utility>

namespace
{
char* CopyText(const char* text)
{
  if (!text || !*text)
  {
    return nullptr;
  }
  size_t n = std::strlen(text) + 1;
  char* copy = new char[n];
  std::memcpy(copy, text, n);
  return copy;
}
}

easy_string::easy_string(const char* text) : m_text(CopyText(text)) {}

easy_string::easy_string(const easy_string& other) : m_text(CopyText(other.m_text)) {}

easy_string::easy_string(easy_string&& other) noexcept : m_text(std::exchange(other.m_text, nullptr)) {}

easy_string::~easy_string()
{
  delete[] m_text;
  m_text = nullptr;
}

easy_string& easy_string::operator=(const char* text)
{
  // Copy first: the text may be our own.
  char* copy = CopyText(text);
  // Should the allocation above throw, the old text is still in place.
  delete[] m_text;
  m_text = copy;
  return *this;
}

easy_string& easy_string::operator=(const easy_string& other)
{
  if (this != &other)
  {
    *this = other.m_text;
  }
  return *this;
}

easy_string& easy_string::operator=(easy_string&& other) noexcept
{
  // The former text lands in the other object, which frees it later.
  std::swap(m_text, other.m_text);
  return *this;
}

std::size_t easy_string::Length() const noexcept
{
  return m_text ? std::strlen(m_text) : 0;
}

bool operator==(const easy_string& a, const easy_string& b)
{
  return std::strcmp(a.c_str(), b.c_str()) == 0;
}

bool operator<(const easy_string& a, const easy_string& b)
{
  return std::strcmp(a.c_str(), b.c_str()) < 0;
}
