#pragma once

#include "Base/Errors/os_exception.h"
#include "Base/Strings/ky_string.h"

// An exception with a fixed message text.
class os_logic_error : public os_exception
{
public:
  explicit os_logic_error(const char* message) : m_message(message) {}

  const char* what() const noexcept override { return m_message.c_str(); }

private:
  ky_string m_message;
};
