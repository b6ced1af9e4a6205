#include "Data/ModifierCasts.h"

#include "Data/CUmModifier.h"
#include "Data/IUsUnit.h"

CUmModifier* CastToModifier(IUsUnit* unit)
{
  return dynamic_cast<CUmModifier*>(unit);
}
