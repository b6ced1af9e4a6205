#pragma once

#include "Engine/Map/C2DImage.h"

#include <memory>

class CEndOfAnimHandler;
class CSmackAnim;

// A clip of the screen's marks (button highlights, selection rings, the
// acting unit's mark) that plays in a loop or once and holds its last frame.
class CBatMiscAnim : public C2DImage
{
public:
  // The store owns the animation; the handler is taken.
  CBatMiscAnim(CSmackAnim* animation, bool wrap, CEndOfAnimHandler* end = nullptr);
  ~CBatMiscAnim() override;

  int GetHeight() override;
  int GetWidth() override;
  void Draw(C2DTarget* target, int x, int y) override;
  void DrawClipped(C2DTarget* target, int x, int y) override;
  void Animate() override;

private:
  CSmackAnim* m_animation;
  bool m_wrap;
  std::unique_ptr<CEndOfAnimHandler> m_end;
};
