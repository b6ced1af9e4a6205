/*
 * Answers interface look-ups for an illusion, trying its own interface before the summon's.
 */
#include "Data/Units/TUsIllusion.h"

#include "Data/Loading/Extensions.h"

IUsUnitExtension* TUsIllusion::GetExtension(UsInterface key)
{
  IUsUnitExtension* own = AnswerExtension<IUsIllusion>(this, key);
  return own != nullptr ? own : TUsSummon::GetExtension(key);
}
