/*
 * Plays the appear effect at the stack's cell, found once at construction; the base classes do the
 * rest.
 */
#include "IsoAnims/Kinds/CKelIsoAppear.h"

#include "IsoAnims/Base/ElementCells.h"
#include "Sound/SoundEffect.h"

CKelIsoAppear::CKelIsoAppear(const SAnimContext& context, const CKelmoraID& stackId, IIsoAnimNotify* notify)
    : CKelIsoEffect(context, ElementCell(context.objectMap, stackId), SoundEffect::kAppear, notify)
{
}
