#pragma once

#include "ImgLib/Images/CKelIsoImageBase.h"

#include <memory>

class CSmackAnim;

// A looping map animation: a clip stepped one frame per animation tick,
// wrapping from its last frame to its first.
class CKelIsoAnimSimple : public CKelIsoImageBase
{
public:
  // Takes the clip and steps it forward, without wrapping, by startFrame
  // frames or up to its last frame.
  CKelIsoAnimSimple(CSmackAnim* animation, int startFrame);
  ~CKelIsoAnimSimple() override;
  int GetHeight() override;
  int GetWidth() override;
  void Draw(C2DTarget* target, int x, int y) override;
  void DrawClipped(C2DTarget* target, int x, int y) override;
  void Animate() override;

  CSmackAnim* GetAnimation() const { return m_animation.get(); }

private:
  std::unique_ptr<CSmackAnim> m_animation;
};
