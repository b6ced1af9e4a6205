#include "Network2/CNetMsg_exception.h"

#include <cstring>

CNetMsg_exception::CNetMsg_exception(const char* text) noexcept
{
  std::memset(m_text, 0, sizeof(m_text));
  if (text)
  {
    std::strncpy(m_text, text, kTextSize - 1);
  }
}
