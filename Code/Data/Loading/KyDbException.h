#pragma once

#include "Base/Errors/os_exception.h"

class ky_string;

// The load error of the game data readers: one heap copy of its message.
// Thrown by value inside a loader and caught at the loader's entry.
class KyDbException : public os_exception
{
public:
  explicit KyDbException(const char* message);
  explicit KyDbException(const ky_string& message);
  KyDbException(const KyDbException& other);
  KyDbException& operator=(const KyDbException& other);
  ~KyDbException() override;

  // The message, or an empty text when there is none.
  const char* what() const noexcept override;

private:
  static char* Copy(const char* text);

  char* m_message = nullptr;
};
