#include "Base/Exceptions.h"

#include "Base/os_length_error.h"
#include "Base/os_out_of_range.h"

void ThrowOutOfRange()
{
  throw os_out_of_range("out of range error");
}

void ThrowLengthError()
{
  throw os_length_error("length error");
}
