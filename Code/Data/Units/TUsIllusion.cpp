#include "Data/TUsIllusion.h"

#include "Data/Extensions.h"

IUsUnitExtension* TUsIllusion::GetExtension(UsInterface key)
{
  IUsUnitExtension* own = AnswerExtension<IUsIllusion>(this, key);
  return own != nullptr ? own : TUsSummon::GetExtension(key);
}
