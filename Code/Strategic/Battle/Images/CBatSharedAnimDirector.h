#pragma once

#include "Strategic/Battle/Images/C2DBattleImg.h"

class CSmackAnim;

// Advances a clip that several shared images show: one frame a step until
// its last. Draws nothing.
class CBatSharedAnimDirector : public C2DBattleImg
{
public:
  explicit CBatSharedAnimDirector(CSmackAnim* animation);

  void Draw(C2DTarget*, int, int) override {}
  void DrawClipped(C2DTarget*, int, int) override {}
  void Animate() override;
  bool IsFinished() const { return m_finished; }

private:
  CSmackAnim* m_animation;
  bool m_finished = false;
};
