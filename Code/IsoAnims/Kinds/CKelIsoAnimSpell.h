#pragma once

#include "IsoAnims/Base/CKelAnim.h"

class CIsoLayer;

// A spell is cast at a cell. First phase: the spell's clip and sound. With
// the second-phase flag the effect follows, at the clip's trigger frame or,
// when that never comes, once the clip and the sound have both ended: the
// effect clip, the effect sound and, for an attack spell on a stack, the hit
// sound of its leader. The animation ends when every picture and sound of
// both phases has ended; a picture that is not placed (none, or the
// engine's animation off) counts as ended at once.
class CKelIsoAnimSpell : public CKelAnim
{
public:
  CKelIsoAnimSpell(const SAnimContext& context, const CKelmoraID& spellId, const MapPosition& target,
                   bool secondPhase, IIsoAnimNotify* notify);
  ~CKelIsoAnimSpell() override;

  void OnAnimFrame(C2DImage* image, int frame) override;
  void OnAnimEnd(C2DImage* image) override;

  bool HasSecondPhaseStarted() const { return m_secondStarted; }
  int GetPicturesPending() const { return m_pictures; }
  int GetSoundsPending() const { return m_sounds; }

protected:
  void Play() override;
  MapPosition GetMapPos() const override { return m_target; }
  bool NeedsCentering() const override { return !m_fogged; }

private:
  bool IsSecondPhaseDue() const { return m_secondPhase && m_triggerFrame != -1; }
  void StartSecondPhase();
  void PlayHitSound();
  // Places a clip of the spell container; null when it is not placed.
  C2DImage* PlaceClip(const char* name, const CIsoLayer& layer);
  void PictureEnded();
  void OnSoundEnd(int playId);
  void Check();

  CKelmoraID m_spell;
  MapPosition m_target;
  bool m_secondPhase;
  bool m_attack = false;
  bool m_fogged = false;
  bool m_secondStarted = false;
  int m_triggerFrame = -1;
  int m_pictures = 0;
  int m_sounds = 0;
  C2DImage* m_first = nullptr;
  C2DImage* m_second = nullptr;
  const CIsoLayer* m_firstLayer = nullptr;
};
