#pragma once

#include "IsoAnims/Kinds/CKelIsoEffect.h"

// A ruin is looted: the effect "LOOTRUIN" at its cell.
class CKelIsoRuin : public CKelIsoEffect
{
public:
  CKelIsoRuin(const SAnimContext& context, const CKelmoraID& ruinId, IIsoAnimNotify* notify);
};
