#pragma once

#include "IsoAnims/Base/CKelAnim.h"

// A stack dies: the death clip ("AUNN7778", or "AUNN7788" for a summoned
// leader) at its place with the death effect and the leader's killed sound.
// The stack's pictures go at the removal frame of the clip; the animation
// ends once the clip and the killed sound have both ended. A clip that is
// not placed (none, or the engine's animation off) counts as ended, so the
// end then waits only for the sound.
class CKelIsoDying : public CKelAnim
{
public:
  // The removal frame of a destroyed stack and of a dispelled illusion.
  static constexpr int kRemovalFrame = 13;

  CKelIsoDying(const SAnimContext& context, const CKelmoraID& stackId, bool centre, int removalFrame,
               IIsoAnimNotify* notify);

  void OnAnimFrame(C2DImage* image, int frame) override;
  void OnAnimEnd(C2DImage* image) override;

protected:
  void Play() override;
  MapPosition GetMapPos() const override { return m_cell; }
  bool NeedsCentering() const override { return m_centre && !m_fogged; }

private:
  void RemoveStackPictures();
  void OnSoundEnd(int playId);
  void CheckEnd();

  MapPosition m_cell;
  CKelmoraID m_leaderType;
  int m_removalFrame;
  bool m_centre;
  bool m_fogged = false;
  bool m_own = false;
  bool m_summon = false;
  bool m_pictureDone = false;
  bool m_soundDone = false;
  C2DImage* m_picture = nullptr;
};
