#pragma once

#include "IsoAnims/Kinds/CKelIsoSound.h"
#include "Sound/SoundEffect.h"

// A sound animation that plays one effect of the effect table.
class CKelIsoEffect : public CKelIsoSound
{
public:
  CKelIsoEffect(const SAnimContext& context, const MapPosition& cell, SoundEffect effect,
                IIsoAnimNotify* notify);

protected:
  void PlaySound() override;

private:
  SoundEffect m_effect;
};
