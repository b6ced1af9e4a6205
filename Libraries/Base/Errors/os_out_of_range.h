#pragma once

#include "Base/Errors/os_logic_error.h"

// A position or index past the end of a string or container.
class os_out_of_range : public os_logic_error
{
public:
  using os_logic_error::os_logic_error;
};
