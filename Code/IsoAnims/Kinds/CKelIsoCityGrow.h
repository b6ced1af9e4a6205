#pragma once

#include "IsoAnims/Kinds/CKelIsoEffect.h"

// A city grows: the effect "CITYGROW" at its far corner.
class CKelIsoCityGrow : public CKelIsoEffect
{
public:
  CKelIsoCityGrow(const SAnimContext& context, const CKelmoraID& cityId, IIsoAnimNotify* notify);
};
