/*
 * Plays the looting effect at the ruin's cell, found once at construction; the base classes do the
 * rest.
 */
#include "IsoAnims/Kinds/CKelIsoRuin.h"

#include "IsoAnims/Base/ElementCells.h"
#include "Sound/SoundEffect.h"

CKelIsoRuin::CKelIsoRuin(const SAnimContext& context, const CKelmoraID& ruinId, IIsoAnimNotify* notify)
    : CKelIsoEffect(context, ElementCell(context.objectMap, ruinId), SoundEffect::kLootRuin, notify)
{
}
