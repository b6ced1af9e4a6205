#pragma once

#include "IsoAnims/Base/CKelAnim.h"

// A battle or a noble action starts: the clip "ABATTLE" (or "ANOBLE" when the
// attacker's leader is a noble) over the target, placed at the attacker's
// cell, with its effect; the clip's end ends the animation. The view first
// scrolls to the attacker unless the local player's fog hides it.
class CKelIsoAnimBattle : public CKelAnim
{
public:
  CKelIsoAnimBattle(const SAnimContext& context, const CKelmoraID& attackerId, const CKelmoraID& targetId,
                    IIsoAnimNotify* notify);

  void OnAnimFrame(C2DImage* image, int frame) override;
  void OnAnimEnd(C2DImage* image) override;

  bool IsNobleAction() const { return m_noble; }
  // The target's cell minus the attacker's, in screen pixels.
  POINT GetOffset() const { return m_offset; }

protected:
  void Play() override;
  MapPosition GetMapPos() const override { return m_cell; }
  bool NeedsCentering() const override { return !m_fogged; }

private:
  MapPosition TargetCell(const CKelmoraID& targetId) const;

  MapPosition m_cell;
  POINT m_offset{};
  bool m_noble = false;
  bool m_fogged = false;
  C2DImage* m_picture = nullptr;
};
