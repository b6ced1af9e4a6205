/*
 * Plays the city growth effect at the city's far corner, found once at construction; the base
 * classes do the rest.
 */
#include "IsoAnims/Kinds/CKelIsoCityGrow.h"

#include "IsoAnims/Base/ElementCells.h"
#include "Sound/SoundEffect.h"

CKelIsoCityGrow::CKelIsoCityGrow(const SAnimContext& context, const CKelmoraID& cityId,
                                 IIsoAnimNotify* notify)
    : CKelIsoEffect(context, ElementFarCorner(context.objectMap, cityId), SoundEffect::kCityGrow, notify)
{
}
