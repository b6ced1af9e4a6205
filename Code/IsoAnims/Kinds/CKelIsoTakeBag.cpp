/*
 * Plays the bag effect at the cell the caller gives, with no object lookup.
 */
#include "IsoAnims/Kinds/CKelIsoTakeBag.h"

#include "Sound/SoundEffect.h"

CKelIsoTakeBag::CKelIsoTakeBag(const SAnimContext& context, const MapPosition& cell, IIsoAnimNotify* notify)
    : CKelIsoEffect(context, cell, SoundEffect::kTakeBag, notify)
{
}
