/*
 * Crosses from the unit interface to the modifier base by a dynamic cast.
 */
#include "Data/Modifiers/ModifierCasts.h"

#include "Data/Modifiers/CUmModifier.h"
#include "Data/Units/IUsUnit.h"

CUmModifier* CastToModifier(IUsUnit* unit)
{
  return dynamic_cast<CUmModifier*>(unit);
}
