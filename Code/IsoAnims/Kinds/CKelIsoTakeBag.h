#pragma once

#include "IsoAnims/Kinds/CKelIsoEffect.h"

// A bag is picked up: the effect "TAKEBAG" at its cell.
class CKelIsoTakeBag : public CKelIsoEffect
{
public:
  CKelIsoTakeBag(const SAnimContext& context, const MapPosition& cell, IIsoAnimNotify* notify);
};
