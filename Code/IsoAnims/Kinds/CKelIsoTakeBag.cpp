#include "IsoAnims/Kinds/CKelIsoTakeBag.h"

#include "IsoAnims/Sounds/AnimEffects.h"

CKelIsoTakeBag::CKelIsoTakeBag(const SAnimContext& context, const MapPosition& cell, IIsoAnimNotify* notify)
    : CKelIsoEffect(context, cell, AnimEffects::kTakeBag, notify)
{
}
