#pragma once

#include "Strategic/Battle/Images/C2DBattleImg.h"

class CSmackAnim;

// A unit on the battlefield shown by the current frame of its clip, which
// it never advances; drawn moved by its shake and through its tint.
class CBattleImage : public C2DBattleImg
{
public:
  // The animation is not owned.
  CBattleImage(CSmackAnim* animation, const RECT* clip);

  void Draw(C2DTarget* target, int x, int y) override;
  void DrawClipped(C2DTarget* target, int x, int y) override;

protected:
  CSmackAnim* GetAnimation() const { return m_animation; }

private:
  CSmackAnim* m_animation;
};
