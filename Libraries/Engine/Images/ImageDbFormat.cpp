/*
 * Tests a stored name field in place, reading no further than its first zero or fieldSize.
 */
#include "Engine/Images/ImageDbFormat.h"

namespace ImageDbFormat
{
bool IsValidName(const char* field, int fieldSize)
{
  int length = 0;
  for (; length < fieldSize && field[length] != 0; ++length)
  {
    char c = field[length];
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
    {
      return false;
    }
  }
  // Reaching fieldSize means no terminator was found.
  return length < fieldSize && length >= kMinName && length <= kMaxName;
}
}
