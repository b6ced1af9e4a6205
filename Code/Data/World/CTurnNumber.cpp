/*
 * Accepts -1, 0 and 999 as turn counts and refuses -2 and 1000.
 */
#include "Data/World/CTurnNumber.h"

bool CTurnNumber::IsValidTurn(int32_t turn) noexcept
{
  return turn == kNoTurn || (turn >= 0 && turn <= kLastTurn);
}
