/*
 * Stops scrolling, lets the subclass start its sound, and ends the animation from the sound's
 * handler.
 */
#include "IsoAnims/Kinds/CKelIsoSound.h"

CKelIsoSound::CKelIsoSound(const SAnimContext& context, const MapPosition& cell, IIsoAnimNotify* notify)
    : CKelAnim(context, notify), m_cell(cell)
{
}

void CKelIsoSound::Play()
{
  SaveAndStopScrolling();
  PlaySound();
}

void CKelIsoSound::OnSoundEnd(int)
{
  EndAnimation();
}
