#pragma once

#include "IsoAnims/Kinds/CKelIsoSound.h"

// A sound animation that plays one effect of the effect table.
class CKelIsoEffect : public CKelIsoSound
{
public:
  CKelIsoEffect(const SAnimContext& context, const MapPosition& cell, int effect, IIsoAnimNotify* notify);

protected:
  void PlaySound() override;

private:
  int m_effect;
};
