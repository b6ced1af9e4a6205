#pragma once

#include "IsoAnims/Base/CKelAnim.h"

// An animation that is one sound at a cell: scrolling stays off from Play
// until the sound ends, and its end ends the animation.
class CKelIsoSound : public CKelAnim
{
public:
  CKelIsoSound(const SAnimContext& context, const MapPosition& cell, IIsoAnimNotify* notify);

protected:
  void Play() override;
  MapPosition GetMapPos() const override { return m_cell; }
  bool NeedsCentering() const override { return false; }
  // Plays the sound with the handler SoundHandler gives.
  virtual void PlaySound() = 0;
  CSSEndOfSampleHandler* SoundHandler() { return EndHandler(this, &CKelIsoSound::OnSoundEnd); }

private:
  void OnSoundEnd(int playId);

  MapPosition m_cell;
};
