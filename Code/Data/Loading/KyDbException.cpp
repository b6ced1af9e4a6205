/*
 * Keeps a private heap copy of the message, so the exception outlives the buffer its text was
 * formatted in.
 */
#include "Data/Loading/KyDbException.h"

#include "Base/Strings/ky_string.h"

#include <cstring>

char* KyDbException::Copy(const char* text)
{
  // A null message stays null and allocates nothing; what() turns it into an empty text.
  if (text == nullptr)
  {
    return nullptr;
  }
  const std::size_t size = std::strlen(text) + 1;
  char* copy = new char[size];
  std::memcpy(copy, text, size);
  return copy;
}

KyDbException::KyDbException(const char* message) : m_message(Copy(message)) {}

KyDbException::KyDbException(const ky_string& message) : m_message(Copy(message.c_str())) {}

KyDbException::KyDbException(const KyDbException& other)
    : os_exception(other), m_message(Copy(other.m_message))
{
}

KyDbException& KyDbException::operator=(const KyDbException& other)
{
  if (this != &other)
  {
    // Copied before the old text is deleted: if the allocation throws, this object keeps its
    // message.
    char* copy = Copy(other.m_message);
    delete[] m_message;
    m_message = copy;
  }
  return *this;
}

KyDbException::~KyDbException()
{
  delete[] m_message;
}

const char* KyDbException::what() const noexcept
{
  return m_message != nullptr ? m_message : "";
}
