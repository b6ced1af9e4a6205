#pragma once

// Root of the exception classes of the container library and the loaders.
// It carries nothing but its virtual table; derived classes give the text.
class os_exception
{
public:
  virtual ~os_exception() = default;
  virtual const char* what() const noexcept { return nullptr; }
};
