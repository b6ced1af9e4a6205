/*
 * Answers the Illusion key itself and leaves other keys to TUsSummon.
 */
#include "Data/TUsIllusion.h"

IUsUnitExtension* TUsIllusion::GetExtension(UsInterface key)
{
  if (key == UsInterface::Illusion)
  {
    return static_cast<IUsIllusion*>(this);
  }
  return TUsSummon::GetExtension(key);
}
