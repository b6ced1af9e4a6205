/*
 * Plays one chosen effect as the sound of CKelIsoSound, whose handler ends the animation when the
 * effect ends.
 */
#include "IsoAnims/Kinds/CKelIsoEffect.h"

#include "IsoAnims/Sounds/IAnimSounds.h"

CKelIsoEffect::CKelIsoEffect(const SAnimContext& context, const MapPosition& cell, SoundEffect effect,
                             IIsoAnimNotify* notify)
    : CKelIsoSound(context, cell, notify), m_effect(effect)
{
}

void CKelIsoEffect::PlaySound()
{
  Sounds().PlayEffect(m_effect, SoundHandler());
}
