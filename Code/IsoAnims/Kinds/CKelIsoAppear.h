#pragma once

#include "IsoAnims/Kinds/CKelIsoEffect.h"

// A stack shows up: the effect "APPEAR" at its cell.
class CKelIsoAppear : public CKelIsoEffect
{
public:
  CKelIsoAppear(const SAnimContext& context, const CKelmoraID& stackId, IIsoAnimNotify* notify);
};
