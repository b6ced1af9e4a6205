/*
 * Throws the container library's two string errors, each with a fixed message.
 */
#include "Base/Errors/Exceptions.h"

#include "Base/Errors/os_length_error.h"
#include "Base/Errors/os_out_of_range.h"

void ThrowOutOfRange()
{
  throw os_out_of_range("out of range error");
}

void ThrowLengthError()
{
  throw os_length_error("length error");
}
