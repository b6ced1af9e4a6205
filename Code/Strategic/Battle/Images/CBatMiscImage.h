#pragma once

#include "Engine/Map/C2DImage.h"
#include "Platform/Os/Rect.h"

#include <memory>

class ITransImage;

// A still picture of the battle screen (background, marks, items) drawn at
// its rectangle's top-left corner and cut to the rectangle, in screen
// coordinates; the engine's position is not used.
class CBatMiscImage : public C2DImage
{
public:
  // Takes the image.
  CBatMiscImage(ITransImage* image, const RECT& rect);
  ~CBatMiscImage() override;

  int GetHeight() override;
  int GetWidth() override;
  void Draw(C2DTarget* target, int x, int y) override;
  void DrawClipped(C2DTarget* target, int x, int y) override;
  void Animate() override {}

private:
  std::unique_ptr<ITransImage> m_image;
  RECT m_rect;
};
