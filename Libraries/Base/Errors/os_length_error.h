#pragma once

#include "Base/Errors/os_logic_error.h"

// A requested length larger than a string can hold.
class os_length_error : public os_logic_error
{
public:
  using os_logic_error::os_logic_error;
};
