#pragma once

#include "Base/Errors/os_exception.h"

// Raised by a message that reads a header that is not its own. The text is
// kept in a fixed field of 512 bytes (at most 511 characters).
class CNetMsg_exception : public os_exception
{
public:
  static constexpr int kTextSize = 512;

  explicit CNetMsg_exception(const char* text) noexcept;
  const char* what() const noexcept override { return m_text; }

private:
  char m_text[kTextSize];
};
